/*
 * Feeds launch requests to the planner and checks the plan it returns: whether to connect, the
 * stake, privacy, seats, region and variation. The planner gets plain values, so no device or
 * scene is set up.
 */
#include "app/launch/launch_plan.h"

#include <gtest/gtest.h>

namespace {

using app::LaunchPlan;
using app::LaunchRequest;
using Kestrune::Ludo::Gameplay::GameType;
using Kestrune::Ludo::Gameplay::MatchMode;

const Kestrune::Tumbleyard::GameConfig::RegionMap kRegions{{"in", {"in"}}};

TEST(LaunchPlan, OnlyTablesForCoinsAskForThem) {
  struct Case {
    MatchMode mode;
    std::int64_t coins;
    LaunchPlan::Outcome outcome;
    std::int32_t bet;
    bool isPrivate;
  };
  // The request asks for 500 in every row: 499 coins fall short and exactly 500 suffice, while
  // local and computer tables take 15 even with no coins. In refused rows the last two columns are
  // not checked.
  const Case cases[] = {
      {MatchMode::Online, 499, LaunchPlan::Outcome::NotEnoughCoins, 0, false},
      {MatchMode::Online, 500, LaunchPlan::Outcome::Connect, 500, false},
      {MatchMode::Private, 100, LaunchPlan::Outcome::NotEnoughCoins, 0, false},
      {MatchMode::Private, 900, LaunchPlan::Outcome::Connect, 500, true},
      {MatchMode::Local, 0, LaunchPlan::Outcome::Connect, 15, true},
      {MatchMode::Computer, 0, LaunchPlan::Outcome::Connect, 15, true},
  };
  for (const Case& c : cases) {
    LaunchRequest request;
    request.mode = c.mode;
    request.bet = 500;
    request.playerCoins = c.coins;
    // The country is upper case and the map's key lower case; the plan must still find the region.
    request.country = "IN";
    const LaunchPlan plan = app::PlanLaunch(request, kRegions);
    EXPECT_EQ(plan.outcome, c.outcome) << static_cast<int>(c.mode);
    if (plan.outcome != LaunchPlan::Outcome::Connect) continue;
    EXPECT_EQ(plan.bet, c.bet);
    EXPECT_EQ(plan.isPrivate, c.isPrivate);
    EXPECT_EQ(plan.region, "in");
  }
}

TEST(LaunchPlan, AChallengedFriendMakesATableOfTwo) {
  LaunchRequest request;
  request.mode = MatchMode::Private;
  request.offlinePlayers = 4;
  request.bet = 10;
  request.playerCoins = 10;
  EXPECT_EQ(app::PlanLaunch(request, {}).seats, 4);
  request.friendToChallenge = "friend-1";
  EXPECT_EQ(app::PlanLaunch(request, {}).seats, 2);
  // With an empty region map and no country set, the region is "eu".
  EXPECT_EQ(app::PlanLaunch(request, {}).region, "eu");
}

TEST(LaunchPlan, AStakeBeyondWhatTheRoomCarriesIsRefused) {
  LaunchRequest request;
  request.bet = std::int64_t{1} << 40;
  // Twice the stake, so that a lack of coins cannot be the reason for the refusal; 2^40 does not
  // fit in 32 bits.
  request.playerCoins = std::int64_t{1} << 41;
  EXPECT_EQ(app::PlanLaunch(request, {}).outcome, LaunchPlan::Outcome::BetOutOfRange);
  request.variation = GameType::Unknown;
  request.bet = 10;
  EXPECT_EQ(app::PlanLaunch(request, {}).variation, GameType::Classic);
}

}  // namespace
