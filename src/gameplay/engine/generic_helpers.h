#pragma once

#include "gameplay/bots/best_move.h"
#include "gameplay/bots/bot_profiles.h"
#include "gameplay/rules/token_queries.h"
#include "gameplay/seats/seat_accounts.h"

namespace Kestrune::Ludo::Gameplay {

class GameplayManager;

// The rules' helpers under one name: token queries, the move choice, bot profiles and seat names, with
// forms that take the match's rules engine.
struct GenericHelpers : TokenQueries, BestMove, BotProfiles, SeatNames {
  using BestMove::performBestMove;
  using TokenQueries::CanKillWithThisRoll;
  using TokenQueries::getLeadingNonSafeToken;
  using TokenQueries::getSafeTokens;
  using TokenQueries::getTokensOnSameCell;

  // Moves through the engine's actionMoveToken, for the seat whose turn it is.
  static bool performBestMove(GameplayManager& aManager, const Player& aPlayer);
  static bool CanKillWithThisRoll(GameplayManager& aManager, const Player& aPlayer, int aRollValue);
  static std::vector<int> getSafeTokens(GameplayManager& aManager, const Player& aPlayer);
  static int getLeadingNonSafeToken(GameplayManager& aManager, const Player& aPlayer);
  static std::vector<int> getTokensOnSameCell(GameplayManager& aManager, const Player& aPlayer, int aTokenNum);
};

}  // namespace Kestrune::Ludo::Gameplay
