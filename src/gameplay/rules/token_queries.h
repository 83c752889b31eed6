#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "gameplay/rules/match_view.h"

namespace Kestrune::Ludo::Gameplay {

class Player;

// Questions about a seat's tokens that the rules and the move choice are built from.
struct TokenQueries {
  static int getFirstTokenAtBase(const Player& aPlayer);
  static int getTokensInBase(const Player& aPlayer);
  static int getTokensInHome(const Player& aPlayer);
  static int getFurthestNonHomePathToken(const Player& aPlayer);
  static int getClosestToHomeToken(const Player& aPlayer);
  static int getLaggingToken(const Player& aPlayer);
  // Tokens on a safe position, then tokens that share a cell with another of the seat's.
  static std::vector<int> getSafeTokens(const MatchView& aMatch, const Player& aPlayer);
  static int getLeadingNonSafeToken(const MatchView& aMatch, const Player& aPlayer);
  static std::vector<int> getTokensOnSameCell(const MatchView& aMatch, const Player& aPlayer, int aTokenNum);
  static bool IsTripleRoll6Repeat(const Player& aPlayer);
  // Some token of the seat, moved by the roll, could take a token of another seat.
  static bool CanKillWithThisRoll(const MatchView& aMatch, const Player& aPlayer, int aRollValue);
  // Longer texts are cut to the limit, in 16-bit text units, and end in "...".
  static std::string getTruncatedString(const std::string& aInput, std::size_t aMaxLength);
};

}  // namespace Kestrune::Ludo::Gameplay
