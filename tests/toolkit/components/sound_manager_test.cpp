/*
 * Checks music, effects and their stored settings. SoundManager is reached through static calls,
 * keeps its switches, volumes and current track in the preferences, and plays through two named
 * source objects in the scene. The tests therefore change preferences directly, run silent clips
 * past their length on simulated time, and read the outcome from the manager, the preferences or
 * the source objects.
 */
#include "toolkit/components/sound_manager.h"

#include <gtest/gtest.h>

#include "engine/prefs/preferences.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "toolkit/corbel.h"
#include "toolkit/toolkit_device.h"

namespace {

using CorbelEngine::SoundManager;

// A silent clip of that length, at a low rate to keep it small.
engine::AudioClipRef Clip(const std::string& name, double seconds) {
  auto pcm = std::make_shared<engine::PcmData>();
  pcm->sampleRate = 100;
  // The length follows from the number of samples over the rate: a 2 second clip has 200 samples
  // at 100 per second.
  pcm->samples.assign(static_cast<std::size_t>(seconds * 100), 0.0f);
  return std::make_shared<engine::AudioClip>(engine::AudioClip{name, pcm});
}

class SoundManagerTest : public testing::Test {
 protected:
  engine::Preferences& Prefs() { return device.runtime().Local<engine::Preferences>(); }
  void AddTracks(int count) {
    // The number in each name equals the track's place in the playlist, so a name shows which
    // index was played. Each track lasts 2 seconds.
    for (int i = 0; i < count; ++i) SoundManager::AddMusic(Clip("track" + std::to_string(i), 2));
  }
  toolkit_testing::ToolkitDevice device;
};

TEST_F(SoundManagerTest, DefaultsWithNothingStored) {
  EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), 0.5f);
  EXPECT_FLOAT_EQ(SoundManager::EffectVolume(), 0.5f);
  EXPECT_EQ(SoundManager::MusicCount(), 0);
  SoundManager::PlayMusic();  // no playlist: music is off
  EXPECT_FALSE(SoundManager::IsPlayingMusic());
  // The sources exist even though nothing was played.
  ASSERT_NE(device.runtime().FindObject("Music Audio Source"), nullptr);
  ASSERT_NE(device.runtime().FindObject("Effect Audio Source"), nullptr);
}

TEST_F(SoundManagerTest, LoopModePlaysTheChosenTrackOrTheFirst) {
  AddTracks(3);
  SoundManager::PlayMusic(2);
  EXPECT_EQ(SoundManager::CurrentMusic()->name, "track2");
  EXPECT_EQ(Prefs().GetInt(SoundManager::CurrentMusicPref), 2);
  // Five seconds is well past the 2 second track, so it must have started over to be still
  // playing.
  device.Run(5, 0.5);
  EXPECT_TRUE(SoundManager::IsPlayingMusic());  // it loops

  // 7 is out of range for three tracks. A stored index that no longer fits the playlist falls back
  // to the first track.
  Prefs().SetInt(SoundManager::CurrentMusicPref, 7);
  SoundManager::PlayMusic();
  EXPECT_EQ(SoundManager::CurrentMusic()->name, "track0");
}

TEST_F(SoundManagerTest, PlaylistModePlaysInOrderAndTheSwitchStopsIt) {
  // Looping is on by default, as the test above relies on, so playlist mode has to be chosen.
  SoundManager::SetLoop(false);
  AddTracks(2);
  engine::Runtime& runtime = device.runtime();
  auto& musicToggle = runtime.CreateObject("music").AddComponent<engine::ui::Toggle>();
  auto& musicSlider = runtime.CreateObject("musicVolume").AddComponent<engine::ui::Slider>();
  auto& effectToggle = runtime.CreateObject("effects").AddComponent<engine::ui::Toggle>();
  auto& effectSlider = runtime.CreateObject("effectVolume").AddComponent<engine::ui::Slider>();
  SoundManager::AddListeners(musicToggle, musicSlider, effectToggle, effectSlider);
  // AddListeners also sets the widgets from the current settings, here music on and a volume of
  // 0.5.
  EXPECT_TRUE(musicToggle.IsOn());
  EXPECT_FLOAT_EQ(musicSlider.Value(), 0.5f);

  SoundManager::PlayMusic();
  EXPECT_EQ(SoundManager::CurrentMusic()->name, "track0");
  // 2.2 seconds takes playback just past the end of the first 2 second track.
  device.Run(2.2, 0.1);
  EXPECT_EQ(SoundManager::CurrentMusic()->name, "track1");
  musicToggle.SetIsOn(false);
  EXPECT_FALSE(SoundManager::IsPlayingMusic());
  EXPECT_EQ(Prefs().GetInt(SoundManager::MusicOnPref), 0);
  device.Run(2.2, 0.1);
  // With two tracks the valid indexes are 0 and 1, so the stored value can equal the count. Code
  // that reads this preference must not index the playlist with it unchecked.
  EXPECT_EQ(Prefs().GetInt(SoundManager::CurrentMusicPref), 2);  // the next track; it wraps when played

  effectSlider.SetValue(0.3f);
  EXPECT_FLOAT_EQ(SoundManager::EffectVolume(), 0.3f);
}

TEST_F(SoundManagerTest, EffectsFollowTheirSwitchAndOverlap) {
  // The switch is changed in the preferences alone and PlayEffect obeys it on the next call, so
  // the manager keeps no stale copy of it.
  Prefs().SetInt(SoundManager::EffectOnPref, 0);
  SoundManager::PlayEffect(Clip("pop", 1));
  EXPECT_FALSE(SoundManager::IsPlayingEffect());
  Prefs().SetInt(SoundManager::EffectOnPref, 1);
  SoundManager::PlayEffect(Clip("pop", 1));
  SoundManager::PlayEffect(Clip("ding", 3));
  // After 1.5 seconds the 1 second clip is over and the 3 second one is not; after 3.5 seconds
  // both are.
  device.Run(1.5, 0.1);
  EXPECT_TRUE(SoundManager::IsPlayingEffect());  // the second still sounds beside the first
  device.Run(2, 0.1);
  EXPECT_FALSE(SoundManager::IsPlayingEffect());
}

TEST_F(SoundManagerTest, AVolumeSetWhileTheSourcesAreGoneReachesTheNextOnes) {
  device.runtime().Local<engine::SceneLibrary>().Register("Next", [](engine::Runtime&) {});
  // The manager has to exist before the load, so that the scene change happens to a running
  // manager.
  SoundManager::Instance();
  CorbelEngine::Corbel::LoadLevelAfterDelay("Next", 0);
  device.Step(0.1);
  EXPECT_EQ(device.runtime().FindObject("Music Audio Source"), nullptr);
  // There is no source to apply the volume to at this point. It has to be kept, and the source
  // that PlayMusic creates must start with it.
  SoundManager::SetMusicVolume(0.2f);
  AddTracks(1);
  SoundManager::PlayMusic();
  engine::GameObject* source = device.runtime().FindObject("Music Audio Source");
  ASSERT_NE(source, nullptr);
  EXPECT_FLOAT_EQ(source->GetComponent<engine::AudioSource>()->Volume(), 0.2f);
}

TEST_F(SoundManagerTest, QuittingPutsTheSwitchesAndVolumesBack) {
  Prefs().SetInt(SoundManager::MusicOnPref, 0);
  SoundManager::SetEffectVolume(0.9f);
  Prefs().SetInt(SoundManager::CurrentMusicPref, 2);
  SoundManager::Instance();
  device.runtime().RequestQuit();
  // Quitting resets the switch and the volume within the call, with no frame needed, but leaves
  // the chosen track as stored.
  EXPECT_EQ(Prefs().GetInt(SoundManager::MusicOnPref), 1);
  EXPECT_FLOAT_EQ(SoundManager::EffectVolume(), 0.5f);
  EXPECT_EQ(Prefs().GetInt(SoundManager::CurrentMusicPref), 2);
}

}  // namespace
