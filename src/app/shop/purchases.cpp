/*
 * Carries a purchase from the tap to the thank-you and feeds the shop screen with the catalogue
 * and prices. Install fills three handler slots of IAPManager, and the store's answers come back
 * through them to the game's Purchases object. A tap first re-reads the inventory, then checks for
 * a running booster, and only then goes to the store. The connecting overlay is raised before each
 * of these two waits and lowered by the callback that ends it. A failed catalogue fetch is
 * remembered in _catalogFailed, and the next opening of a shop that is still empty starts the
 * fetch again.
 */
#include "app/shop/purchases.h"

#include <sys/utsname.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "app/game/common_dialogs.h"
#include "app/game/game.h"
#include "app/shop/iap_screen_ui.h"
#include "app/shop/xp_booster.h"
#include "app/spin/lucky_spin_ui.h"
#include "engine/core/runtime.h"
#include "match/ui/screen_switch.h"
#include "match/ui/ui_controller.h"
#include "platform/analytics/design_events.h"
#include "platform/analytics/named_events.h"
#include "services/account/account_manager.h"
#include "services/shop/iap_item_data.h"
#include "services/shop/iap_manager.h"
#include "toolbox/util/helpers.h"
#include "toolbox/util/misc_utility.h"
#include "toolkit/localization/vox_localization.h"

namespace app {

namespace {

using CorbelEngine::Localization::VoxLocalization;
using Kestrune::ToolBox::Accounts::AccountManager;
using Kestrune::ToolBox::Accounts::ReturnCode;
using Kestrune::ToolBox::Common::Utilities::Helpers;
using Kestrune::Tumbleyard::IAPItemData;
using Kestrune::Tumbleyard::IAPManager;
using Kestrune::Tumbleyard::IAPType;
using Kestrune::Tumbleyard::UI::ScreenSlot;
using Kestrune::Tumbleyard::UI::UIController;

IAPScreenUI* Shop() { return UIController::Instance().IAPScreen<IAPScreenUI>(); }

std::chrono::system_clock::time_point Now() {
  return std::chrono::system_clock::time_point(std::chrono::milliseconds(Helpers::getUnixEpochTimestampMS()));
}

// The result points into the catalogue rather than to a copy, so use it at once and do not keep it
// across a callback. It is null both before a catalogue has arrived and for an id the catalogue
// lacks.
const wire::backend::CatalogItem* CatalogItemOf(std::string_view id) {
  const auto& catalog = IAPManager::Catalog();
  if (!catalog) return nullptr;
  for (const auto& item : *catalog) {
    if (item.itemId == id) return &item;
  }
  return nullptr;
}

// Joins two uname fields, for example "Linux aarch64". When uname fails the text is empty and the
// purchase event still goes out.
std::string DeviceModel() {
  utsname name{};
  if (uname(&name) != 0) return {};
  return std::string(name.sysname) + " " + name.machine;
}

// Cuts the fraction towards zero, so 4.99 becomes 4. The clamp works on the double, before the
// cast, because casting a value outside the int32 range is undefined; 3e9 gives 2147483647.
std::int32_t WholePrice(double price) {
  constexpr double kMost = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::clamp(std::trunc(price), -kMost, kMost));
}

}  // namespace

void Purchases::Install() {
  // The shop layer outlives no device, but it may outlive the controller.
  engine::Handle<Game> game = &_game;
  IAPManager::onCatalogFetched() = [game](bool success, const std::vector<CatalogItem>* items) {
    // An empty handle means the game is gone, and the late call is dropped.
    if (game) game->Shopping()._onCatalogFetched(success, items);
  };
  IAPManager::onReadyToPurchase() = [game](bool success, const std::vector<CatalogItem>* items) {
    if (game) game->Shopping()._onReadyToPurchase(success, items);
  };
  IAPManager::onPurchaseComplete() = [game](bool success, const Product& product,
                                            std::optional<platform::store::PurchaseFailureReason> reason,
                                            const std::optional<std::string>&, const std::optional<std::string>&) {
    if (game) game->Shopping()._onPurchaseComplete(success, product, reason);
  };
}

void Purchases::ShowShop(IAPType type) {
  auto* shop = Shop();
  if (shop == nullptr) return;
  // A shop that already has its items never fetches again from here. The flag is cleared before
  // the call, so a second opening during the new fetch does not start another, and a failure
  // reported from inside the call can still set it.
  if (!shop->IsSetUp() && _catalogFailed) {
    _catalogFailed = false;
    IAPManager::InitIAPPoducts();
  }
  shop->Show(type);
}

void Purchases::_onCatalogFetched(bool aSuccess, const std::vector<CatalogItem>* aCatalogItems) {
  auto* shop = Shop();
  // Success without a list counts as a failure. A shop that was filled earlier keeps its items and
  // shows no error.
  if (!aSuccess || aCatalogItems == nullptr) {
    _catalogFailed = true;
    // A shop waiting for its first catalogue would otherwise wait under the overlay for good.
    if (shop != nullptr && shop->IsShown() && !shop->IsSetUp()) {
      HideScreen(ScreenSlot::ConnectingOverlay);
      shop->Hide();
      CommonDialogs::ShowNetworkError("shop_load_error");
    }
    return;
  }
  _catalogFailed = false;
  if (shop != nullptr) shop->SetupIAPItems(*aCatalogItems);
  if (auto* spin = UIController::Instance().LuckySpin<LuckySpinUI>()) spin->PrepareSlots();
  _game.UpdateUIForInvetory(false);
}

void Purchases::_onReadyToPurchase(bool aSuccess, const std::vector<CatalogItem>* /*aCatalogItems*/) {
  // On failure the prices stay as they are and the player is told nothing.
  if (!aSuccess) return;
  if (auto* shop = Shop()) shop->SetupIAPPrices();
}

void Purchases::_initiatePurchace(std::string a_strItemID) {
  ShowScreen(ScreenSlot::ConnectingOverlay);
  engine::Handle<Game> game = &_game;
  // The re-read comes first because the booster check reads the local player's inventory. Its
  // return code is ignored: the purchase goes on with whatever inventory is then at hand.
  ShownWallet::RefreshInventory([game, itemId = std::move(a_strItemID)](ReturnCode) {
    // Lowered before the check, since that may end in a dialog; BuyUnlessBoosterRuns raises it
    // again if the store is called.
    HideScreen(ScreenSlot::ConnectingOverlay);
    if (game) game->Shopping().BuyUnlessBoosterRuns(itemId);
  });
}

void Purchases::BuyUnlessBoosterRuns(const std::string& itemId) {
  const CatalogItem* item = CatalogItemOf(itemId);
  // An id the catalogue lacks does not count as a booster and goes to the store unchecked.
  const bool isBooster = item != nullptr && IAPItemData::TypeOfClass(item->itemClass) == IAPType::XP_BOOSTER;
  // Only one booster runs at a time; coins, gems and characters can be bought beside it, and an
  // expired one no longer counts.
  const auto* running = isBooster ? RunningBooster(AccountManager::LocalPlayer().Inventory(), Now()) : nullptr;
  if (running != nullptr) {
    CommonDialogs::ShowBoosterAlreadyActiveDialog(MiscUtility::getTimeToString(running->ExpiryDate()));
    return;
  }
  // Stays up until _onPurchaseComplete lowers it, on success and on failure alike.
  ShowScreen(ScreenSlot::ConnectingOverlay);
  IAPManager::InitiatePurchase(itemId);
}

std::string Purchases::ItemTypeText(std::string_view productId) {
  const CatalogItem* item = CatalogItemOf(productId);
  if (item == nullptr) return {};
  switch (IAPItemData::TypeOfClass(item->itemClass)) {
    case IAPType::GEMS:
      return VoxLocalization::GetValueOf("gems", true);
    case IAPType::XP_BOOSTER:
      return VoxLocalization::GetValueOf("xp_booster", true);
    // Any type other than gems and boosters gets the word for gold.
    default:
      return VoxLocalization::GetValueOf("gold", true);
  }
}

void Purchases::_onPurchaseComplete(bool aSuccess, const Product& aProduct,
                                    std::optional<platform::store::PurchaseFailureReason> /*aReason*/) {
  HideScreen(ScreenSlot::ConnectingOverlay);
  if (!aSuccess) {
    CommonDialogs::ShowIAPFailError();
    return;
  }
  const std::string itemType = ItemTypeText(aProduct.definition.id);
  CommonDialogs::Show("thank_you", VoxLocalization::GetFormatedValueOf("purchase_msg", itemType), "", {}, "OK", {});
  engine::Handle<Game> game = &_game;
  // This refresh runs without the overlay. The report below does not wait for it, so a failed
  // refresh does not lose the sale from the analytics; it only skips the update of the shown
  // balances.
  ShownWallet::RefreshInventory([game](ReturnCode code) {
    if (!game || code != ReturnCode::OK) return;
    game->Wallet().StopLocalWalletUpdateTimer(false);
    game->UpdateUIForInvetory(true);
  });
  ReportPurchase(aProduct, itemType);
}

// The sale is reported twice with different precision: for a price of 4.99 the named event carries
// 4.99 and the design event 4.
void Purchases::ReportPurchase(const Product& product, const std::string& itemType) const {
  auto& runtime = engine::Runtime::Current();
  runtime.Local<platform::analytics::NamedEvents>().Event("iap", {{"item", product.definition.id},
                                                                  {"revenue", product.metadata.localizedPrice},
                                                                  {"currency", product.metadata.isoCurrencyCode},
                                                                  {"device", DeviceModel()},
                                                                  {"pid", AccountManager::LocalPlayer().Id()}});
  runtime.Local<platform::analytics::DesignEvents>().PurchaseEvent(product.metadata.isoCurrencyCode,
                                                                   WholePrice(product.metadata.localizedPrice),
                                                                   itemType, product.definition.id, "iap");
}

}  // namespace app
