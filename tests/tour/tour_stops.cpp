#include "tour/tour_stops.h"

#include "app/shop/iap_screen_ui.h"
#include "app/startup/loading_ui.h"
#include "engine/core/runtime.h"

namespace tour {

namespace {

// The start-up runs on behind the loading screen, which is taken once its bar is on its way: the bar
// waits for the main scene, then fills within a few frames and the screen goes.
bool LoadingUnderWay(engine::Runtime& runtime) {
  const auto* loading = runtime.FindObjectOfType<app::LoadingUI>();
  return loading != nullptr && loading->Bar().Bar() > 0.05;
}

// The shop is taken once its rows have come in, prices and all.
bool ShopFilled(engine::Runtime& runtime) {
  const auto* shop = runtime.FindObjectOfType<app::IAPScreenUI>();
  if (shop == nullptr || shop->Rows().empty()) return false;
  for (const auto* row : shop->Rows()) {
    if (!row->Owner().ActiveSelf() || row->Cost().empty()) return false;
  }
  return true;
}

}  // namespace

std::vector<Stop> TourStops() {
  return {
      Arrive(OnTop("loading").And(LoadingUnderWay)).Saved().SettledAfter(0),
      Arrive(OnTop("login")).Saved(),
      // The social network's own sign-in, turned down: the game says the sign-in failed.
      Tap(ById("login.login-social"), Appears("PlatformDialog")),
      Tap(NthButton("PlatformDialog", "Card/Buttons", 0), OnTop("message-dialog")).Saved(),
      Tap(ById("message-dialog.message-dialog-red"), OnTop("login")),
      Tap(ById("login.login-guest"), OnTop("main-menu")).Saved(),
      // The shop and the lucky spin, from the lobby's buttons.
      Tap(ById("main-menu.main-menu-buy-coins"), OnTop("iap").And(ShopFilled)).Saved(),
      Tap(ById("iap.iap-back"), OnTop("main-menu")),
      Tap(ById("main-menu.main-menu-lucky-spin"), OnTop("lucky-spin")).Saved(),
      Tap(ById("lucky-spin.lucky-spin-close"), OnTop("main-menu")),
      Tap(ById("main-menu.main-menu-online"), OnTop("game-options")).Saved(),
      Tap(ById("game-options.game-options-rules"), OnTop("game-info")).Saved(),
      Tap(ById("game-info.game-info-ok"), OnTop("game-options")),
      Tap(ById("game-options.game-options-back"), OnTop("main-menu")),
      Tap(ById("main-menu.main-menu-computer"), OnTop("game-options")),
      Tap(ById("game-options.game-options-play"), OnTop("in-game")).Saved().SettledAfter(3),
  };
}

}  // namespace tour
