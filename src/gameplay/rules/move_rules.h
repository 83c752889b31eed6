#pragma once

#include <array>
#include <cstdint>

#include "gameplay/rules/game_state.h"
#include "gameplay/rules/joint_token.h"
#include "gameplay/rules/types.h"

namespace Kestrune::Ludo::Gameplay {

class Player;

// Every rule that follows from a seat's positions alone: where a move lands, home entry, victory and
// what a rank wins. Nothing here sends or changes anything.
class MoveRules {
 public:
  MoveRules(GameType aType, std::uint8_t aMaxPlayers, IGameState& aGameState)
      : _type(aType), _maxPlayers(aMaxPlayers), _gameState(&aGameState) {}

  GameType Type() const { return _type; }
  std::uint8_t MaxPlayers() const { return _maxPlayers; }
  IGameState& GameState() const { return *_gameState; }

  // The position the token reaches with the roll at that index of the seat's rolls; -1 when the move
  // is not allowed.
  int getMove(const Player& aPlayer, int aTokenNum, int aRollIndex) const;
  bool isMoveAvailable(const Player& aPlayer) const;
  bool isEntryToHomeAllowed(const Player& aPlayer) const;
  // Where a token lands by the wrapping rule alone, as the move choice and the kill-aware roll see it.
  int prospectivePosition(const Player& aPlayer, int aPosition, int aRoll) const;

  static bool isTokenAtBase(const Player& aPlayer, int aToken);
  static bool isTokenOnPath(const Player& aPlayer, int aToken);
  static bool isTokenOnHomePath(const Player& aPlayer, int aToken);
  static bool isTokenAtHome(const Player& aPlayer, int aToken);
  static bool isTokenOnStaticSafe(const Player& aPlayer, int aToken);
  static bool isSafePosition(int aPosition);
  static JointToken getJointTokenFor(const Player& aPlayer, int aTokenNum);
  static JointToken getJointTokenFor(const std::array<JointToken, 2>& aJoints, int aTokenNum);
  static int getJointTokenIndexFor(const Player& aPlayer, int aTokenNum);

  bool _checkVictoryFor(const Player& aPlayer) const;
  int _getRewardAmountFor(int aRank, std::int32_t aBetAmount) const;
  int _getExperienceFor(int aRank) const;

 private:
  static int _position(const Player& aPlayer, int aToken);

  GameType _type;
  std::uint8_t _maxPlayers;
  IGameState* _gameState;
};

}  // namespace Kestrune::Ludo::Gameplay
