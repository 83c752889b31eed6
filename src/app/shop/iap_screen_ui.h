#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/shop/iap_item_ui.h"
#include "engine/ui/toggle.h"
#include "match/ui/screen.h"
#include "match/widgets/image_loading_ui.h"
#include "services/shop/iap_item_data.h"

namespace app {

// The shop: a tab for each kind of pack (coins, gems, the experience booster) over one row per pack
// of the catalogue. Until the first catalogue arrives it waits under the connecting overlay.
class IAPScreenUI : public Kestrune::Tumbleyard::UI::Screen {
 public:
  using Action = Kestrune::Tumbleyard::UI::Action;
  using IAPType = Kestrune::Tumbleyard::IAPType;
  using IAPItemData = Kestrune::Tumbleyard::IAPItemData;
  using CatalogItem = wire::backend::CatalogItem;
  static constexpr std::string_view kTypeName = "IAPScreenUI";
  static constexpr int kPooledRows = 10;
  static void Describe(engine::TypeBuilder<IAPScreenUI>& t) {
    t.Base<Screen>("Screen")
        .Field("bgImage", &IAPScreenUI::m_BGImage)
        .Required("goldToggle", &IAPScreenUI::m_GoldToggle)
        .Required("gemsToggle", &IAPScreenUI::m_GemsToggle)
        .Required("xpBoosterToggle", &IAPScreenUI::m_XPBoosterToggle)
        .Required("xpBoosterInfo", &IAPScreenUI::m_XPBoosterInfoContainer)
        .Required("itemsContainer", &IAPScreenUI::m_IAPItemsContainer)
        .Required("itemPrefab", &IAPScreenUI::m_IAPItemPrefab)
        .Required("itemParent", &IAPScreenUI::m_IAPItemParent)
        .Handler("OnIAPTypeToggleChanged", &IAPScreenUI::OnTabToggled)
        .Handler("OnBackButtonClicked", &IAPScreenUI::OnBackButtonClicked)
        .Handler("OnIAPItemBuyButtonClicked", &IAPScreenUI::OnIAPItemBuyButtonClicked);
  }

  IAPScreenUI() : Screen({.id = "iap", .transitionId = "transition-move"}) {}
  void Awake() override;

  void Show(IAPType a_type);
  void Show() override;
  void OnBackButtonPressed() override;

  // The catalogue's packs, without prices; the spin's prizes and items of no kind are left out.
  void SetupIAPItems(const std::vector<CatalogItem>& a_items);
  // The store's prices, once it is ready to sell.
  void SetupIAPPrices();
  void UpdateIAPItems();
  void OnIAPTypeToggleChanged(IAPType a_type);
  const std::vector<IAPItemData>& IAPItems() const { return m_lstIAPItems; }
  bool IsSetUp() const { return _IsIAPScreenSetup; }
  IAPType CurrentType() const { return _currentIAPType; }
  std::vector<IAPItemUI*> Rows() const;
  void SetBGImage(std::string url);

  void SetOnBackButtonClickedCallback(Action callback) { OnBackButtonClickedCallback = std::move(callback); }
  void SetOnIAPItemBuyButtonClickedCallback(std::function<void(const std::string&)> callback) {
    OnIAPItemBuyButtonClickedCallback = std::move(callback);
  }
  void OnBackButtonClicked() { Kestrune::Tumbleyard::UI::InvokeIfSet(OnBackButtonClickedCallback); }
  void OnIAPItemBuyButtonClicked(IAPItemUI* a_item);

 private:
  // A tab's toggle reports going off as well as on; only the tab that is now on counts.
  void OnTabToggled(int a_enumID);
  void ShowTab(IAPType type);
  void PlaceRows(float topInset);
  engine::Routine PlaceRowsBelowInfo();
  engine::Routine EnterRow(engine::Handle<IAPItemUI> row, float delay, int generation);
  void AddRow(const IAPItemData& item, int index);
  void ReleaseRows();

  engine::Handle<Kestrune::Tumbleyard::UI::ImageLoadingUI> m_BGImage;
  engine::Handle<engine::ui::Toggle> m_GoldToggle;
  engine::Handle<engine::ui::Toggle> m_GemsToggle;
  engine::Handle<engine::ui::Toggle> m_XPBoosterToggle;
  engine::Handle<engine::GameObject> m_XPBoosterInfoContainer;
  engine::Handle<engine::GameObject> m_IAPItemsContainer;
  engine::Handle<engine::GameObject> m_IAPItemPrefab;
  engine::Handle<engine::GameObject> m_IAPItemParent;
  IAPType _currentIAPType = IAPType::NONE;
  std::vector<IAPItemData> m_lstIAPItems;
  std::vector<engine::Handle<IAPItemUI>> m_currentIAPItems;
  bool _IsIAPScreenSetup = false;
  // Each rebuild of the rows; an entry animation of an older one leaves its row alone.
  int _rowsGeneration = 0;
  Action OnBackButtonClickedCallback;
  std::function<void(const std::string&)> OnIAPItemBuyButtonClickedCallback;
};

}  // namespace app
