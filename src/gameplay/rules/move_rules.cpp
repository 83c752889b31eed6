/*
 * Works out where a token lands for a given roll, and what a finished match pays. getMove is the
 * centre: it checks the indexes, applies the base exit and joint rules, corrects the position at
 * the end of the loop, and in Master asks the board about blocking joints. isMoveAvailable simply
 * tries getMove for the seat's rolls and tokens. Positions, rolls, joints and kills are read from
 * the Player on each call, so the answers follow the seat's present state, and -1 stands for no
 * token or no move.
 */
#include "gameplay/rules/move_rules.h"

#include <algorithm>
#include <cmath>

#include "gameplay/rules/constants.h"
#include "gameplay/seats/player.h"
#include "toolbox/logging/log.h"

namespace Kestrune::Ludo::Gameplay {

using Kestrune::ToolBox::Common::Utilities::Logger::Log;
using C = Constants;

namespace {

bool Contains(const auto& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

}  // namespace

int MoveRules::_position(const Player& aPlayer, int aToken) {
  std::vector<std::int32_t> tokens = aPlayer.Tokens();
  // The -1 for a missing token lies outside the base, loop, home stretch, home and safe positions,
  // so the predicates built on this method answer false for it.
  if (aToken < 0 || static_cast<std::size_t>(aToken) >= tokens.size()) return -1;
  return tokens[static_cast<std::size_t>(aToken)];
}

int MoveRules::getMove(const Player& aPlayer, int aTokenNum, int aRollIndex) const {
  if (aTokenNum < 0 || aTokenNum >= C::TokenTotal) {
    Log::Error("GAMEPLAY: GET-MOVE: Token number is invalid => {0}", aTokenNum);
    return -1;
  }
  std::vector<std::int32_t> rolls = aPlayer.DiceRolls();
  if (aRollIndex < 0 || static_cast<std::size_t>(aRollIndex) >= rolls.size()) {
    Log::Error("GAMEPLAY: GET-MOVE: Roll index is invalid => {0}", aRollIndex);
    return -1;
  }
  int old = _position(aPlayer, aTokenNum);
  if (old < 0) return -1;  // a seat that has not entered its room has no tokens yet
  int roll = rolls[static_cast<std::size_t>(aRollIndex)];
  JointToken joint = getJointTokenFor(aPlayer, aTokenNum);
  // This test needs the face as rolled: a 6 halved for a joint would read as 3.
  if (old == C::LocationBase && roll != C::DiceRollExit) return -1;
  if (joint.isValid()) {
    // A joint moves half the roll, so only even faces work: a 4 moves both tokens 2 cells, and a 3
    // is refused. From here on, roll holds the halved value, in the log lines too.
    if (!Contains(C::DiceRollsForJointTokens, roll)) return -1;
    roll /= 2;
  }
  bool homeAllowed = isEntryToHomeAllowed(aPlayer);
  int next = old + roll;
  // From 50, a roll of 4 gives 54. With home entry allowed it becomes 55, because 53 is skipped;
  // without it the token starts another lap at 54 - 52 = 2. A token already at 53 or beyond is
  // left out, so the skip is added once only.
  if (old < C::LocationHomePathBegin && next > C::LocationPathEnd) {
    next = homeAllowed ? next + 1 : next - C::LocationPathLength;
  }
  if (old == C::LocationBase) {
    Log::Info("GAMEPLAY: GET-MOVE: BASE-EXIT: token={0} roll={1} oldPos={2} newPos={3} homeAllowed={4}\n{5}", aTokenNum,
              roll, old, C::LocationPathBegin, homeAllowed, aPlayer.ToString());
    return C::LocationPathBegin;
  }
  // The board must be given the corrected position, so this test has to come after the wrap or
  // skip above.
  if (_type == GameType::Master && _gameState->isBlockedByJointToken(aPlayer, aTokenNum, next)) return -1;
  if (next == C::LocationHome) {
    Log::Info("GAMEPLAY: GET-MOVE: HOME: token={0} roll={1} oldPos={2} newPos={3} homeAllowed={4}\n{5}", aTokenNum,
              roll, old, next, homeAllowed, aPlayer.ToString());
    return C::LocationHome;
  }
  // Home takes an exact roll. From 55 a 3 reaches 58, while a 4 gives 59 and is refused.
  if (old < C::LocationPathBegin || next >= C::LocationHome) return -1;
  Log::Info("GAMEPLAY: GET-MOVE: NORMAL: token={0} roll={1} oldPos={2} newPos={3} homeAllowed={4}\n{5}", aTokenNum,
            roll, old, next, homeAllowed, aPlayer.ToString());
  return next;
}

// Stops at the first roll and token that getMove accepts; with no rolls or no tokens the answer is
// false. Allowed moves never end below 1, so -1 cannot be mistaken for a position.
bool MoveRules::isMoveAvailable(const Player& aPlayer) const {
  std::size_t rolls = aPlayer.DiceRolls().size();
  std::size_t tokens = aPlayer.Tokens().size();
  for (std::size_t roll = 0; roll < rolls; ++roll) {
    for (std::size_t token = 0; token < tokens; ++token) {
      if (getMove(aPlayer, static_cast<int>(token), static_cast<int>(roll)) != -1) return true;
    }
  }
  return false;
}

bool MoveRules::isEntryToHomeAllowed(const Player& aPlayer) const {
  // Master and Quick seats need at least one kill before they may leave the loop; in the other
  // game types entry is open from the start.
  return (_type != GameType::Master && _type != GameType::Quick) || aPlayer.Kills() != 0;
}

// Uses the same loop correction as getMove but none of its refusals and no halving for joints. The
// result can therefore pass home: 57 with a 6 gives 63.
int MoveRules::prospectivePosition(const Player& aPlayer, int aPosition, int aRoll) const {
  int next = aPosition + aRoll;
  if (aPosition < C::LocationHomePathBegin && next > C::LocationPathEnd) {
    next = isEntryToHomeAllowed(aPlayer) ? next + 1 : next - C::LocationPathLength;
  }
  return next;
}

bool MoveRules::isTokenAtBase(const Player& aPlayer, int aToken) { return _position(aPlayer, aToken) == 0; }

bool MoveRules::isTokenOnPath(const Player& aPlayer, int aToken) {
  int position = _position(aPlayer, aToken);
  return position >= C::LocationPathBegin && position <= C::LocationPathEnd;
}

bool MoveRules::isTokenOnHomePath(const Player& aPlayer, int aToken) {
  int position = _position(aPlayer, aToken);
  return position >= C::LocationHomePathBegin && position < C::LocationHome;
}

bool MoveRules::isTokenAtHome(const Player& aPlayer, int aToken) {
  return _position(aPlayer, aToken) == C::LocationHome;
}

bool MoveRules::isSafePosition(int aPosition) { return Contains(C::LocationSafes, aPosition); }

bool MoveRules::isTokenOnStaticSafe(const Player& aPlayer, int aToken) {
  return isSafePosition(_position(aPlayer, aToken));
}

JointToken MoveRules::getJointTokenFor(const Player& aPlayer, int aTokenNum) {
  // The joints are decoded from the seat's properties on every read: read them once.
  return getJointTokenFor(aPlayer.JointTokens(), aTokenNum);
}

JointToken MoveRules::getJointTokenFor(const std::array<JointToken, 2>& aJoints, int aTokenNum) {
  for (const JointToken& joint : aJoints) {
    // Without isValid, a lookup for token -1 would match a free slot, whose two members are both
    // -1.
    if (joint.isValid() && joint.containsToken(aTokenNum)) return joint;
  }
  return C::EmptyJointToken;
}

int MoveRules::getJointTokenIndexFor(const Player& aPlayer, int aTokenNum) {
  std::array<JointToken, 2> joints = aPlayer.JointTokens();
  for (std::size_t slot = 0; slot < joints.size(); ++slot) {
    if (joints[slot].isValid() && joints[slot].containsToken(aTokenNum)) return static_cast<int>(slot);
  }
  return -1;
}

bool MoveRules::_checkVictoryFor(const Player& aPlayer) const {
  std::vector<std::int32_t> tokens = aPlayer.Tokens();
  auto home = std::count(tokens.begin(), tokens.end(), C::LocationHome);
  int needed = _type == GameType::Quick ? 1 : C::TokenTotal;
  if (home != needed) return false;
  Log::Info("GAMEPLAY: VICTORY: CHECK: {0}: Done => tokensInHome={1}", aPlayer.Nickname(), static_cast<int>(home));
  return true;
}

int MoveRules::_getRewardAmountFor(int aRank, std::int32_t aBetAmount) const {
  std::int32_t pot = aBetAmount * static_cast<std::int32_t>(_maxPlayers);
  // With four seats and a bet of 100 the pot is 400: rank 1 gets 300, rank 2 gets 100 and the
  // others nothing.
  if (_maxPlayers == 4) {
    if (aRank == 1) return static_cast<int>(std::floor(static_cast<float>(pot) * 0.75F));
    if (aRank == 2) return static_cast<int>(std::floor(static_cast<float>(pot) * 0.25F));
    return 0;
  }
  if (_maxPlayers == 2 && aRank == 1) return pot;
  return 0;
}

int MoveRules::_getExperienceFor(int aRank) const {
  if (aRank < 1) return 0;
  auto index = static_cast<std::size_t>(aRank - 1);
  if (_maxPlayers == 4) return index < C::XPOnRank4P.size() ? C::XPOnRank4P[index] : 0;
  // A rank past the end of the table earns 0, so rank 3 in a two-seat match gets nothing.
  return index < C::XPOnRank2P.size() ? C::XPOnRank2P[index] : 0;
}

}  // namespace Kestrune::Ludo::Gameplay
