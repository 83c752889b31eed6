/*
 * Checks that a medal change is reported once, together with its analytics events, and that level
 * figures are derived from the backend's statistics. A level is recorded as the baseline first;
 * later checks compare against it.
 */
#include "app/profile/medals.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/profile/player_level.h"
#include "app/support/online_config.h"
#include "platform/analytics/design_events.h"
#include "support/stand_in/stand_in_world.h"

namespace {

class MedalsTest : public testing::Test {
 protected:
  MedalsTest() {
    EXPECT_TRUE(app_testing::LoadOnlineConfig(device));
    device.runtime().Local<platform::analytics::DesignEvents>().Initialize();
  }

  std::vector<nlohmann::json> Progressions() { return app_testing::AnalyticsRecords(device, "progression"); }

  testing_support::StandInWorld world;
  testing_support::OnlineDevice device{world};
  app::Medals medals{6};
};

TEST_F(MedalsTest, ANewMedalIsAnnouncedOnceWithItsProgression) {
  engine::Runtime::Scope scope(device.runtime());
  medals.recordMedalBeforeGame(4);
  EXPECT_FALSE(medals.checkForNewMedal(4).has_value());
  EXPECT_TRUE(Progressions().empty());

  // Going from level 4 to 5 moves the index from 0 to 1, so medal 0 is completed and then medal 1
  // is started, in that order.
  const auto change = medals.checkForNewMedal(5);
  ASSERT_TRUE(change.has_value());
  EXPECT_EQ(change->index, 1);
  EXPECT_EQ(change->level, 5);
  const auto events = Progressions();
  ASSERT_EQ(events.size(), 2U);
  EXPECT_EQ(events[0]["status"], "complete");
  EXPECT_EQ(events[0]["first"], "0");
  EXPECT_EQ(events[1]["status"], "start");
  EXPECT_EQ(events[1]["first"], "1");
  // The check above has itself moved the baseline, and level 9 still holds medal 1, so nothing is
  // announced again.
  EXPECT_FALSE(medals.checkForNewMedal(9).has_value());
}

TEST_F(MedalsTest, FallingToTheFirstMedalStartsItWithoutCompletingAnother) {
  engine::Runtime::Scope scope(device.runtime());
  medals.recordMedalBeforeGame(12);
  // A fall counts as a change too, but index 0 has no medal before it to complete, so only the
  // start is sent.
  const auto change = medals.checkForNewMedal(1);
  ASSERT_TRUE(change.has_value());
  EXPECT_EQ(change->index, 0);
  const auto events = Progressions();
  ASSERT_EQ(events.size(), 1U);
  EXPECT_EQ(events[0]["status"], "start");
}

TEST(LevelFigures, FollowWhatTheBackendHasComputed) {
  // Without any statistics a player is at level 1.
  EXPECT_EQ(app::LevelOf({}), 1);
  const app::LevelFigures full = app::LevelFiguresOf({{"level", 7}, {"xp_for_level", 350}, {"xp_for_level_max", 700}});
  EXPECT_EQ(full.level, 7);
  EXPECT_EQ(full.xp, 350);
  EXPECT_EQ(full.xpMax, 700);
  // 350 of 700 points is half the level.
  EXPECT_FLOAT_EQ(full.progress, 0.5f);
  EXPECT_TRUE(full.animatable);
  // Without a maximum the gained 40 serves as the maximum, the points read 0, and there is nothing
  // to animate.
  const app::LevelFigures gainedOnly = app::LevelFiguresOf({{"xp_for_level", 40}});
  EXPECT_EQ(gainedOnly.xp, 0);
  EXPECT_EQ(gainedOnly.xpMax, 40);
  EXPECT_FALSE(gainedOnly.animatable);
  // A span of zero must not be divided by; progress is then 0.
  const app::LevelFigures emptySpan = app::LevelFiguresOf({{"xp_for_level", 0}, {"xp_for_level_max", 0}});
  EXPECT_EQ(emptySpan.progress, 0.0f);
}

}  // namespace
