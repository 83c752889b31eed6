/*
 * Checks two pure rules against tables of cases: how total experience becomes a level with its
 * progress, and how a level becomes a medal index.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "app/profile/level_curve.h"
#include "app/profile/medal_rule.h"

namespace {

struct CurveCase {
  double totalXP;
  double level;
  double xpForLevel;
  double xpForLevelMax;
};

TEST(LevelCurve, PlacesTotalsOnTheirLevel) {
  // Level n spans 100 * n points, so level 6 starts at 100 + 200 + 300 + 400 + 500 = 1500. Level
  // 20 starts at 19000, which puts 19900 at 900 of 2000.
  const CurveCase cases[] = {
      {0, 1, 0, 100},      {99, 1, 99, 100},  {100, 2, 0, 200},    {299, 2, 199, 200},     {300, 3, 0, 300},
      {1499, 5, 499, 500}, {1500, 6, 0, 600}, {4500, 10, 0, 1000}, {19900, 20, 900, 2000},
  };
  for (const CurveCase& c : cases) {
    const app::LevelStanding standing = app::calculatePlayerStats(c.totalXP);
    EXPECT_EQ(standing.level, c.level) << c.totalXP;
    EXPECT_EQ(standing.xp_for_level, c.xpForLevel) << c.totalXP;
    EXPECT_EQ(standing.xp_for_level_max, c.xpForLevelMax) << c.totalXP;
  }
}

struct MedalCase {
  int level;
  int medalCount;
  int medal;
};

TEST(MedalRule, AThresholdLevelAlreadyHoldsTheNextMedal) {
  const std::vector<std::int32_t> thresholds{5, 10, 20};
  const MedalCase cases[] = {
      {1, 4, 0},
      {4, 4, 0},
      {5, 4, 1},
      {9, 4, 1},
      {10, 4, 2},
      {19, 4, 2},
      {20, 4, 3},
      {99, 4, 3},
      // More assets than thresholds: past the last threshold is the last asset.
      {20, 6, 5},
      // Fewer assets than thresholds: the index is capped.
      {12, 2, 1},
  };
  for (const MedalCase& c : cases) {
    EXPECT_EQ(app::getMedalIndex(c.level, thresholds, c.medalCount), c.medal) << c.level << " of " << c.medalCount;
  }
}

TEST(MedalRule, NoThresholdsGiveTheLastMedal) {
  // With no thresholds even level 1 is past the last one, so four medals give index 3. With no
  // medals the index is 0, not -1.
  EXPECT_EQ(app::getMedalIndex(1, {}, 4), 3);
  EXPECT_EQ(app::getMedalIndex(1, {}, 0), 0);
}

}  // namespace
