/*
 * Adapts the rule helpers to a running match: the forms here take a view from the manager for the
 * call, pass it to the query or move choice that does the work, and keep nothing themselves.
 */
#include "gameplay/engine/generic_helpers.h"

#include "gameplay/engine/gameplay_manager.h"

namespace Kestrune::Ludo::Gameplay {

bool GenericHelpers::performBestMove(GameplayManager& aManager, const Player& aPlayer) {
  // The callback borrows the manager by reference, so it must not outlive it; actionMoveToken's
  // int result goes back to the move choice.
  return BestMove::performBestMove(aManager.View(), aPlayer,
                                   [&aManager](int token, int roll) { return aManager.actionMoveToken(token, roll); });
}

bool GenericHelpers::CanKillWithThisRoll(GameplayManager& aManager, const Player& aPlayer, int aRollValue) {
  return TokenQueries::CanKillWithThisRoll(aManager.View(), aPlayer, aRollValue);
}

std::vector<int> GenericHelpers::getSafeTokens(GameplayManager& aManager, const Player& aPlayer) {
  return TokenQueries::getSafeTokens(aManager.View(), aPlayer);
}

int GenericHelpers::getLeadingNonSafeToken(GameplayManager& aManager, const Player& aPlayer) {
  return TokenQueries::getLeadingNonSafeToken(aManager.View(), aPlayer);
}

std::vector<int> GenericHelpers::getTokensOnSameCell(GameplayManager& aManager, const Player& aPlayer, int aTokenNum) {
  return TokenQueries::getTokensOnSameCell(aManager.View(), aPlayer, aTokenNum);
}

}  // namespace Kestrune::Ludo::Gameplay
