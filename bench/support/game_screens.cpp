/*
 * Tells which screen a running game shows and acts on its controls, by looking up live objects in
 * the runtime it is given. The screen checks search by type, the taps by scene id, and both answer
 * false when the object is not there. Nothing here runs a frame: GameDriver steps the game, polls
 * the checks between frames and taps once a screen is ready.
 */
#include "support/game_screens.h"

#include "app/lobby/main_menu_ui.h"
#include "app/signin/login_screen_ui.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "match/controller/game_controller.h"
#include "match/screens/end_game_ui.h"
#include "match/screens/in_game_ui.h"

namespace bench {

namespace {

using Kestrune::Tumbleyard::GameController;
using Kestrune::Tumbleyard::UI::EndGameUI;
using Kestrune::Tumbleyard::UI::InGameUI;

// Finding a screen does not mean that it shows, which is why the callers also ask IsShown. The
// result may be null.
template <class Screen>
Screen* Find(engine::Runtime& runtime) {
  return runtime.FindObjectOfType<Screen>(true);
}

}  // namespace

bool LoginShown(engine::Runtime& runtime) {
  auto* login = Find<app::LoginScreenUI>(runtime);
  return login != nullptr && login->IsShown();
}

bool LobbyShown(engine::Runtime& runtime) {
  auto* lobby = Find<app::MainMenuUI>(runtime);
  return lobby != nullptr && lobby->IsShown();
}

bool MatchShown(engine::Runtime& runtime) {
  auto* match = Find<InGameUI>(runtime);
  return match != nullptr && match->IsShown();
}

// Both parts are needed: the match screen can be up before its session has started, or have no
// controller yet.
bool MatchStarted(engine::Runtime& runtime) {
  auto* controller = Find<GameController>(runtime);
  return MatchShown(runtime) && controller != nullptr && controller->Session().GameStarted();
}

bool EndShown(engine::Runtime& runtime) {
  auto* end = Find<EndGameUI>(runtime);
  return end != nullptr && end->IsShown();
}

// The handler is invoked directly, without looking at whether the button is visible or ready. The
// caller has to wait for the screen first, as SignInAsGuest does.
bool Click(engine::Runtime& runtime, std::string_view id) {
  engine::GameObject* object = runtime.Local<engine::SceneLibrary>().FindById(id);
  auto* button = object != nullptr ? object->GetComponent<engine::ui::Button>() : nullptr;
  if (button == nullptr) return false;
  button->OnClick().Invoke(*object);
  return true;
}

// This sets the toggle and does not flip it, so choosing one that is already on leaves it on.
bool Choose(engine::Runtime& runtime, std::string_view toggleId) {
  engine::GameObject* object = runtime.Local<engine::SceneLibrary>().FindById(toggleId);
  auto* toggle = object != nullptr ? object->GetComponent<engine::ui::Toggle>() : nullptr;
  if (toggle == nullptr) return false;
  toggle->SetIsOn(true);
  return true;
}

// The order is that of a player, and a step that fails stops the ones after it. Four seats choose
// the first toggle and any other number the second, so callers should pass only 2 or 4.
bool LaunchComputerMatch(engine::Runtime& runtime, int seats) {
  return Click(runtime, "main-menu.main-menu-computer") &&
         Choose(runtime, seats == 4 ? "game-options.opt-four" : "game-options.opt-two") &&
         Click(runtime, "game-options.game-options-play");
}

// Does nothing when the end screen is not up; PlayComputerMatch notices through its wait for the
// lobby.
void LeaveEndScreen(engine::Runtime& runtime) {
  if (auto* end = Find<EndGameUI>(runtime); end != nullptr && end->IsShown()) end->OnClickLobby();
}

}  // namespace bench
