#pragma once

#include "gameplay/seats/player.h"

namespace Kestrune::Tumbleyard {

namespace lg = Kestrune::Ludo::Gameplay;

namespace UI {
class LudoPathObjectController;
class LudoPawnController;
}  // namespace UI
class GameController;

// The rules engine's questions about the board, answered from the pawns on screen. Each answer is
// false while the match is not connected or a seat named in it has no place on the screen.
class BoardAnswers {
 public:
  explicit BoardAnswers(GameController& controller) : _controller(controller) {}

  bool isOnSameCell(const lg::Player& aPlayerOne, int aTokenOne, const lg::Player& aPlayerTwo, int aTokenTwo);
  bool isBlockedByJointToken(const lg::Player& aPlayer, int aToken, int aNewPosition);
  bool canKillToken(const lg::Player& aPlayerAttaker, int aTokenAttaker, const lg::Player& aPlayerTarget,
                    int aTokenTarget, int aNewPosition);

 private:
  UI::LudoPawnController* _pawnFor(const lg::Player& player, int token) const;
  // The square where the token's walk to the new position ends; none when a joint stops it.
  UI::LudoPathObjectController* _walkEnd(const lg::Player& player, int token, int newPosition) const;

  GameController& _controller;
};

}  // namespace Kestrune::Tumbleyard
