#include "tour/tour_stops.h"

#include "app/menus/player_profile_ui.h"
#include "app/startup/loading_ui.h"
#include "engine/core/runtime.h"
#include "match/ui/ui_controller.h"

namespace tour {

namespace {

// The start-up runs on behind the loading screen, which is taken once its bar is on its way: the bar
// waits for the main scene, then fills within a few frames and the screen goes.
bool LoadingUnderWay(engine::Runtime& runtime) {
  const auto* loading = runtime.FindObjectOfType<app::LoadingUI>();
  return loading != nullptr && loading->Bar().Bar() > 0.05;
}

// The avatar grid opens over the profile, which stays the screen on top.
Awaited AvatarGridOpen() {
  return Awaited{"avatar-select", false, [](engine::Runtime&) {
                   const auto* profile =
                       Kestrune::Tumbleyard::UI::UIController::Instance().PlayerProfileUI<app::PlayerProfileUI>();
                   return profile != nullptr && profile->AvatarSelectShown();
                 }};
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
      // The player's own profile, its avatar grid, the medals, the characters, the settings and the
      // rating stars.
      Tap(ById("main-menu.main-menu-profile"), OnTop("player-profile")).Saved().SettledAfter(1.5),
      Tap(ById("player-profile.player-profile-change-avatar"), AvatarGridOpen()).Saved(),
      Tap(ById("player-profile.player-profile-avatars-close"), OnTop("player-profile")),
      Tap(ById("player-profile.player-profile-close"), OnTop("main-menu")),
      Tap(ById("main-menu.main-menu-league"), OnTop("medal-info")).Saved(),
      Tap(ById("medal-info.medal-info-close"), OnTop("main-menu")),
      Tap(ById("main-menu.main-menu-characters"), OnTop("character-select")).Saved().SettledAfter(1.2),
      Tap(ById("character-select.character-select-back"), OnTop("main-menu")),
      Tap(ById("main-menu.main-menu-settings"), OnTop("settings")).Saved(),
      Tap(ById("settings.settings-rate"), OnTop("rating-dialog")).Saved(),
      Back(OnTop("settings")),
      Tap(ById("settings.settings-close"), OnTop("main-menu")),
      Tap(ById("main-menu.main-menu-computer"), OnTop("game-options")),
      Tap(ById("game-options.game-options-play"), OnTop("in-game")).Saved().SettledAfter(3),
  };
}

}  // namespace tour
