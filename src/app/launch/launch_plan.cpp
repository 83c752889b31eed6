/*
 * Decides whether a match can be connected and with which settings. A refused plan returns early,
 * so its remaining fields keep their defaults.
 */
#include "app/launch/launch_plan.h"

#include <algorithm>
#include <limits>

#include "app/launch/region.h"
#include "app/options/game_options_choices.h"

namespace app {

using Kestrune::Ludo::Gameplay::GameType;
using Kestrune::Ludo::Gameplay::MatchMode;

LaunchPlan PlanLaunch(const LaunchRequest& request, const Kestrune::Tumbleyard::GameConfig::RegionMap& regions) {
  LaunchPlan plan;
  const bool forCoins = request.mode == MatchMode::Online || request.mode == MatchMode::Private;
  // This comes before the range check, so an oversized bet the player cannot pay counts as missing
  // coins.
  if (forCoins && request.playerCoins < request.bet) {
    plan.outcome = LaunchPlan::Outcome::NotEnoughCoins;
    // Clamped to fit the field: 3000000000 becomes 2147483647.
    plan.bet = static_cast<std::int32_t>(std::min<std::int64_t>(request.bet, std::numeric_limits<std::int32_t>::max()));
    return plan;
  }
  const std::int64_t bet = forCoins ? request.bet : GameOptionsChoices::kOfflineStake;
  if (bet < 0 || bet > std::numeric_limits<std::int32_t>::max()) {
    plan.outcome = LaunchPlan::Outcome::BetOutOfRange;
    return plan;
  }
  plan.variation = request.variation == GameType::Unknown ? GameType::Classic : request.variation;
  const bool challenge = request.mode == MatchMode::Private && !request.friendToChallenge.empty();
  // Only offlinePlayers of exactly 4 without a challenged friend gives four seats; 3 gives two.
  plan.seats = challenge || request.offlinePlayers != 4 ? 2 : 4;
  plan.bet = static_cast<std::int32_t>(bet);
  plan.teamPlay = request.teamPlay;
  plan.isPrivate = request.mode != MatchMode::Online;
  plan.region = RegionForCountry(request.country, regions);
  return plan;
}

}  // namespace app
