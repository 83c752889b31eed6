/*
 * Drives the background music singleton over the loaded sound layer and watches its audio source.
 * Switching pieces or starting again after a stop plays from time zero, while the source's loop
 * flag and volume stay as the scene set them.
 */
#include "app/sound/bg_music.h"

#include <gtest/gtest.h>

#include "app/support/sound_fixture.h"

namespace {

using app::BGMusic;

class BGMusicTest : public app_testing::SoundTest {
 protected:
  BGMusicTest() { LoadSoundLayer(); }
  engine::AudioSource& Source() { return *BGMusic::Instance().AudioSource(); }
};

TEST_F(BGMusicTest, SwitchesPiecesFromTheirStart) {
  BGMusic& music = BGMusic::Instance();
  EXPECT_FALSE(Source().IsPlaying());
  EXPECT_EQ(music.GetCurrentlyPlayingBGMusic(), "");

  music.PlayLobbyBGMusic();
  EXPECT_TRUE(Source().IsPlaying());
  EXPECT_EQ(music.GetCurrentlyPlayingBGMusic(), "sounds/music-lobby");
  device.Run(1.0);
  EXPECT_GT(Source().Time(), 0.9);

  music.PlayInGameBGMusic();
  EXPECT_EQ(music.GetCurrentlyPlayingBGMusic(), "sounds/music-match");
  // The lobby piece had already run for about a second, so zero here shows that a switch rewinds
  // instead of carrying the old position over.
  EXPECT_DOUBLE_EQ(Source().Time(), 0.0);
  device.Run(1.0);

  music.StopBGMusic();
  EXPECT_FALSE(Source().IsPlaying());
  music.PlayInGameBGMusic();
  EXPECT_TRUE(Source().IsPlaying());
  EXPECT_DOUBLE_EQ(Source().Time(), 0.0);
}

TEST_F(BGMusicTest, LeavesTheScenesLoopAndVolume) {
  BGMusic& music = BGMusic::Instance();
  music.PlayLobbyBGMusic();
  music.PlayInGameBGMusic();
  EXPECT_TRUE(Source().Loop());
  EXPECT_FLOAT_EQ(Source().Volume(), 0.6f);
}

}  // namespace
