/*
 * Runs the shop: it keeps the catalogue's packs in one list and rebuilds the visible rows from it
 * when the tab, the packs or the prices change. SetupIAPItems fills the list and lifts the
 * connecting overlay, SetupIAPPrices adds the costs, and both end in OnIAPTypeToggleChanged, which
 * sets the toggles and calls UpdateIAPItems. That returns the old rows to the pool, sorts and
 * filters the packs, and starts a delayed entrance for each new row. A generation counter ties
 * those entrances to the rebuild that started them.
 */
#include "app/shop/iap_screen_ui.h"

#include <algorithm>
#include <charconv>

#include "engine/tween/object_tweens.h"
#include "engine/ui/layout_pass.h"
#include "match/ui/screen_switch.h"
#include "services/shop/iap_manager.h"
#include "services/shop/store_products.h"
#include "toolbox/logging/log.h"
#include "toolbox/util/misc_utility.h"
#include "toolkit/localization/vox_localization.h"
#include "toolkit/pooling/game_object_pool.h"

namespace app {

namespace {

using Kestrune::ToolBox::Common::Utilities::Logger::Log;
using Kestrune::Tumbleyard::IAPItemCustomData;
using Kestrune::Tumbleyard::IAPManager;
using Kestrune::Tumbleyard::UI::ScreenSlot;
using PlinthPooler::GameObjectPool;

constexpr std::string_view kSpinPrizeClass = "lucky_spin";
constexpr float kBoosterInfoGap = 40;
constexpr float kFirstRowDelay = 0.25f;
constexpr float kRowDelayStep = 0.03f;

// A pack without custom data or without a platform is sold everywhere; a named platform must match
// exactly.
bool SoldHere(const IAPScreenUI::IAPItemData& item) {
  const std::string platform = item.CustomData ? item.CustomData->Platform : std::string();
  return platform.empty() || platform == Kestrune::Tumbleyard::kStorePlatform;
}

// A whole number is shown as an amount; any other text as it stands.
std::string OldValueText(const std::string& oldValue) {
  std::int64_t amount = 0;
  const char* end = oldValue.data() + oldValue.size();
  const auto [stop, error] = std::from_chars(oldValue.data(), end, amount);
  // The whole text must be consumed: "1200" becomes an amount, while "1200 coins" stops at the
  // space and a number beyond 64 bits reports an error, so both stay as written.
  if (!oldValue.empty() && error == std::errc() && stop == end) return MiscUtility::ConvertToCurrencyString(amount);
  return oldValue;
}

void SetTopInset(engine::GameObject& object, float inset) {
  engine::RectTransform& rect = object.Rect();
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetAnchoredPosition({0, 0});
  rect.SetSizeDelta({rect.SizeDelta().x, -inset});
}

}  // namespace

void IAPScreenUI::Awake() {
  Screen::Awake();
  GameObjectPool::PopulatePool(*m_IAPItemPrefab, kPooledRows);
  m_IAPItemPrefab->SetActive(false);
}

void IAPScreenUI::Show(IAPType a_type) {
  // The tab is stored first because Show() reads it or, before a catalogue has come, SetupIAPItems
  // does so later.
  _currentIAPType = a_type;
  Show();
}

void IAPScreenUI::Show() {
  Screen::Show();
  if (_IsIAPScreenSetup) {
    OnIAPTypeToggleChanged(_currentIAPType == IAPType::NONE ? IAPType::GOLD : _currentIAPType);
  } else {
    ShowScreen(ScreenSlot::ConnectingOverlay);
  }
}

void IAPScreenUI::OnBackButtonPressed() {
  Screen::OnBackButtonPressed();
  Hide();
}

void IAPScreenUI::SetBGImage(std::string url) {
  if (m_BGImage && !url.empty()) m_BGImage->setImage(std::move(url));
}

void IAPScreenUI::SetupIAPItems(const std::vector<CatalogItem>& a_items) {
  m_lstIAPItems.clear();
  _IsIAPScreenSetup = true;
  HideScreen(ScreenSlot::ConnectingOverlay);
  for (const CatalogItem& item : a_items) {
    if (item.itemClass.empty() || item.itemClass == kSpinPrizeClass) continue;
    // The new list carries no prices, so SetupIAPPrices has to run after it to fill them in.
    IAPItemData data = IAPItemData::From(item, {});
    // A class that names no kind of pack has no tab to be shown on.
    if (data.IAPType == IAPType::NONE) continue;
    m_lstIAPItems.push_back(std::move(data));
  }
  OnIAPTypeToggleChanged(_currentIAPType == IAPType::NONE ? IAPType::GOLD : _currentIAPType);
}

void IAPScreenUI::SetupIAPPrices() {
  // Rows copy their cost when they are built, so the rebuild below is what brings the prices on
  // screen.
  for (IAPItemData& item : m_lstIAPItems) item.Cost = IAPManager::GetLocalizedPriceString(item.ID);
  OnIAPTypeToggleChanged(_currentIAPType == IAPType::NONE ? IAPType::GOLD : _currentIAPType);
}

void IAPScreenUI::OnTabToggled(int a_enumID) {
  const auto type = static_cast<IAPType>(a_enumID);
  const engine::Handle<engine::ui::Toggle>& toggle = type == IAPType::GOLD   ? m_GoldToggle
                                                     : type == IAPType::GEMS ? m_GemsToggle
                                                                             : m_XPBoosterToggle;
  if (toggle && !toggle->IsOn()) return;
  OnIAPTypeToggleChanged(type);
}

void IAPScreenUI::OnIAPTypeToggleChanged(IAPType a_type) {
  _currentIAPType = a_type;
  switch (a_type) {
    case IAPType::GOLD:
    case IAPType::GEMS:
      // The toggles are set without notifying, as a notification could come back here through
      // OnTabToggled.
      m_GoldToggle->SetIsOnWithoutNotify(a_type == IAPType::GOLD);
      m_GemsToggle->SetIsOnWithoutNotify(a_type == IAPType::GEMS);
      m_XPBoosterToggle->SetIsOnWithoutNotify(false);
      m_XPBoosterInfoContainer->SetActive(false);
      PlaceRows(0);
      break;
    case IAPType::XP_BOOSTER:
      m_GoldToggle->SetIsOnWithoutNotify(false);
      m_GemsToggle->SetIsOnWithoutNotify(false);
      m_XPBoosterToggle->SetIsOnWithoutNotify(true);
      m_XPBoosterInfoContainer->SetActive(true);
      // The container may have been inactive until now, so the layout is forced before its height
      // is read. A height of 160 gives an inset of 40 + 160 = 200.
      if (engine::GameObject* parent = m_XPBoosterInfoContainer->Parent()) engine::ui::ForceRebuildLayout(*parent);
      PlaceRows(kBoosterInfoGap + m_XPBoosterInfoContainer->Rect().LocalRect().size.y);
      // The explanation's height is known for sure only once the frame's layout has run.
      StartRoutine(PlaceRowsBelowInfo());
      break;
    default:
      Log::Warning("Unsupported IAP type => {0}", static_cast<int>(a_type));
      break;
  }
  UpdateIAPItems();
}

void IAPScreenUI::PlaceRows(float topInset) { SetTopInset(*m_IAPItemsContainer, topInset); }

engine::Routine IAPScreenUI::PlaceRowsBelowInfo() {
  co_await engine::EndOfFrame();
  // The tab may have changed during the wait, and the inset of 0 set for another tab must not be
  // overwritten.
  if (_currentIAPType == IAPType::XP_BOOSTER) {
    PlaceRows(kBoosterInfoGap + m_XPBoosterInfoContainer->Rect().LocalRect().size.y);
  }
}

void IAPScreenUI::UpdateIAPItems() {
  ReleaseRows();
  // Raising the number makes entrances still waiting from the last rebuild give up.
  ++_rowsGeneration;
  std::sort(m_lstIAPItems.begin(), m_lstIAPItems.end(), [](const IAPItemData& a, const IAPItemData& b) {
    // Packs without custom data sort as Order 0, so after -1 and before 1. std::sort promises
    // nothing among equals, so a fixed sequence needs distinct values.
    return (a.CustomData ? a.CustomData->Order : 0) < (b.CustomData ? b.CustomData->Order : 0);
  });
  int shown = 0;
  for (const IAPItemData& item : m_lstIAPItems) {
    if (item.IAPType != _currentIAPType || !SoldHere(item)) continue;
    AddRow(item, shown++);
  }
}

void IAPScreenUI::ReleaseRows() {
  for (const auto& row : m_currentIAPItems) {
    if (!row) continue;
    row->Owner().SetActive(false);
    GameObjectPool::Release(row->Owner());
  }
  m_currentIAPItems.clear();
}

void IAPScreenUI::AddRow(const IAPItemData& item, int index) {
  engine::GameObject* object = GameObjectPool::Get(*m_IAPItemPrefab);
  if (object == nullptr) return;
  auto* row = object->GetComponent<IAPItemUI>();
  if (row == nullptr) return;
  object->SetActive(false);
  object->SetParent(m_IAPItemParent.Get());
  // A pooled object may keep its old place among the siblings; moving each one to the end makes
  // the display follow the sorted order.
  object->SetAsLastSibling();
  object->Rect().SetLocalScale({1, 1, 1});
  row->SetID(item.ID);
  row->SetIAPType(item.IAPType);
  row->SetIconURL(item.IconURL);
  row->SetValue(item.Value);
  row->SetCost(item.Cost);
  const IAPItemCustomData custom = item.CustomData.value_or(IAPItemCustomData{});
  row->SetOldValue(OldValueText(custom.OldValue));
  row->SetTag(custom.Tag.empty() ? std::string()
                                 : CorbelEngine::Localization::VoxLocalization::GetValueOf(custom.Tag, true));
  row->SetMultiplier(custom.Multiplier);
  m_currentIAPItems.emplace_back(row);
  // Index 0 enters after 0.25 s and index 2 after 0.25 + 2 * 0.03 = 0.31 s, so the rows appear one
  // after another.
  StartRoutine(EnterRow(row, kFirstRowDelay + kRowDelayStep * static_cast<float>(index), _rowsGeneration));
}

engine::Routine IAPScreenUI::EnterRow(engine::Handle<IAPItemUI> row, float delay, int generation) {
  co_await engine::Seconds(delay);
  // The handle alone is not enough: a pooled row outlives its release and may already show another
  // pack, which has an entrance of its own.
  if (!row || generation != _rowsGeneration) co_return;
  engine::GameObject& object = row->TR();
  GetRuntime().Local<engine::tween::TweenSystem>().KillTarget(object);
  object.SetActive(true);
  engine::tween::PunchPosition(object, {20, 0}, 0.3f, 10, 1);
}

std::vector<IAPItemUI*> IAPScreenUI::Rows() const {
  std::vector<IAPItemUI*> rows;
  for (const auto& row : m_currentIAPItems) {
    if (row) rows.push_back(row.Get());
  }
  return rows;
}

void IAPScreenUI::OnIAPItemBuyButtonClicked(IAPItemUI* a_item) {
  // Only the id goes out; buying is left to the callback, and without one the click does nothing.
  if (a_item == nullptr || !OnIAPItemBuyButtonClickedCallback) return;
  OnIAPItemBuyButtonClickedCallback(a_item->ID());
}

}  // namespace app
