/*
 * Runs audio sources inside an engine runtime on a clock that moves only when a test steps it, so
 * positions are exact. A recording output writes down the calls that reach the sound device, and
 * tests compare that list with what the source itself reports. The same script is run with and
 * without an output, since timing must not depend on one. Further tests cover activation, seeking,
 * destruction and a minimised window.
 */
#include "engine/audio_source/audio_source.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_test_device.h"

namespace {

using engine::AudioSource;

// Writes down what the engine asks of the sound device.
class RecordingOutput final : public engine::AudioOutput {
 public:
  engine::VoiceId Play(const engine::PcmRef&, double offsetSeconds, bool loop, float volume) override {
    calls.push_back(fmt::format("play {} at {:.2f}{} volume {}", next, offsetSeconds, loop ? " looped" : "", volume));
    // Ids count up from 1, because 0 stands for a voice that could not be played.
    return next++;
  }
  void Stop(engine::VoiceId voice) override { calls.push_back(fmt::format("stop {}", voice)); }
  void SetVolume(engine::VoiceId voice, float volume) override {
    calls.push_back(fmt::format("volume {} {}", voice, volume));
  }
  void SetPaused(engine::VoiceId voice, bool paused) override {
    calls.push_back(fmt::format("{} {}", paused ? "pause" : "resume", voice));
  }
  std::vector<std::string> calls;
  engine::VoiceId next = 1;
};

// A device on a manual clock, with a sound device or without.
struct Device {
  explicit Device(std::shared_ptr<engine::AudioOutput> output, std::shared_ptr<engine::Display> display = nullptr) {
    engine::World world;
    // The clock is shared with the runtime, which lets Step move time after the world has been
    // handed over.
    world.clock = clock;
    world.audio = std::move(output);
    world.display = std::move(display);
    runtime = std::make_unique<engine::Runtime>(std::move(world));
    source = &runtime->CreateObject("speaker").AddComponent<AudioSource>();
  }
  void Step(double seconds) {
    // The clock moves first, so the frame that follows already sees the new time.
    clock->Advance(seconds);
    runtime->Frame();
  }
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  std::unique_ptr<engine::Runtime> runtime;
  AudioSource* source = nullptr;
};

engine::AudioClipRef Clip(double seconds) {
  auto pcm = std::make_shared<engine::PcmData>();
  pcm->sampleRate = 1000;
  // At 1000 Hz a sample lasts a millisecond. The content is silence, as only the length matters
  // here.
  pcm->samples.resize(static_cast<std::size_t>(seconds * 1000));
  return std::make_shared<engine::AudioClip>(engine::AudioClip{"beep", pcm});
}

// What a source reports, frame by frame, as a script of plays, stops and placements runs.
std::vector<std::string> Script(Device& device) {
  AudioSource& source = *device.source;
  std::vector<std::string> seen;
  auto note = [&] { seen.push_back(fmt::format("{} {:.2f}", source.IsPlaying(), source.Time())); };
  source.SetClip(Clip(1.0));
  // Set before playing, this is the offset at which the voice starts.
  source.SetTime(0.5);
  source.Play();
  // From 0.5, the fifth step reaches the clip's end at 1.0. The source then stops by itself and
  // reports time 0 from there on.
  for (int frame = 0; frame < 7; ++frame) {
    device.Step(0.1);
    note();
  }
  source.SetLoop(true);
  // Playing again after the end begins at 0, as the position was reset.
  source.Play();
  device.Step(0.7);
  note();
  // 0.7 + 0.7 is 1.4, which wraps to 0.4 in a clip of 1 s.
  device.Step(0.7);
  note();
  source.SetVolume(0.5f);
  source.Pause();
  // Paused time does not count: the source stays at 0.4 and reaches 0.5 only with the step after
  // it resumes.
  device.Step(0.3);
  note();
  source.Play();
  device.Step(0.1);
  note();
  source.Stop();
  note();
  return seen;
}

TEST(AudioSourceTest, TimingIsTheSameWithASoundDeviceAndWithout) {
  Device silent(nullptr);
  auto recorder = std::make_shared<RecordingOutput>();
  Device heard(recorder);
  const std::vector<std::string> expected = {
      "true 0.60",  "true 0.70",  "true 0.80",  "true 0.90",  // from the offset
      "false 0.00", "false 0.00", "false 0.00",               // ended by itself at the clip's end
      "true 0.70",  "true 0.40",                              // looping wraps
      "false 0.40", "true 0.50",  "false 0.00",               // paused, resumed, stopped
  };
  EXPECT_EQ(Script(silent), expected);
  EXPECT_EQ(Script(heard), expected);
  // The natural end still sends a stop, so the output can let go of the voice. Wrapping sends
  // nothing, because the voice was started as a loop.
  EXPECT_EQ(recorder->calls,
            (std::vector<std::string>{"play 1 at 0.50 volume 1", "stop 1", "play 2 at 0.00 looped volume 1",
                                      "volume 2 0.5", "pause 2", "resume 2", "stop 2"}));
}

TEST(AudioSourceTest, TimeScaleZeroDoesNotHoldSound) {
  Device device(nullptr);
  // Sound follows real time: with game time frozen, 0.3 s still pass, and the second step runs
  // beyond the 0.5 s clip.
  device.runtime->SetTimeScale(0);
  device.source->SetClip(Clip(0.5));
  device.source->Play();
  device.Step(0.3);
  EXPECT_NEAR(device.source->Time(), 0.3, 1e-9);
  device.Step(0.3);
  EXPECT_FALSE(device.source->IsPlaying());
}

TEST(AudioSourceTest, PlayOnAwakeStartsWithTheObjectAndDisablingStops) {
  auto recorder = std::make_shared<RecordingOutput>();
  Device device(recorder);
  engine::GameObject& object = device.runtime->CreateObject("music");
  // The object is inactive while the source is set up, so the clip and the loop flag are in place
  // when activation starts it.
  object.SetActive(false);
  auto& music = object.AddComponent<AudioSource>();
  music.SetClip(Clip(10));
  music.SetLoop(true);
  object.SetActive(true);
  EXPECT_TRUE(music.IsPlaying());
  device.Step(0.25);
  object.SetActive(false);
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"play 1 at 0.00 looped volume 1", "stop 1"}));
  device.source->Play();  // no clip: nothing to play
  EXPECT_FALSE(device.source->IsPlaying());
}

TEST(AudioSourceTest, MovingAPlayingSourceRestartsItsVoiceThere) {
  auto recorder = std::make_shared<RecordingOutput>();
  Device device(recorder);
  device.source->SetClip(Clip(2));
  device.source->Play();
  device.Step(0.5);
  // Moving a playing source replaces its voice: the old one is stopped and a new one starts at
  // 1.5, and the next step takes it to 1.75.
  device.source->SetTime(1.5);
  device.Step(0.25);
  EXPECT_NEAR(device.source->Time(), 1.75, 1e-9);
  device.runtime->Destroy(device.source->Owner());
  device.Step(0.1);
  EXPECT_EQ(recorder->calls,
            (std::vector<std::string>{"play 1 at 0.00 volume 1", "stop 1", "play 2 at 1.50 volume 1", "stop 2"}));
}

TEST(AudioSourceTest, AMinimisedWindowHoldsWhatPlaysAndResumesOnlyThat) {
  auto recorder = std::make_shared<RecordingOutput>();
  auto display = std::make_shared<ui_testing::RecordingDisplay>();
  Device device(recorder, display);
  AudioSource& music = *device.source;
  music.SetClip(Clip(10));
  music.SetLoop(true);
  music.Play();
  auto& held = device.runtime->CreateObject("held").AddComponent<AudioSource>();
  held.SetClip(Clip(10));
  held.Play();
  // Paused by its own call before the window changes, so restoring the window must not start it.
  held.Pause();
  device.Step(0.5);
  display->Queue(engine::WindowEvent{engine::WindowChange::Minimized});
  device.Step(1.0);  // the window goes in this frame, a second and a half in
  device.Step(3.0);
  EXPECT_TRUE(music.IsPaused());
  // 0.5 + 1.0 is counted, but the 3 s spent minimised are not.
  EXPECT_NEAR(music.Time(), 1.5, 1e-9);
  display->Queue(engine::WindowEvent{engine::WindowChange::Restored});
  device.Step(0.25);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_TRUE(held.IsPaused());
  // Voice 2 was paused by the test and voice 1 by the window, and only voice 1 is resumed.
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"play 1 at 0.00 looped volume 1", "play 2 at 0.00 volume 1",
                                                       "pause 2", "pause 1", "resume 1"}));
}

}  // namespace
