#pragma once

namespace Kestrune::Ludo::Gameplay {

class Player;

// What the rules ask of the board. A token in a joint is answered for by its joint.
class IGameState {
 public:
  virtual ~IGameState() = default;
  virtual bool isOnSameCell(const Player& aPlayerOne, int aTokenOne, const Player& aPlayerTwo, int aTokenTwo) = 0;
  // The token's (or its joint's) walk to aNewPosition meets a joint in its way.
  virtual bool isBlockedByJointToken(const Player& aPlayer, int aToken, int aNewPosition) = 0;
  // The attacker, moved to aNewPosition, would land on the target's cell and could take it there.
  virtual bool canKillToken(const Player& aPlayerAttaker, int aTokenAttaker, const Player& aPlayerTarget,
                            int aTokenTarget, int aNewPosition) = 0;
};

}  // namespace Kestrune::Ludo::Gameplay
