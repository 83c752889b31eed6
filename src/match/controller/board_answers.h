#pragma once

#include "gameplay/seats/player.h"

namespace Kestrune::Tumbleyard {

namespace lg = Kestrune::Ludo::Gameplay;

namespace UI {
class LudoPathObjectController;
class LudoPawnController;
}  // namespace UI
class GameController;
class SeatSlot;

// The rules engine's questions about the board, answered from the squares of the board. Pawns may
// still be walking an earlier move when the engine asks, so every answer reads the square that a
// token's position in the rules puts its pawn on, never the square the animation has reached. Each
// answer is false while the match is not connected or a seat named in it has no place on the screen.
class BoardAnswers {
 public:
  explicit BoardAnswers(GameController& controller) : _controller(controller) {}

  bool isOnSameCell(const lg::Player& aPlayerOne, int aTokenOne, const lg::Player& aPlayerTwo, int aTokenTwo);
  bool isBlockedByJointToken(const lg::Player& aPlayer, int aToken, int aNewPosition);
  bool canKillToken(const lg::Player& aPlayerAttaker, int aTokenAttaker, const lg::Player& aPlayerTarget,
                    int aTokenTarget, int aNewPosition);

 private:
  UI::LudoPawnController* _pawnFor(const lg::Player& player, int token) const;
  bool _circling(const lg::Player& player) const;
  // The square the token stands on in the rules; none at base.
  UI::LudoPathObjectController* _restingCell(const lg::Player& player, int token) const;
  // Where the token's walk to the new position ends, starting from the position the board last showed
  // for it; none when the walk leaves the path or a joint stops it.
  UI::LudoPathObjectController* _walkEnd(const lg::Player& player, int token, int newPosition) const;
  // The seat of a joint that stands on the square, or none.
  const SeatSlot* _jointOn(const UI::LudoPathObjectController& cell) const;

  GameController& _controller;
};

}  // namespace Kestrune::Tumbleyard
