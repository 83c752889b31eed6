// The shop and the lucky spin as the application controller binds them: the lobby's buttons that
// lead there, the shop's own buttons and the match screen's gem button.
#include "app/game/click_report.h"
#include "app/game/common_dialogs.h"
#include "app/game/game.h"
#include "app/lobby/main_menu_ui.h"
#include "app/shop/iap_screen_ui.h"
#include "app/spin/lucky_spin_ui.h"
#include "match/screens/in_game_ui.h"
#include "match/ui/ui_controller.h"

namespace app {

namespace {

using Kestrune::Tumbleyard::IAPType;
using Kestrune::Tumbleyard::UI::UIController;

}  // namespace

// Binds the shop-related buttons of three screens. A screen the UIController does not return is
// skipped with its whole block, so its buttons get no callback from this call.
void Game::_RegisterShopCallbacks() {
  if (auto* lobby = UIController::Instance().MainMenu<MainMenuUI>()) {
    lobby->SetOnDailyBonusButtonClickedCallback([] {
      ReportClick("luckyspin", "user-click:luckyspin");
      // The spin screen is looked up at the click rather than captured here, so it need not exist
      // yet when the callbacks are bound.
      if (auto* spin = UIController::Instance().LuckySpin<LuckySpinUI>()) spin->Show();
    });
    lobby->SetOnBuyGemsButtonClickedCallback([this] {
      ReportClick("iap-gems", "user-click:iap-gems");
      _purchases.ShowShop(IAPType::GEMS);
    });
    lobby->SetOnBuyXPBoosterClickedCallback([this, lobby] {
      ReportClick("iap-xpbooster", "user-click:iap-xpbooster");
      // The booster panel is closed before the shop opens, otherwise it would still be up in the
      // lobby behind it.
      lobby->HideXPBoosterInfo();
      _purchases.ShowShop(IAPType::XP_BOOSTER);
    });
    lobby->SetOnBuyCoinsButtonClickedCallback([this] {
      ReportClick("iap-gold", "user-click:iap-gold");
      _purchases.ShowShop(IAPType::GOLD);
    });
  }
  if (auto* shop = UIController::Instance().IAPScreen<IAPScreenUI>()) {
    shop->SetOnBackButtonClickedCallback([shop] {
      ReportClick("iap-back", "user-click:iap:back");
      shop->Hide();
    });
    shop->SetOnIAPItemBuyButtonClickedCallback([this](const std::string& itemId) {
      // The item's id becomes part of both report names: an id of "pack1" gives "iap-buy-pack1"
      // and "user-click:iap:buy:pack1".
      ReportClick("iap-buy-" + itemId, "user-click:iap:buy:" + itemId);
      _purchases._initiatePurchace(itemId);
    });
  }
  if (auto* match = UIController::Instance().InGameUI()) {
    match->SetOnBuyGemsClickedCallback([this] {
      ReportClick("ingame-buy-gems", "user-click:in-game:buy-gems");
      _purchases.ShowShop(IAPType::GEMS);
    });
  }
}

void Game::ShowInsufficientCoinsMessage(std::int64_t a_lRequiredCoins) {
  // The dialog's button may be pressed long after this call, so the callback keeps a handle and
  // does nothing once the game object is gone.
  engine::Handle<Game> game = this;
  CommonDialogs::ShowInsufficientCoinsMessage(a_lRequiredCoins, [game] {
    if (game) game->Shopping().ShowShop(IAPType::GOLD);
  });
}

}  // namespace app
