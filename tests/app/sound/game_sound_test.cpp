/*
 * Checks the layer that applies the player's settings before sounds reach the sound manager or a
 * buzz reaches the vibrator. With sounds off a length is still answered but nothing plays, and
 * with no manager the queries answer zero or false. Tests that need a manager must call
 * WithManager before they play.
 */
#include "app/sound/game_sound.h"

#include <gtest/gtest.h>

#include "app/support/sound_fixture.h"
#include "platform/device/vibrator.h"

namespace {

using app_testing::Clip;
using app_testing::FileEntry;
using app_testing::Segment;

class GameSoundTest : public app_testing::SoundTest {
 protected:
  void WithManager() { MakeManager({FileEntry(Clip("dice", 1.0), {Segment("dice-roll-v2", 0.0f, 0.8f)})}); }
  std::int64_t Buzzes() { return device.runtime().Local<platform::device::Vibrator>().Count(); }

  app::GameSettings settings;
  // Members are initialised in declaration order, so settings must stay above sound, which is
  // built from it. The tests change settings afterwards and expect this same object to follow.
  app::GameSound sound{settings};
};

TEST_F(GameSoundTest, PlaysWhileSoundsAreOn) {
  WithManager();
  sound.PlaySound("dice-roll-v2", false);
  EXPECT_TRUE(sound.IsSoundBeingPlayed("dice-roll-v2"));
  device.Step(0.3);
  // One frame of 0.3 s off the 0.8 s segment leaves 0.5 s.
  EXPECT_NEAR(sound.GetSoundDurationRemaning("dice-roll-v2"), 0.5f, 1e-4);
  sound.StopSound("dice-roll-v2");
  EXPECT_FALSE(sound.IsSoundBeingPlayed("dice-roll-v2"));
}

// Callers that wait for a sound's length wait as long with sounds off; only the playing is held back.
TEST_F(GameSoundTest, SoundsOffStillTellsLengths) {
  WithManager();
  settings.SettingsData().SetSounds(false);
  sound.PlaySound("dice-roll-v2", false);
  EXPECT_FLOAT_EQ(sound.GetSoundDuration("dice-roll-v2"), 0.8f);
  EXPECT_FLOAT_EQ(sound.GetSoundDurationRemaning("dice-roll-v2"), 0.0f);
  EXPECT_FALSE(sound.IsSoundBeingPlayed("dice-roll-v2"));
  EXPECT_TRUE(app::SoundManager::Instance()->SegmentsBeingPlayed().empty());
}

TEST_F(GameSoundTest, WithoutManagerEverythingAnswersNothing) {
  sound.PlaySound("dice-roll-v2", true);
  sound.StopSound("dice-roll-v2");
  EXPECT_FLOAT_EQ(sound.GetSoundDuration("dice-roll-v2"), 0.0f);
  EXPECT_FLOAT_EQ(sound.GetSoundDurationRemaning("dice-roll-v2"), 0.0f);
  EXPECT_FALSE(sound.IsSoundBeingPlayed("dice-roll-v2"));
}

TEST_F(GameSoundTest, VibratesOnlyWhenVibrationIsOn) {
  sound.Vibrate();
  EXPECT_EQ(Buzzes(), 1);
  settings.SettingsData().SetVibration(false);
  sound.Vibrate();
  // The count staying at 1 shows that the second call never reached the vibrator.
  EXPECT_EQ(Buzzes(), 1);
}

}  // namespace
