/*
 * Drives the shop through the running game: packs are bought by tapping rows and confirming the
 * store's sheet, and the result is read from the dialogs, the lobby and the stored balances.
 * ShopScreens covers whole purchases, a refused booster and a catalogue that fails, while ShopRows
 * hands its own catalogue items straight to the shop to check sorting and filtering. Work that
 * takes frames moves on through Steps and RunUntil, so a test calls them before it reads a late
 * result.
 */
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/game/game.h"
#include "app/lobby/main_menu_ui.h"
#include "app/menus/player_profile_ui.h"
#include "app/shop/iap_screen_ui.h"
#include "app/shop/xp_booster.h"
#include "app/support/app_window.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "match/ui/connecting_screen.h"
#include "match/ui/message_dialog.h"
#include "match/ui/ui_controller.h"
#include "platform/store/store_client.h"
#include "server/backend/backend.h"
#include "server/backend/backend_context.h"
#include "services/account/account_manager.h"
#include "services/shop/iap_manager.h"
#include "toolbox/util/misc_utility.h"
#include "toolkit/localization/vox_localization.h"

namespace {

using CorbelEngine::Localization::VoxLocalization;
using Kestrune::ToolBox::Accounts::AccountManager;
using Kestrune::Tumbleyard::IAPManager;
using Kestrune::Tumbleyard::IAPType;
using Kestrune::Tumbleyard::UI::UIController;

// The whole game against the stand-in services: the shop opened from the lobby's buttons, packs bought
// through the store's sheet, and the balances the backend stores read back.
class ShopScreens : public app_testing::AppWindow {
 protected:
  static app::IAPScreenUI* Shop() { return UIController::Instance().IAPScreen<app::IAPScreenUI>(); }
  static Kestrune::Tumbleyard::UI::MessageDialog* Dialog() { return UIController::Instance().MessageDialog(); }
  // A missing dialog counts as not shown, so the conditions given to RunUntil can poll this before
  // one exists.
  static bool DialogShown() { return Dialog() != nullptr && Dialog()->IsShown(); }
  static bool OverlayShown() {
    auto* overlay = UIController::Instance().ConnectingOverlay();
    return overlay != nullptr && overlay->IsShown();
  }

  // Signed in, with the catalogue in the shop and the store's prices on it.
  void SignInWithPrices() {
    SignInToLobby();
    // Two things have to arrive: the catalogue that fills the shop, and the store's side that
    // supplies the price texts.
    ASSERT_TRUE(RunUntil([] { return Shop()->IsSetUp() && IAPManager::IsReady(); }));
    Steps(10);
  }

  // Searches the rows of the current tab, so it is called anew for each tap. Null means that the
  // pack has no row there.
  static app::IAPItemUI* Row(std::string_view id) {
    for (app::IAPItemUI* row : Shop()->Rows()) {
      if (row->ID() == id) return row;
    }
    return nullptr;
  }
  // The row's own buy button, as a tap on it raises it.
  void TapBuy(std::string_view id) {
    app::IAPItemUI* row = Row(id);
    ASSERT_NE(row, nullptr) << id;
    auto* button = row->Owner().GetComponentInChildren<engine::ui::Button>();
    ASSERT_NE(button, nullptr);
    // Raises the click event directly, so the row need not be scrolled into view or hit by a
    // pointer.
    button->OnClick().Invoke(button->Owner());
    Steps(5);
  }
  // Null while no sheet is open, which the tests use both to wait for one and to show that none
  // came.
  platform::store::PurchaseSheet* Sheet() { return runtime->Local<platform::store::StoreClient>().OpenSheet(); }
  // Buys the pack through the sheet and waits for the thank-you, then closes it.
  void BuyAndConfirm(std::string_view id) {
    TapBuy(id);
    ASSERT_TRUE(RunUntil([this] { return Sheet() != nullptr; })) << id;
    Sheet()->Confirm();
    // The dialog alone is not enough: the connecting overlay must also be gone before the purchase
    // counts as finished.
    ASSERT_TRUE(RunUntil([] { return DialogShown() && !OverlayShown(); })) << id;
    EXPECT_EQ(Dialog()->Title(), VoxLocalization::GetValueOf("thank_you", true));
  }
  void CloseDialog() {
    // Green closes the thank-you; the refusal of a second booster is closed with the red button
    // instead.
    Dialog()->OnGreenButtonClicked();
    ASSERT_TRUE(RunUntil([] { return !DialogShown(); }));
  }
  static std::string Shown(std::int64_t amount) { return MiscUtility::ConvertToCurrencyStringFrom10K(amount); }
};

TEST_F(ShopScreens, APurchaseFromTheLobbyChangesTheStoredBalanceAndTheLobbyShowsIt) {
  SignInWithPrices();
  // Read before the purchase, so the checks hold for whatever balance the account starts with.
  const std::int64_t coins = Stored("CO");
  Click("main-menu.main-menu-buy-coins");
  ASSERT_TRUE(Shop()->IsShown());
  EXPECT_EQ(Shop()->CurrentType(), IAPType::GOLD);
  Steps(40);
  const auto rows = Shop()->Rows();
  ASSERT_EQ(rows.size(), 3U);
  // In the catalogue's order of custom data, each with its price, former amount and badges.
  EXPECT_EQ(rows[0]->ID(), "coins_5000");
  EXPECT_EQ(rows[1]->ID(), "coins_30000");
  EXPECT_EQ(rows[2]->ID(), "coins_150000");
  for (const auto* row : rows) EXPECT_TRUE(row->Owner().ActiveSelf()) << row->ID();
  EXPECT_EQ(rows[1]->Cost(), IAPManager::GetLocalizedPriceString("coins_30000"));
  EXPECT_FALSE(rows[1]->Cost().empty());
  EXPECT_EQ(rows[1]->OldValue(), MiscUtility::ConvertToCurrencyString(25000));
  EXPECT_EQ(rows[1]->Tag(), VoxLocalization::GetValueOf("popular", true));
  EXPECT_TRUE(rows[1]->MultiplierShown());
  EXPECT_EQ(rows[1]->MultiplierText(), VoxLocalization::GetFormatedValueOf("multiplier_percent", "20"));
  EXPECT_FALSE(rows[0]->TagShown());
  EXPECT_FALSE(rows[0]->MultiplierShown());
  Shot("shop-gold");

  BuyAndConfirm("coins_30000");
  EXPECT_EQ(Dialog()->Message(),
            VoxLocalization::GetFormatedValueOf("purchase_msg", VoxLocalization::GetValueOf("gold", true)));
  // The stored balance is already right when the thank-you shows; the lobby's own figure may
  // follow later and is waited for below.
  EXPECT_EQ(Stored("CO"), coins + 30000);
  CloseDialog();
  ASSERT_TRUE(RunUntil([&] { return Lobby()->CurrentCoinBalance() == coins + 30000; }));
  EXPECT_EQ(app::Game::Instance().PlayerCoins(), coins + 30000);
  // Gives the label time to reach the new balance, which the lobby already holds as a number.
  Steps(120);
  EXPECT_EQ(Lobby()->CoinText(), Shown(coins + 30000));

  // A cancelled sheet takes nothing and says the purchase failed.
  TapBuy("coins_5000");
  ASSERT_TRUE(RunUntil([this] { return Sheet() != nullptr; }));
  Sheet()->Cancel();
  ASSERT_TRUE(RunUntil([] { return DialogShown() && !OverlayShown(); }));
  EXPECT_EQ(Dialog()->Message(), VoxLocalization::GetValueOf("purchase_fail", true));
  EXPECT_EQ(Stored("CO"), coins + 30000);
}

TEST_F(ShopScreens, ASecondBoosterIsRefusedWhileTheFirstRunsButOtherPacksAreNot) {
  SignInWithPrices();
  const std::int64_t gems = Stored("GE");
  Click("main-menu.main-menu-buy-gems");
  EXPECT_EQ(Shop()->CurrentType(), IAPType::GEMS);
  // The booster tab is chosen from inside the open gem shop, so the type changes without closing
  // the shop.
  Choose("iap.iap-booster");
  ASSERT_TRUE(Shop()->IsShown());
  EXPECT_EQ(Shop()->CurrentType(), IAPType::XP_BOOSTER);
  Steps(30);
  ASSERT_EQ(Shop()->Rows().size(), 1U);
  Shot("shop-booster");

  // Checked before the purchase, so that the active state further down is known to come from it.
  EXPECT_FALSE(Lobby()->XPBoostShown());
  EXPECT_EQ(Lobby()->XPBoosterActiveText(), VoxLocalization::GetValueOf("inactive", true));
  BuyAndConfirm("xpboost_24h");
  EXPECT_EQ(Dialog()->Message(),
            VoxLocalization::GetFormatedValueOf("purchase_msg", VoxLocalization::GetValueOf("xp_booster", true)));
  CloseDialog();

  // The lobby shows the booster it now holds, and its panel leads back to the booster's tab.
  Click("iap.iap-back");
  ASSERT_TRUE(RunUntil([] { return Lobby()->XPBoostShown() && !Shop()->IsShown(); }));
  Click("main-menu.main-menu-booster-tap");
  ASSERT_TRUE(RunUntil([] { return Lobby()->XPBoosterInfoShown() && !OverlayShown(); }));
  EXPECT_EQ(Lobby()->XPBoosterActiveText(), VoxLocalization::GetValueOf("active", true));
  // The panel re-read the inventory, so its items are those of the answer.
  const auto* booster = app::FindXPBooster(AccountManager::LocalPlayer().Inventory());
  ASSERT_NE(booster, nullptr);
  EXPECT_EQ(Lobby()->XPBoosterTime(), MiscUtility::getTimeTo(booster->ExpiryDate()));
  Steps(30);
  Shot("lobby-booster");
  Click("main-menu.main-menu-booster-buy");
  ASSERT_TRUE(Shop()->IsShown());
  EXPECT_EQ(Shop()->CurrentType(), IAPType::XP_BOOSTER);
  EXPECT_FALSE(Lobby()->XPBoosterInfoShown());
  Steps(30);

  TapBuy("xpboost_24h");
  ASSERT_TRUE(RunUntil([] { return DialogShown() && !OverlayShown(); }));
  // The running booster is noticed before the store is asked, so no sheet opens.
  EXPECT_EQ(Sheet(), nullptr);
  EXPECT_EQ(Dialog()->Title(), VoxLocalization::GetValueOf("ERROR", true));
  // Looked up again, because the pointer above belongs to items that a later inventory read may
  // have replaced.
  booster = app::FindXPBooster(AccountManager::LocalPlayer().Inventory());
  ASSERT_NE(booster, nullptr);
  EXPECT_EQ(Dialog()->Message(), VoxLocalization::GetFormatedValueOf(
                                     "xp_booster_already_active", MiscUtility::getTimeToString(booster->ExpiryDate())));
  Dialog()->OnRedButtonClicked();
  ASSERT_TRUE(RunUntil([] { return !DialogShown(); }));

  // Gems go on being sold beside the booster.
  Choose("iap.iap-gems");
  EXPECT_EQ(Shop()->CurrentType(), IAPType::GEMS);
  Steps(30);
  BuyAndConfirm("gems_50");
  EXPECT_EQ(Stored("GE"), gems + 50);
  CloseDialog();

  // The player's own profile shows the booster beside the level.
  Shop()->Hide();
  Lobby()->OnClickPlayerProfile();
  auto* profile = UIController::Instance().PlayerProfileUI<app::PlayerProfileUI>();
  EXPECT_TRUE(RunUntil([profile] { return profile->IsShown() && profile->XPBonusShown(); }));
  Steps(60);
  Shot("profile-booster");
}

TEST_F(ShopScreens, AShopWaitingForACatalogueThatFailsClosesWithTheErrorDialog) {
  std::string error;
  // Loading the start scene stops at the login, with no player signed in and the shop still
  // without its catalogue. ShowShop therefore opens it waiting under the overlay.
  ASSERT_TRUE(runtime->Local<engine::SceneLibrary>().LoadScene("Start", &error)) << error;
  ASSERT_TRUE(RunUntil([this] { return LoginShown(); }));
  app::Game::Instance().Shopping().ShowShop(IAPType::GEMS);
  Steps(10);
  ASSERT_TRUE(Shop()->IsShown());
  EXPECT_TRUE(OverlayShown());
  // Reports the failure through the catalogue callback itself, so the test needs no failing
  // backend; a failed fetch has no catalogue to pass, hence the null.
  IAPManager::onCatalogFetched()(false, nullptr);
  ASSERT_TRUE(RunUntil([] { return DialogShown(); }));
  Steps(30);
  EXPECT_FALSE(OverlayShown());
  EXPECT_FALSE(Shop()->IsShown());
  EXPECT_EQ(Dialog()->Message(), VoxLocalization::GetValueOf("shop_load_error", true));
}

}  // namespace

namespace {

class ShopRows : public app_testing::AppWindow {
 protected:
  ShopRows() : AppWindow(false) {}

  // Fills just the fields these rows depend on; customData stays raw JSON text for the shop to
  // parse.
  static wire::backend::CatalogItem Item(std::string id, std::string itemClass, std::string customData) {
    wire::backend::CatalogItem item;
    item.itemId = std::move(id);
    item.itemClass = std::move(itemClass);
    item.displayName = item.itemId;
    item.customData = std::move(customData);
    return item;
  }
};

TEST_F(ShopRows, ACatalogueBecomesRowsOfItsOwnKindForThisPlatformInTheirOrder) {
  SignInToLobby();
  auto* shop = UIController::Instance().IAPScreen<app::IAPScreenUI>();
  // Waits for the game's own catalogue first, since one arriving later could replace the items set
  // here.
  ASSERT_TRUE(RunUntil([shop] { return shop->IsSetUp(); }));
  // Listing order does not count: early with order 1 is given after late with order 3 but must
  // come before it. Class names match without regard to case, so Gold joins gold, and elsewhere
  // gets no row because its platform is ios.
  shop->SetupIAPItems({
      Item("late", "gold", R"({"order": 3, "oldValue": "was 9", "tagline": "hot", "percent": 0})"),
      Item("early", "Gold", R"({"order": 1, "oldValue": "", "percent": 50, "platform": "android"})"),
      Item("elsewhere", "gold", R"({"order": 2, "platform": "ios"})"),
      Item("plain", "gold", ""),
      Item("prize", "lucky_spin", R"({"order": 0})"),
      Item("unnamed", "", R"({"order": 0})"),
      Item("strange", "stickers", R"({"order": 0})"),
      Item("gem", "gems", R"({"order": 0})"),
  });
  shop->Show(IAPType::GOLD);
  Steps(40);
  std::vector<std::string> ids;
  for (const auto* row : shop->Rows()) ids.push_back(row->ID());
  EXPECT_EQ(ids, (std::vector<std::string>{"plain", "early", "late"}));
  // The platform filter acts on the rows, not on this list: late, early, elsewhere, plain and gem
  // make the five, though elsewhere has no row.
  EXPECT_EQ(shop->IAPItems().size(), 5U);  // the spin's prize, the classless and the strange one are left out
  const auto rows = shop->Rows();
  EXPECT_EQ(rows[2]->OldValue(), "was 9");
  EXPECT_EQ(rows[2]->Tag(), VoxLocalization::GetValueOf("hot", true));
  // A percent of 0 hides the badge, while the 50 of the row before shows it.
  EXPECT_FALSE(rows[2]->MultiplierShown());
  EXPECT_EQ(rows[1]->OldValue(), "");
  EXPECT_FALSE(rows[1]->TagShown());
  EXPECT_TRUE(rows[1]->MultiplierShown());
  EXPECT_EQ(rows[1]->MultiplierText(), VoxLocalization::GetFormatedValueOf("multiplier_percent", "50"));

  shop->Hide();
  Steps(30);
  shop->Show(IAPType::NONE);
  Steps(5);
  // NONE asks for no particular kind, and the shop settles on gold instead of keeping NONE.
  EXPECT_EQ(shop->CurrentType(), IAPType::GOLD);
}

}  // namespace
