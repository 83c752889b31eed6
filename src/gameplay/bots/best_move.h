#pragma once

#include <functional>

#include "gameplay/rules/match_view.h"

namespace Kestrune::Ludo::Gameplay {

class Player;

// The move choice of computer seats, and of people whose turn time has run out: a fixed list of
// preferences, tried in order; the first that yields an accepted move makes it.
struct BestMove {
  // Makes the move (token, roll index); -1 when it is refused.
  using TryMove = std::function<int(int aToken, int aRollIndex)>;

  static bool performBestMove(const MatchView& aMatch, const Player& aPlayer, const TryMove& aTryMove);
  static bool tryTomoveTokenOutOfBase(const MatchView& aMatch, const Player& aPlayer, const TryMove& aTryMove);
};

}  // namespace Kestrune::Ludo::Gameplay
