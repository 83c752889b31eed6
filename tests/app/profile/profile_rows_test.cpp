/*
 * Checks how a player's facts become the rows, the win rate text and the level panel of a profile.
 * The tests build their facts in place, without a device or runtime, and compare title keys, value
 * texts and delays. Titles are compared as a whole ordered list, so a row that is added or moved
 * fails a test even when its value is right.
 */
#include "app/profile/profile_rows.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using app::ProfileFacts;
using app::ProfileRow;

std::vector<std::string> Titles(const std::vector<ProfileRow>& rows) {
  std::vector<std::string> titles;
  titles.reserve(rows.size());
  for (const auto& row : rows) titles.emplace_back(row.titleKey);
  return titles;
}

TEST(ProfileRows, WinRateHasTwoDecimalsWithoutALeadingZeroAndADashForNothing) {
  struct Case {
    int won, played;
    std::string text;
  };
  // Zero wins give the dash even after 12 games, while 1 of 200 is half a percent and prints as
  // .50%.
  for (const Case& c :
       std::vector<Case>{{0, 0, "-"}, {0, 12, "-"}, {1, 3, "33.33%"}, {1, 200, ".50%"}, {5, 5, "100.00%"}}) {
    EXPECT_EQ(app::WinRateText(c.won, c.played), c.text) << c.won << "/" << c.played;
  }
}

TEST(ProfileRows, OwnProfileAddsIdAndBalancesAndOnlyTheIdCopies) {
  ProfileFacts own{true, "A1B2", 15000, 12, {}};
  const auto rows = app::OwnProfileRows(own);
  // Stops on a wrong row count, because the lines below index up to rows[2].
  ASSERT_EQ(Titles(rows), (std::vector<std::string>{"stat_player_id", "stat_gold", "stat_gem"}));
  EXPECT_TRUE(rows[0].copyOnClick);
  EXPECT_EQ(rows[0].value, "A1B2");
  EXPECT_FALSE(rows[1].copyOnClick);
  EXPECT_EQ(rows[1].value, "15K");
  EXPECT_EQ(rows[2].value, "12");
  EXPECT_TRUE(app::OwnProfileRows(ProfileFacts{false, "A1B2", 15000, 12, {}}).empty());
}

TEST(ProfileRows, StatisticsSumBothSeatCountsAndShowTeamAndStreakOnlyWhenKept) {
  ProfileFacts other{false, "", 0, 0, {{"games_played_2p", 2}, {"games_played_4p", 1}, {"games_won_4p", 1}}};
  auto rows = app::StatisticRows(other);
  EXPECT_EQ(Titles(rows), (std::vector<std::string>{"stat_total_earn", "stat_games_played", "stat_games_won",
                                                    "stat_win_rate", "stat_2_player_win", "stat_4_player_win"}));
  // 2 + 1 games played and 1 won, the absent two-player wins counting as zero, so the rate is 1/3.
  EXPECT_EQ(rows[1].value, "3");
  EXPECT_EQ(rows[2].value, "1");
  EXPECT_EQ(rows[3].value, "33.33%");
  EXPECT_FLOAT_EQ(rows[0].delay, 0.3f);

  other.localPlayer = true;
  other.stats["win_streak"] = 4;
  rows = app::StatisticRows(other);
  ASSERT_EQ(rows.back().titleKey, "stat_win_streak");
  EXPECT_EQ(rows.back().value, "4");
  EXPECT_FLOAT_EQ(rows.front().delay, 0.4f);
  // Without a team row the streak follows the last row shown.
  EXPECT_FLOAT_EQ(rows.back().delay, rows[rows.size() - 2].delay + 0.05f);
}

TEST(ProfileRows, LevelPanelReadsWhatTheBackendKeeps) {
  EXPECT_EQ(app::LevelPanelOf({}).text, "0/0");
  // A value without a maximum shows as the bare number with a fraction of 0.
  EXPECT_EQ(app::LevelPanelOf({{"xp_for_level", 40}}).text, "40");
  EXPECT_FLOAT_EQ(app::LevelPanelOf({{"xp_for_level", 40}}).fraction, 0);
  const auto panel = app::LevelPanelOf({{"xp_for_level", 50}, {"xp_for_level_max", 200}});
  EXPECT_EQ(panel.text, "50/200");
  EXPECT_FLOAT_EQ(panel.fraction, 0.25f);
}

}  // namespace
