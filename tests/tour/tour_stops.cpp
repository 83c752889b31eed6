#include "tour/tour_stops.h"

namespace tour {

std::vector<Stop> TourStops() {
  return {
      // The loading screen goes on with the start-up behind it, so it is taken early.
      Arrive(OnTop("loading")).Saved().SettledAfter(0.4),
      Arrive(OnTop("login")).Saved(),
      // The social network's own sign-in, turned down: the game says the sign-in failed.
      Tap(ById("login.login-social"), Appears("PlatformDialog")),
      Tap(NthButton("PlatformDialog", "Card/Buttons", 0), OnTop("message-dialog")).Saved(),
      Tap(ById("message-dialog.message-dialog-red"), OnTop("login")),
  };
}

}  // namespace tour
