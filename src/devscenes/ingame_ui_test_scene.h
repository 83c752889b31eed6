#pragma once

#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "match/screens/player_ui.h"
#include "match/ui/ui_base.h"

namespace Kestrune::Tumbleyard::Staging {

// Fake dice rolls and pawn moves on the seat widgets of a board, without any match: a seat's die
// button shows a face after a short wait and lets one of the seat's pawns walk that far.
class IngameUITest : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "IngameUITest";
  static void Describe(engine::TypeBuilder<IngameUITest>& type);

  static constexpr int kRandomFace = -1;
  static constexpr double kShortestWait = 2.0;
  static constexpr double kLongestWait = 3.0;

  int DiceOutcome() const { return diceOutcome; }
  void SetDiceOutcome(int face) { diceOutcome = face; }

  void Start() override;

 private:
  engine::Routine _fakeRoll(engine::Handle<UI::PlayerUI> aSeat);
  int _drawFace() const;
  static void _offerPawns(const engine::Handle<UI::PlayerUI>& aSeat, int aFace);

  // No match shows the screen and its seats here, so the scene does.
  engine::Handle<UI::UIBase> screen;
  std::vector<engine::Handle<UI::PlayerUI>> players;
  int diceOutcome = kRandomFace;
};

}  // namespace Kestrune::Tumbleyard::Staging
