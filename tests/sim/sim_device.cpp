/*
 * Plays the game through its own screens, one simulated frame at a time. Frame steps the device
 * and then lets Advance move the player's stage along: sign in as a guest, wait in the lobby, tap
 * dice and pawns, and leave the end screen. The step from lobby to match comes from outside,
 * through Launch. Public methods that reach into the game open a Runtime::Scope for this device
 * first; the private helpers open none and rely on their caller's. Reaction times and choices come
 * from one seeded generator, so the order of its draws is part of the result.
 */
#include "sim/sim_device.h"

#include <array>
#include <chrono>
#include <thread>

#include "app/lobby/main_menu_ui.h"
#include "app/register_game_types.h"
#include "app/signin/login_screen_ui.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "gameplay/support/stderr_log.h"
#include "match/controller/game_controller.h"
#include "match/screens/end_game_ui.h"
#include "match/screens/in_game_ui.h"
#include "match/ui/ui_controller.h"

namespace sim {

namespace {

using Kestrune::Tumbleyard::GameController;
using Kestrune::Tumbleyard::UI::UIController;

constexpr std::array<const char*, 4> kDice{"in-game.seat0-die", "in-game.seat1-die", "in-game.seat2-die",
                                           "in-game.seat3-die"};
// The login screen answers taps once its entrance has played.
constexpr double kLoginSettle = 0.7;

const char* ModeButton(Mode mode) {
  switch (mode) {
    case Mode::Online:
      return "main-menu.main-menu-online";
    case Mode::Local:
      return "main-menu.main-menu-local";
    case Mode::Computer:
      return "main-menu.main-menu-computer";
  }
  return "";
}

const char* VariationChoice(Variation variation) {
  switch (variation) {
    case Variation::Classic:
      return "game-options.opt-classic";
    case Variation::Master:
      return "game-options.opt-master";
    case Variation::Quick:
      return "game-options.opt-quick";
  }
  return "";
}

}  // namespace

SimDevice::SimDevice(testing_support::StandInWorld& world, std::uint64_t seed, const DeviceSetup& setup)
    : setup_(setup), device_(world, seed, {}, setup.delays), random_(seed) {
  engine::Runtime::Scope scope(runtime());
  app::RegisterGameTypes(runtime().Types());
  // Labels repeat every sixteen seeds: 1 gives d0, 16 gives d15 and 17 gives d0 again.
  gameplay_testing::StderrLog::AttachIfAsked("d" + std::to_string((seed - 1) % 16));
  runtime().Local<engine::SceneLibrary>().LoadScene("Start");
}

SimDevice::~SimDevice() = default;

// A search that finds nothing leaves the handle empty, so the next call searches again. Callers
// must expect null.
template <class T>
T* SimDevice::Find(engine::Handle<T>& found) {
  if (!found) found = runtime().FindObjectOfType<T>(true);
  return found.Get();
}

GameController* SimDevice::Controller() {
  engine::Runtime::Scope scope(runtime());
  return Find(controller_);
}

void SimDevice::Frame() {
  // The lambda closes its scope before the device is stepped.
  const bool reading = [this] {
    engine::Runtime::Scope scope(runtime());
    return runtime().Local<engine::SceneLibrary>().Loading();
  }();
  // While a scene loads, the step is zero and the player does nothing, so loading uses up real
  // time but no simulated time. The short sleep keeps the wait from spinning.
  if (reading) {
    device_.Step(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return;
  }
  device_.Step(setup_.frameSeconds);
  engine::Runtime::Scope scope(runtime());
  Advance();
}

// Makes at most one stage change per frame, judged by which screens are shown.
void SimDevice::Advance() {
  const Stage before = stage_;
  switch (stage_) {
    case Stage::Starting:
      // The settle time restarts on each frame without the login screen, so it counts from the
      // last such frame: if that was at 2.0 s, the tap comes from 2.7 s on. A click that finds no
      // button leaves the stage alone and is tried again next frame.
      if (!LoginShown()) stageSince_ = Now();
      if (Now() - stageSince_ >= kLoginSettle && Click("login.login-guest")) stage_ = Stage::SigningIn;
      break;
    case Stage::SigningIn:
      if (LobbyShown()) stage_ = Stage::Lobby;
      break;
    case Stage::Lobby:
    case Stage::BackInLobby:
      break;
    case Stage::Playing:
      // The end screen is looked for first, so a match that reached it is recorded as such. One
      // that returns to the lobby without it leaves reachedEndScreen_ false.
      if (EndShown()) {
        stage_ = Stage::EndScreen;
        reachedEndScreen_ = true;
      } else if (LobbyShown() && !MatchShown()) {
        stage_ = Stage::BackInLobby;
      } else {
        Act();
      }
      break;
    case Stage::EndScreen:
      if (LobbyShown() && !MatchShown()) {
        stage_ = Stage::BackInLobby;
      } else if (EndShown() && Ready(false)) {
        UIController::Instance().EndGameUI()->OnClickLobby();
      }
      break;
  }
  // The pending tap is dropped with the stage. Otherwise a dawdling decision made on the board
  // would carry over to the end screen, where Ready(false) would go on answering false.
  if (stage_ != before) {
    stageSince_ = Now();
    actAt_.reset();
  }
}

void SimDevice::Launch(const Scenario& scenario) {
  engine::Runtime::Scope scope(runtime());
  Click(ModeButton(scenario.mode));
  Toggle(VariationChoice(scenario.variation));
  Toggle(scenario.seats == 2 ? "game-options.opt-two" : "game-options.opt-four");
  Click("game-options.game-options-play");
  // Set here because Advance has no way out of the lobby stage.
  stage_ = Stage::Playing;
  stageSince_ = Now();
}

// Does nothing unless the match screen is shown. The stage is left for Advance to change once it
// sees the lobby.
void SimDevice::Quit() {
  engine::Runtime::Scope scope(runtime());
  if (auto* match = UIController::Instance().InGameUI(); match != nullptr && match->IsShown()) {
    match->OnClickExitToLobby();
  }
}

void SimDevice::Act() {
  GameController* controller = Find(controller_);
  // A disconnected frame keeps actAt_, so a tap that fell due during an outage can land on the
  // first connected frame if the chance is still there.
  if (controller == nullptr || !controller->IsConnected()) return;
  // Each chance to tap is met or let pass on its own; a turn that has none starts afresh.
  if (!HasChance(*controller)) {
    actAt_.reset();
    return;
  }
  // The time is cleared only when a tap lands, so one that finds nothing to press is tried again
  // next frame. After a landed tap the next chance gets a fresh draw.
  if (Ready() && (TapDie() || TapPawn())) actAt_.reset();
}

bool SimDevice::HasChance(GameController& controller) {
  if (DieToTap() != nullptr) return true;
  for (auto& seat : controller.Seats()) {
    for (auto* pawn : seat.Pawns()) {
      if (pawn != nullptr && (pawn->Selectable() || pawn->IsMoveSelectionUIShown())) return true;
    }
  }
  return false;
}

// Returns the first die in seat order that is both active and interactable, so a die that is
// merely on screen does not count as a chance.
engine::GameObject* SimDevice::DieToTap() {
  for (const char* die : kDice) {
    engine::GameObject* object = runtime().Local<engine::SceneLibrary>().FindById(die);
    auto* button = object != nullptr ? object->GetComponent<engine::ui::Button>() : nullptr;
    if (button != nullptr && button->Interactable() && object->ActiveInHierarchy()) return object;
  }
  return nullptr;
}

// Draws once per chance and keeps the answer until actAt_ is reset. At 20.0 s with a drawn
// reaction of 0.4 s it is true from 20.4 s on; a dawdling player gets false until the chance is
// gone. The longest reaction must not be below 0.05, the low end of the range.
bool SimDevice::Ready(bool mayDawdle) {
  if (!actAt_) {
    dawdling_ = mayDawdle && std::bernoulli_distribution(setup_.dawdleChance)(random_);
    actAt_ = Now() + std::uniform_real_distribution<double>(0.05, setup_.reactionSeconds)(random_);
  }
  return !dawdling_ && Now() >= *actAt_;
}

bool SimDevice::TapDie() {
  engine::GameObject* die = DieToTap();
  if (die == nullptr) return false;
  die->GetComponent<engine::ui::Button>()->OnClick().Invoke(*die);
  return true;
}

// An open dice selection is answered at once, even if selectable pawns were already collected;
// otherwise one of those is picked at random. Act has already checked the controller for null.
bool SimDevice::TapPawn() {
  GameController* controller = Find(controller_);
  std::vector<Kestrune::Tumbleyard::UI::LudoPawnController*> choices;
  for (auto& seat : controller->Seats()) {
    for (auto* pawn : seat.Pawns()) {
      if (pawn == nullptr) continue;
      if (pawn->IsMoveSelectionUIShown()) {
        const auto player = controller->Gameplay()->CurrentTurnPlayer();
        const int rolls = player ? static_cast<int>(player->DiceRolls().size()) : 0;
        // With no rolls the index range would be 0 to -1, which the distribution does not allow,
        // so the pawn is passed over.
        if (rolls == 0) continue;
        pawn->OnSelectDice(std::uniform_int_distribution<int>(0, rolls - 1)(random_));
        return true;
      }
      if (pawn->Selectable()) choices.push_back(pawn);
    }
  }
  if (choices.empty()) return false;
  choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random_)]->OnClick();
  return true;
}

// Fires the click event directly, without the active and interactable checks of DieToTap. True
// means that the button was found, not that the screen reacted.
bool SimDevice::Click(std::string_view id) {
  engine::GameObject* object = runtime().Local<engine::SceneLibrary>().FindById(id);
  auto* button = object != nullptr ? object->GetComponent<engine::ui::Button>() : nullptr;
  if (button == nullptr) return false;
  button->OnClick().Invoke(*object);
  return true;
}

bool SimDevice::Toggle(std::string_view id) {
  engine::GameObject* object = runtime().Local<engine::SceneLibrary>().FindById(id);
  auto* toggle = object != nullptr ? object->GetComponent<engine::ui::Toggle>() : nullptr;
  if (toggle == nullptr) return false;
  // Switches on rather than flipping, so choosing an option that is already on leaves it on.
  toggle->SetIsOn(true);
  return true;
}

// As in the three checks below, a screen that cannot be found counts as not shown.
bool SimDevice::LoginShown() {
  auto* login = Find(login_);
  return login != nullptr && login->IsShown();
}

bool SimDevice::LobbyShown() {
  auto* lobby = Find(lobby_);
  return lobby != nullptr && lobby->IsShown();
}

bool SimDevice::MatchShown() {
  auto* match = Find(match_);
  return match != nullptr && match->IsShown();
}

bool SimDevice::EndShown() {
  auto* end = Find(end_);
  return end != nullptr && end->IsShown();
}

}  // namespace sim
