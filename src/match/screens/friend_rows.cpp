/*
 * Keeps a list of friend rows taken from an object pool. Attach has to run first, since it stores
 * the parts and callbacks that the rest relies on. AddFriendItem then looks a friend up, fills a
 * row and appends it to the list that filtering, replaying and clearing walk through. Rows start
 * hidden, and the tween set up in PunchIn makes them visible.
 */
#include "match/screens/friend_rows.h"

#include "engine/tween/object_tweens.h"
#include "services/account/account_manager.h"
#include "toolbox/logging/log.h"
#include "toolbox/util/strings_extensions.h"
#include "toolkit/localization/vox_localization.h"
#include "toolkit/pooling/game_object_pool.h"

namespace Kestrune::Tumbleyard::UI {

using PlinthPooler::GameObjectPool;
using ToolBox::Accounts::AccountManager;
using ToolBox::Common::Extensions::StringComparison;
using ToolBox::Common::Extensions::StringsExtensions;
using ToolBox::Common::Utilities::Logger::Log;

namespace {
constexpr float kPunchSeconds = 0.3F;
// With three rows present, an added fourth waits 0.25 + 0.03 * 3 = 0.34 seconds; in a replay the
// fourth waits 0.25 + 0.05 * 3 = 0.40.
constexpr float kFirstRowDelay = 0.25F;
constexpr float kAddedRowStagger = 0.03F;
constexpr float kShownRowStagger = 0.05F;
}  // namespace

void FriendRows::Attach(Parts parts, FriendItemUI::RowCallback onAction, FriendItemUI::RowCallback onAvatar) {
  m_FriendItemPrefab = parts.itemTemplate;
  m_FriendItemParent = parts.itemParent;
  m_FriendEntriesPanel = parts.entriesPanel;
  m_NoFriendsText = parts.noFriendsText;
  m_SearchInputField = parts.searchField;
  _onAction = std::move(onAction);
  _onAvatar = std::move(onAvatar);
  if (engine::GameObject* row = m_FriendItemPrefab.Get()) {
    // The pool is filled while the template is still as it was handed over; only then is the
    // template hidden.
    GameObjectPool::PopulatePool(*row, kPooledRows);
    row->SetActive(false);
  }
}

// Also returns false, without a warning, when no usable row can be had; the label and panel are
// then left alone. A second call with the same id adds a second row.
bool FriendRows::AddFriendItem(const std::string& friendId) {
  std::shared_ptr<ToolBox::Accounts::Player> found;
  for (const auto& candidate : AccountManager::LocalPlayer().Friends()) {
    if (candidate && candidate->Id() == friendId) {
      found = candidate;
      break;
    }
  }
  if (!found) {
    Log::Warning("FriendsScreenUI : AddFriendItem : Friend with PlayerID =>  {0} not found in friend's list", friendId);
    return false;
  }
  engine::GameObject* prefab = m_FriendItemPrefab.Get();
  engine::GameObject* clone = prefab != nullptr ? GameObjectPool::Get(*prefab) : nullptr;
  auto* row = clone != nullptr ? clone->GetComponent<FriendItemUI>() : nullptr;
  if (row == nullptr) return false;
  if (engine::ui::Label* label = m_NoFriendsText.Get()) label->Owner().SetActive(false);
  if (engine::GameObject* panel = m_FriendEntriesPanel.Get()) panel->SetActive(true);
  // Hidden until the tween's first update, so the row does not appear at rest before its entrance.
  clone->SetActive(false);
  clone->SetParent(m_FriendItemParent.Get());
  clone->Rect().SetLocalScale({1, 1, 1});
  clone->SetAsLastSibling();
  // The size is read before this row joins the list, so the first row gets no stagger.
  PunchIn(*row, kFirstRowDelay + kAddedRowStagger * static_cast<float>(m_currentFriendItems.size()));
  row->SetAvatarURL(found->Avatar());
  row->SetName(found->Nickname());
  // A pooled row may still carry the status of the friend it showed before.
  row->SetStatus({});
  row->SetPlayerID(found->Id());
  row->SetHandlers(_onAction, _onAvatar);
  m_currentFriendItems.emplace_back(row);
  return true;
}

// Gives the rows back to the pool rather than destroying them; handles whose row is gone are
// skipped.
void FriendRows::ClearFriendEntries() {
  for (const auto& item : m_currentFriendItems) {
    if (FriendItemUI* row = item.Get()) GameObjectPool::Release(row->Owner());
  }
  m_currentFriendItems.clear();
}

// Hides the panel but keeps the rows in the list; the next successful AddFriendItem swaps label
// and panel back.
void FriendRows::ShowNoFriends() {
  SetNoFriendsText(CorbelEngine::Localization::VoxLocalization::GetValueOf("no_friends", true));
  if (engine::ui::Label* label = m_NoFriendsText.Get()) label->Owner().SetActive(true);
  if (engine::GameObject* panel = m_FriendEntriesPanel.Get()) panel->SetActive(false);
}

void FriendRows::SetNoFriendsText(std::string text) {
  if (engine::ui::Label* label = m_NoFriendsText.Get()) label->SetText(std::move(text));
}

void FriendRows::OnSearchFriends() {
  const engine::ui::TextField* field = m_SearchInputField.Get();
  const std::string search = field != nullptr ? field->Text() : std::string();
  for (const auto& item : m_currentFriendItems) {
    FriendItemUI* row = item.Get();
    if (row == nullptr) continue;
    // Matches part of the shown name in either case, so "ann" finds "Joanna". An empty search
    // shows every row again.
    row->Owner().SetActive(search.empty() ||
                           StringsExtensions::Contains(row->Name(), search, StringComparison::OrdinalIgnoreCase));
  }
}

void FriendRows::ReplayEntrance() {
  // Cleared without notifying, so the filter does not run and show rows before their entrance.
  // Rows the old filter had hidden come back too.
  if (engine::ui::TextField* field = m_SearchInputField.Get()) field->SetTextWithoutNotify("");
  for (std::size_t index = 0; index < m_currentFriendItems.size(); ++index) {
    FriendItemUI* row = m_currentFriendItems[index].Get();
    if (row == nullptr) continue;
    row->Owner().SetActive(false);
    PunchIn(*row, kFirstRowDelay + kShownRowStagger * static_cast<float>(index));
  }
}

void FriendRows::PunchIn(FriendItemUI& row, float delay) {
  engine::GameObject& object = row.TR();
  auto& tweens = engine::Runtime::Current().Local<engine::tween::TweenSystem>();
  // Ends tweens still running on this object, so two punches never move the same row together.
  for (const auto& running : tweens.Find({}, &object)) running->Kill(true);
  // The tween may outlast the row, so the callback holds a handle and tests it on each update.
  engine::Handle<engine::GameObject> handle(&object);
  auto punch = engine::tween::PunchPosition(object, {20, 0}, kPunchSeconds, 10, 1);
  punch->SetDelay(delay);
  punch->OnUpdate([handle] {
    if (engine::GameObject* shown = handle.Get(); shown != nullptr && !shown->ActiveSelf()) shown->SetActive(true);
  });
}

}  // namespace Kestrune::Tumbleyard::UI
