#include "tour/tour_stops.h"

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
      Tap(ById("main-menu.main-menu-online"), OnTop("game-options")).Saved(),
      Tap(ById("game-options.game-options-rules"), OnTop("game-info")).Saved(),
      Tap(ById("game-info.game-info-ok"), OnTop("game-options")),
      Tap(ById("game-options.game-options-back"), OnTop("main-menu")),
      Tap(ById("main-menu.main-menu-computer"), OnTop("game-options")),
      Tap(ById("game-options.game-options-play"), OnTop("in-game")).Saved().SettledAfter(3),
      // Nobody taps: the seat played here dawdles through its turns until the match is over.
      Arrive(OnTop("end-game")).PlayedFor(3600).Saved().SettledAfter(2),
      Tap(ById("end-game.end-game-lobby"), OnTop("main-menu")),
  };
}

}  // namespace tour
