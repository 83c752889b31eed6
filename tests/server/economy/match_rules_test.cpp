/*
 * Checks the arithmetic of a match on plain numbers: shares of the pot, experience by rank, the
 * level curve, rising prices and boosts. The functions are called without a room or an account.
 */
#include <gtest/gtest.h>

#include <array>

#include "server/economy/match_rules.h"

namespace {

using namespace server::economy;

TEST(MatchRules, RewardsShareThePotByRankAndSeats) {
  struct Case {
    std::int32_t rank, seats;
    std::int64_t bet, reward;
  };
  // With four seats the first rank gets three stakes and the second one: 99 + 33 is the whole pot
  // of 4 x 33. With two seats the winner takes both. Three seats or a rank of 0 pay nothing.
  const Case cases[] = {
      {1, 4, 100, 300}, {2, 4, 100, 100}, {3, 4, 100, 0}, {4, 4, 100, 0}, {1, 2, 250, 500},
      {2, 2, 250, 0},   {1, 3, 100, 0},   {0, 4, 100, 0}, {1, 4, 33, 99}, {2, 4, 33, 33},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RewardFor(c.rank, c.bet, c.seats), c.reward) << "rank " << c.rank << " of " << c.seats;
  }
}

TEST(MatchRules, RankExperienceFollowsTheSeatCount) {
  EXPECT_EQ((std::array{RankExperience(1, 4), RankExperience(2, 4), RankExperience(3, 4), RankExperience(4, 4)}),
            (std::array{50, 30, 20, 10}));
  EXPECT_EQ((std::array{RankExperience(1, 2), RankExperience(2, 2), RankExperience(3, 2)}), (std::array{50, 10, 0}));
  EXPECT_EQ(RankExperience(0, 4), 0);
}

TEST(MatchRules, LevelsLieOnTheCurve) {
  struct Case {
    std::int64_t total;
    Level level;
  };
  // Level n takes n x 100 points, so level 6 starts at 100 + 200 + 300 + 400 + 500 = 1500. Level
  // 20 starts at 19000, which leaves 900 of 19900. A negative total counts as 0.
  const Case cases[] = {
      {0, {1, 0, 100}},    {99, {1, 99, 100}},    {100, {2, 0, 200}},       {1499, {5, 499, 500}},
      {1500, {6, 0, 600}}, {4500, {10, 0, 1000}}, {19900, {20, 900, 2000}}, {-5, {1, 0, 100}},
  };
  for (const Case& c : cases) EXPECT_EQ(LevelFor(c.total), c.level) << c.total;
}

TEST(MatchRules, PricesRiseWithUseAndStayAtTheLast) {
  const std::array<std::int64_t, 3> prices = {5, 10, 25};
  EXPECT_EQ(PriceAfter(prices, 0), 5);
  EXPECT_EQ(PriceAfter(prices, 2), 25);
  // Past the end of the list the last price holds; an empty list gives 0.
  EXPECT_EQ(PriceAfter(prices, 9), 25);
  EXPECT_EQ(PriceAfter({}, 0), 0);
  EXPECT_EQ(Boosted(30, 100), 60);
  EXPECT_EQ(Boosted(30, 0), 30);
}

}  // namespace
