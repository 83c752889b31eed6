/*
 * Ties the current match to its screen: it finds the screen in the loaded scenes, passes each seat
 * its pawns, owns the rules engine and runs delayed actions. A serial number, raised whenever an
 * engine is installed, tells which match a delayed action belongs to. Taps on pawns reach the turn
 * control through subscriptions that are kept here until the component is destroyed.
 */
#include "match/controller/game_controller.h"

#include "gameplay/rules/application.h"
#include "match/controller/match_host.h"
#include "match/ui/component_search.h"
#include "match/ui/ui_controller.h"

namespace Kestrune::Tumbleyard {

MatchHost* GameController::Host() const { return MatchHost::Of(engine::Runtime::Current()); }

lg::MatchMode GameController::CurrentGameType() const { return lg::ApplicationLink::CurrentGameType(); }

void GameController::AttachSeat(int index, const std::array<UI::LudoPawnController*, SeatSlot::kPawnCount>& pawns,
                                int pawnColorIndex, SeatWidget* widget, engine::Component* seatComponent) {
  Seat(index).Attach(pawns, pawnColorIndex, widget, seatComponent);
  for (UI::LudoPawnController* pawn : pawns) {
    if (pawn == nullptr) continue;
    // The callback holds a handle and tests it at each tap, so a pawn that is gone by then is
    // skipped.
    engine::Handle<UI::LudoPawnController> handle(pawn);
    _pawnTaps.push_back(pawn->OnClickCallback().Subscribe([this, handle] {
      if (handle.Get() != nullptr) _turns._OnClickLocalPlayerPawn(*handle.Get());
    }));
  }
}

void GameController::_findScreen() {
  // Attaching again would subscribe to each pawn a second time, and one tap would then reach the
  // turn control twice.
  if (_screen.Attached()) return;
  engine::Runtime& runtime = engine::Runtime::Current();
  auto* screen = static_cast<UI::InGameUI*>(UI::FindInLoadedScenes(runtime, UI::InGameUI::kTypeName));
  // Nothing is attached yet, so the next connection or ShowInGame searches again.
  if (screen == nullptr) return;
  auto* endScreen = static_cast<UI::EndGameUI*>(UI::FindInLoadedScenes(runtime, UI::EndGameUI::kTypeName));
  _screen.Attach(*screen, endScreen);
  _screen.AttachDialogs(static_cast<UI::PowerUpInfo*>(UI::FindInLoadedScenes(runtime, UI::PowerUpInfo::kTypeName)),
                        static_cast<UI::InGameChat*>(UI::FindInLoadedScenes(runtime, UI::InGameChat::kTypeName)));
}

void GameController::ShowInGame(bool bFillLocalPlayer) {
  _findScreen();
  HideIfShown({UI::ScreenSlot::SearchingPlayersDialog, UI::ScreenSlot::ConnectingOverlay, UI::ScreenSlot::GameOptions,
               UI::ScreenSlot::MainMenu, UI::ScreenSlot::InGameFriendsUI});
  UI::InGameUI* screen = _screen.Screen();
  if (screen != nullptr && screen->IsPrivateCodePanelOpen()) screen->HidePrivateCodePanel();
  if (screen != nullptr && !screen->IsShown()) screen->Show();
  if (bFillLocalPlayer && _gameplay && _gameplay->LocalPlayer()) {
    _binding._fillUIPlayer(Seat(0), _gameplay->LocalPlayer());
  }
}

void GameController::HideIfShown(std::initializer_list<UI::ScreenSlot> screens) {
  UI::UIController& registry = UI::UIController::Instance();
  for (UI::ScreenSlot slot : screens) {
    if (UI::UIBase* screen = registry.ScreenAt(slot); screen != nullptr && screen->IsShown()) screen->Hide();
  }
}

void GameController::callDelayed(std::function<void()> aAction, float aSeconds) {
  StartRoutine(_delayed(std::move(aAction), aSeconds, _matchSerial));
}

// The parameters are taken by value because the coroutine outlives the call that started it;
// references could dangle after the wait.
engine::Routine GameController::_delayed(std::function<void()> action, float seconds, std::uint64_t match) {
  if (seconds > 0) {
    co_await engine::Seconds(seconds);
  } else {
    co_await engine::NextFixedStep();
  }
  // An action requested at serial 4 is dropped if _setGameplay has raised the serial to 5 during
  // the wait.
  if (match == _matchSerial) action();
}

void GameController::PlaySound(std::string_view key) const {
  if (MatchHost* host = Host()) host->PlaySound(key, false);
}

// The serial rises first, which cuts off waiting actions of the former match. The turns are reset
// while the former engine still exists, since the assignment destroys it.
void GameController::_setGameplay(std::unique_ptr<lg::GameplayManager> gameplay) {
  ++_matchSerial;
  _turns.Reset();
  _gameplay = std::move(gameplay);
}

void GameController::_shutdownGameplay() {
  if (_gameplay) _gameplay->shutdown();
}

// Taps are cut off first, so none can reach the turn control during the teardown. The engine is
// shut down before it is freed, and it is freed last because the session and the turns are let go
// while it still exists.
void GameController::OnDestroy() {
  _pawnTaps.clear();
  _session.Release();
  _turns.Reset();
  _shutdownGameplay();
  _gameplay.reset();
}

void GameController::OnApplicationQuit() { _shutdownGameplay(); }

}  // namespace Kestrune::Tumbleyard
