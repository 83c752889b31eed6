/*
 * Drives the match interface without a real match. Start shows each seat and hooks its dice button
 * to a routine that waits, shows a face and makes the seat's pawns selectable; tapping a pawn then
 * moves it by that face. Handles are tested again in each callback, because a seat or the scene
 * may be gone by then.
 */
#include "devscenes/ingame_ui_test_scene.h"

#include <random>

namespace Kestrune::Tumbleyard::Staging {

namespace {
using UI::LudoPawnController;
using UI::PlayerUI;
}  // namespace

void IngameUITest::Describe(engine::TypeBuilder<IngameUITest>& type) {
  type.Field("screen", &IngameUITest::screen)
      .Field("players", &IngameUITest::players)
      .Field("diceOutcome", &IngameUITest::diceOutcome);
}

void IngameUITest::Start() {
  if (screen) screen->Show();
  engine::Handle<IngameUITest> self(this);
  for (const auto& seat : players) {
    if (!seat) continue;
    seat->Show(false, false);
    seat->SetDiceInteractable(true);
    engine::Handle<PlayerUI> tapped = seat;
    seat->SetOnClickRollDiceCallback([self, tapped] {
      if (self && tapped) self->StartRoutine(self->_fakeRoll(tapped));
    });
  }
}

engine::Routine IngameUITest::_fakeRoll(engine::Handle<PlayerUI> aSeat) {
  const double wait = std::uniform_real_distribution<double>(kShortestWait, kLongestWait)(GetRuntime().Random());
  co_await engine::Seconds(wait);
  // The seat may have been destroyed during the wait.
  if (!aSeat) co_return;
  const int face = _drawFace();
  aSeat->SetDice(face);
  _offerPawns(aSeat, face);
}

int IngameUITest::_drawFace() const {
  // A set outcome is used as it is; otherwise the draw is from 1 to 6, both included.
  if (diceOutcome != kRandomFace) return diceOutcome;
  return std::uniform_int_distribution<int>(1, 6)(GetRuntime().Random());
}

void IngameUITest::_offerPawns(const engine::Handle<PlayerUI>& aSeat, int aFace) {
  for (LudoPawnController* pawn : aSeat->PawnList()) pawn->SetSelectable(true);
  aSeat->SetOnClickPawn([seat = aSeat, aFace](LudoPawnController* aPawn) {
    if (!seat || aPawn == nullptr) return;
    // Read before the loop below clears it on all the seat's pawns, the tapped one included. It
    // tells a move from a tap on a pawn that was not on offer, which sends that pawn to its start.
    const bool wasSelectable = aPawn->Selectable();
    for (LudoPawnController* pawn : seat->PawnList()) pawn->SetSelectable(false);
    if (wasSelectable) {
      aPawn->moveBySteps(aFace, true, false, [] {});
    } else {
      aPawn->goToStartPosition(true, [] {});
    }
  });
}

}  // namespace Kestrune::Tumbleyard::Staging
