#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/runtime.h"
#include "sim/scenario.h"
#include "support/stand_in/online_device.h"
#include "support/stand_in/stand_in_world.h"

namespace Kestrune::Tumbleyard {
class GameController;
namespace UI {
class InGameUI;
class EndGameUI;
}  // namespace UI
}  // namespace Kestrune::Tumbleyard
namespace app {
class LoginScreenUI;
class MainMenuUI;
}  // namespace app

namespace sim {

// Where a device's player has got to, from the first scene to the lobby after the match.
enum class Stage : std::uint8_t { Starting, SigningIn, Lobby, Playing, EndScreen, BackInLobby };

// One phone of the simulation: the whole game on a runtime of its own, a manual clock stepped at the
// device's frame rate, and a player who uses its real screens, quickly or slowly.
class SimDevice {
 public:
  SimDevice(testing_support::StandInWorld& world, std::uint64_t seed, const DeviceSetup& setup);
  ~SimDevice();
  SimDevice(const SimDevice&) = delete;
  SimDevice& operator=(const SimDevice&) = delete;

  engine::Runtime& runtime() { return device_.runtime(); }
  const engine::World& world() { return runtime().GetWorld(); }
  double Now() const { return device_.clock().Seconds(); }
  double NextFrameAt() const { return Now() + setup_.frameSeconds; }
  Stage CurrentStage() const { return stage_; }
  bool ReachedEndScreen() const { return reachedEndScreen_; }
  // The match controller of the main scene, once it is up.
  Kestrune::Tumbleyard::GameController* Controller();

  // One frame, then whatever the player does in it.
  void Frame();
  // Play on the options screen, for the scenario's mode, variation and seats.
  void Launch(const Scenario& scenario);
  // The exit button of the match screen, as a player who gives up.
  void Quit();

 private:
  void Advance();
  void Act();
  bool Click(std::string_view id);
  bool Toggle(std::string_view id);
  // True when the player reacts at this chance now. A player who may dawdle lets some chances pass.
  bool Ready(bool mayDawdle = true);
  bool HasChance(Kestrune::Tumbleyard::GameController& controller);
  engine::GameObject* DieToTap();
  bool TapDie();
  bool TapPawn();

  bool LoginShown();
  bool LobbyShown();
  bool MatchShown();
  bool EndShown();
  // The scene's object of that type, looked for again only once the one found is gone: a search of the
  // whole scene on every frame of every device would cost more than the game's own frame.
  template <class T>
  T* Find(engine::Handle<T>& found);

  DeviceSetup setup_;
  testing_support::OnlineDevice device_;
  std::mt19937_64 random_;
  Stage stage_ = Stage::Starting;
  double stageSince_ = 0;
  std::optional<double> actAt_;  // when the player's next tap lands, once a chance to tap shows
  bool dawdling_ = false;
  bool reachedEndScreen_ = false;
  engine::Handle<Kestrune::Tumbleyard::GameController> controller_;
  engine::Handle<app::LoginScreenUI> login_;
  engine::Handle<app::MainMenuUI> lobby_;
  engine::Handle<Kestrune::Tumbleyard::UI::InGameUI> match_;
  engine::Handle<Kestrune::Tumbleyard::UI::EndGameUI> end_;
};

}  // namespace sim
