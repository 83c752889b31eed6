/*
 * Chooses a move by offering pairs of token index and roll index to the caller's tryMove until one
 * is accepted. The preferences are chained by short-circuiting, so an accepted move ends the
 * search and nothing after it runs. Positions and rolls are copied before the first try, while the
 * token queries are given the seat itself.
 */
#include "gameplay/bots/best_move.h"

#include "gameplay/rules/constants.h"
#include "gameplay/rules/token_queries.h"
#include "gameplay/seats/player.h"
#include "toolbox/logging/log.h"

namespace Kestrune::Ludo::Gameplay {

using Kestrune::ToolBox::Common::Utilities::Logger::Log;
using C = Constants;
using Q = TokenQueries;

namespace {

// Holds references to the caller's objects, so it must not outlive the call that builds it. seat
// has to stay declared before tokens and rolls, whose initialisers read it.
struct Attempt {
  const MatchView& match;
  const Player& seat;
  const BestMove::TryMove& tryMove;
  std::vector<std::int32_t> tokens = seat.Tokens();
  std::vector<std::int32_t> rolls = seat.DiceRolls();

  int position(int token) const { return tokens[static_cast<std::size_t>(token)]; }
  int rollCount() const { return static_cast<int>(rolls.size()); }
  int roll(int index) const { return rolls[static_cast<std::size_t>(index)]; }

  // Tries the rolls in order for one token. A negative token means that a query found none, so its
  // result can be passed in directly.
  bool withEveryRoll(int token) const {
    if (token < 0) return false;
    for (int index = 0; index < rollCount(); ++index) {
      if (tryMove(token, index) != -1) return true;
    }
    return false;
  }

  bool takeAKill() const {
    IGameState& board = match.rules.GameState();
    for (int index = 0; index < rollCount(); ++index) {
      for (int token = 0; token < C::TokenTotal; ++token) {
        int target = match.rules.prospectivePosition(seat, position(token), roll(index));
        for (const std::shared_ptr<Player>& other : match.players) {
          if (other->Id() == seat.Id()) continue;
          for (int victim = 0; victim < C::TokenTotal; ++victim) {
            // canKillToken must come first: it only asks, while tryMove makes the move. Swapped,
            // the first legal move would be played whether it kills or not.
            if (board.canKillToken(seat, token, *other, victim, target) && tryMove(token, index) != -1) return true;
          }
        }
      }
    }
    return false;
  }

  bool reachHomeExactly() const {
    for (int index = 0; index < rollCount(); ++index) {
      for (int token = 0; token < C::TokenTotal; ++token) {
        // Only an exact roll counts: a token three short of home needs a 3.
        if (C::LocationHome - position(token) == roll(index) && tryMove(token, index) != -1) return true;
      }
    }
    return false;
  }

  bool pushTheAdvancedToken() const {
    int token = Q::getClosestToHomeToken(seat);
    if (token < 0) return false;
    // In Quick, a seat with a kill pushes its front token from wherever it stands; otherwise the
    // token must have reached 70 percent of the home position.
    bool quickAfterKill = match.rules.Type() == GameType::Quick && seat.Kills() > 0;
    bool advanced = static_cast<float>(position(token)) >= static_cast<float>(C::LocationHome) * 0.7F;
    return (quickAfterKill || advanced) && withEveryRoll(token);
  }

  bool advanceInTheStretch() const {
    for (int index = 0; index < rollCount(); ++index) {
      for (int token = 0; token < C::TokenTotal; ++token) {
        if (position(token) >= C::LocationHomePathBegin && tryMove(token, index) != -1) return true;
      }
    }
    return false;
  }

  // The last resort covers every token with every roll, so a false result here means that each
  // pair was refused.
  bool anything() const {
    for (int token = 0; token < C::TokenTotal; ++token) {
      if (withEveryRoll(token)) return true;
    }
    return false;
  }
};

}  // namespace

bool BestMove::tryTomoveTokenOutOfBase(const MatchView& aMatch, const Player& aPlayer, const TryMove& aTryMove) {
  std::vector<std::int32_t> rolls = aPlayer.DiceRolls();
  for (int index = 0; index < static_cast<int>(rolls.size()); ++index) {
    if (rolls[static_cast<std::size_t>(index)] != C::DiceRollExit) continue;
    int token = Q::getFirstTokenAtBase(aPlayer);
    if (token == -1) continue;
    // In Quick, once the seat has a kill, only token 0 is still brought out of base.
    if (aMatch.rules.Type() == GameType::Quick && token != 0 && aPlayer.Kills() > 0) continue;
    if (aTryMove(token, index) != -1) return true;
  }
  return false;
}

bool BestMove::performBestMove(const MatchView& aMatch, const Player& aPlayer, const TryMove& aTryMove) {
  if (!aPlayer.HasRolls()) {
    Log::Error("GAMEPLAY: HELPERS: performBestMove: No rolls");
    return false;
  }
  // Attempt indexes its tokens up to TokenTotal without a check, so any other count has to stop
  // here.
  if (aPlayer.Tokens().size() != static_cast<std::size_t>(C::TokenTotal)) return false;
  Attempt attempt{aMatch, aPlayer, aTryMove};
  // Leaving base appears twice. With three or more tokens in base it goes ahead of the leading
  // unsafe token; with two, that token and the home stretch are tried first.
  return attempt.takeAKill() || attempt.reachHomeExactly() || attempt.pushTheAdvancedToken() ||
         (Q::getTokensInBase(aPlayer) >= 3 && tryTomoveTokenOutOfBase(aMatch, aPlayer, aTryMove)) ||
         attempt.withEveryRoll(Q::getLeadingNonSafeToken(aMatch, aPlayer)) || attempt.advanceInTheStretch() ||
         tryTomoveTokenOutOfBase(aMatch, aPlayer, aTryMove) ||
         attempt.withEveryRoll(Q::getFurthestNonHomePathToken(aPlayer)) ||
         attempt.withEveryRoll(Q::getLaggingToken(aPlayer)) || attempt.anything();
}

}  // namespace Kestrune::Ludo::Gameplay
