#pragma once

#include <functional>
#include <optional>

#include "app/spin/orvanta_data.h"

namespace app {

class Game;

// The spin and the sign-in bonus, as the application controller runs them: the web service takes the
// gems and grants the prize or the bonus on the backend; here the reel is animated, the answer shown
// and the balances read back.
class LuckySpin {
 public:
  using Callback = std::function<void(bool, const std::optional<OrvantaData>&)>;

  explicit LuckySpin(Game& game) : _game(game) {}

  // The popup's spin button; installed at every sign-in.
  void InstallSpinButton();
  void Spin();
  // The spin request: a reply that is no JSON object counts as a failed spin.
  static void OrvantaRetriveSpinBonus(Callback a_Callback);
  void OrvantaRetriveAndShowBonus();
  // The bonus request's answer: a positive bonus is shown once the balances are read again.
  void OnBonus(const OrvantaData& data);

 private:
  void OnSpinResult(bool success, const std::optional<OrvantaData>& data);
  void OnReelStopped();

  Game& _game;
};

}  // namespace app
