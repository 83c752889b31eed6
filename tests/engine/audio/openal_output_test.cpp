/*
 * Plays sounds through a real OpenAL output on the null device, which runs in real time without
 * hardware. Each test opens its own output, starts voices from whole or streamed tones and follows
 * them by status and by the number still active. Because time really passes, offsets are checked
 * against ranges and endings are polled for. Other tests cover voice limits, the sharing and
 * freeing of buffers, and the thread that feeds streams.
 */
#include "engine/audio/openal_output.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "engine/audio/audio_encode.h"

namespace engine::audio {
namespace {

PcmRef Tone(int channels, double seconds, int sampleRate = 8000) {
  auto pcm = std::make_shared<PcmData>();
  pcm->channels = channels;
  pcm->sampleRate = sampleRate;
  // Seconds become whole frames before the channel count is applied, so the buffer never ends in a
  // partial frame: 0.5 s of four channels at 8000 Hz is 4000 frames, 16000 samples.
  pcm->samples.assign(static_cast<std::size_t>(seconds * sampleRate) * static_cast<std::size_t>(channels), 0.25f);
  return pcm;
}

// The same tone kept encoded, as long music is, so that the output streams it.
PcmRef StreamedTone(int channels, double seconds, int sampleRate = 8000) {
  const PcmRef whole = Tone(channels, seconds, sampleRate);
  auto pcm = std::make_shared<PcmData>();
  pcm->channels = channels;
  pcm->sampleRate = sampleRate;
  pcm->encoded = std::make_shared<const std::string>(EncodeWav(*whole));
  // The samples stay empty, so the frame count has to be given beside the encoded bytes for the
  // length to be known.
  pcm->encodedFrames = whole->Frames();
  return pcm;
}

using MakeSound = PcmRef (*)(int channels, double seconds, int sampleRate);
struct Kind {
  const char* name;
  MakeSound make;
};
// Calls through a function pointer cannot use default arguments, so tests that go through this
// table pass the sample rate themselves.
constexpr Kind kKinds[] = {{"whole", &Tone}, {"streamed", &StreamedTone}};

class OpenAlOutputTest : public testing::Test {
 protected:
  // Runs once before the first test of the suite, ahead of any output being opened.
  static void SetUpTestSuite() { setenv("ALSOFT_DRIVERS", "null", 1); }

  void SetUp() override {
    OpenedOutput opened = OpenAlOutput::Open();
    ASSERT_TRUE(opened.output) << opened.error;
    output_ = std::move(opened.output);
  }

  // The null device mixes in real time, so a voice near its end finishes within milliseconds.
  bool AwaitActiveVoices(std::size_t count) {
    // The limit turns a voice that never ends into a failed test, not a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (output_->ActiveVoices() != count) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

  // These bodies are separate functions so that a failed ASSERT leaves only the current kind of
  // sound, and the calling loop goes on to the next.
  void PlaysFromTheOffsetAndStops(const PcmRef& pcm);
  void PauseHoldsTheVoiceAndResumeContinues(const PcmRef& pcm);

  std::unique_ptr<OpenAlOutput> output_;
};

TEST_F(OpenAlOutputTest, PlaysFromTheOffsetAndStops) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    PlaysFromTheOffsetAndStops(kind.make(1, 10.0, 8000));
  }
}

void OpenAlOutputTest::PlaysFromTheOffsetAndStops(const PcmRef& pcm) {
  const VoiceId voice = output_->Play(pcm, 4.0, false, 0.5f);
  ASSERT_NE(voice, 0u);
  EXPECT_EQ(output_->ActiveVoices(), 1u);
  const auto status = output_->Status(voice);
  ASSERT_TRUE(status);
  // The voice moves on between the two calls, so the offset may be a little past 4.0; the
  // one-second range allows for a slow machine.
  EXPECT_GE(status->offsetSeconds, 4.0);
  EXPECT_LT(status->offsetSeconds, 5.0);
  EXPECT_FALSE(status->looping);
  EXPECT_FLOAT_EQ(status->volume, 0.5f);

  output_->Stop(voice);
  // Stopping counts at once, with no waiting, and the voice's id no longer has a status.
  EXPECT_EQ(output_->ActiveVoices(), 0u);
  EXPECT_FALSE(output_->Status(voice));
}

TEST_F(OpenAlOutputTest, LoopedSoundWrapsItsOffsetAndKeepsPlaying) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    const PcmRef pcm = kind.make(2, 1.0, 8000);
    // An offset beyond the end is wrapped for a loop: 7.25 s into a 1 s sound starts at 0.25.
    const VoiceId voice = output_->Play(pcm, 7.25, true, 1.0f);
    ASSERT_NE(voice, 0u);
    const auto status = output_->Status(voice);
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->looping);
    EXPECT_GE(status->offsetSeconds, 0.25);
    EXPECT_LT(status->offsetSeconds, 0.75);
    output_->Stop(voice);
  }
}

TEST_F(OpenAlOutputTest, FinishedVoicesAreReclaimedAndLoopsAreNot) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    const PcmRef pcm = kind.make(1, 1.0, 8000);
    // Starting at 0.98 of 1 s leaves 20 ms. The first voice soon runs out, while the second passes
    // its loop point and must survive.
    const VoiceId ending = output_->Play(pcm, 0.98, false, 1.0f);
    const VoiceId looping = output_->Play(pcm, 0.98, true, 1.0f);
    ASSERT_NE(ending, 0u);
    ASSERT_NE(looping, 0u);
    ASSERT_TRUE(AwaitActiveVoices(1));
    EXPECT_FALSE(output_->Status(ending));
    EXPECT_TRUE(output_->Status(looping));
    output_->Stop(looping);
  }
}

TEST_F(OpenAlOutputTest, PauseHoldsTheVoiceAndResumeContinues) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    PauseHoldsTheVoiceAndResumeContinues(kind.make(1, 1.0, 8000));
  }
}

void OpenAlOutputTest::PauseHoldsTheVoiceAndResumeContinues(const PcmRef& pcm) {
  const VoiceId voice = output_->Play(pcm, 0.98, false, 1.0f);
  output_->SetPaused(voice, true);
  // Five times the 20 ms that are left, so a voice that was not really held would have finished by
  // now.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_TRUE(output_->Status(voice));
  EXPECT_TRUE(output_->Status(voice)->paused);

  output_->SetVolume(voice, 0.2f);
  EXPECT_FLOAT_EQ(output_->Status(voice)->volume, 0.2f);
  output_->SetPaused(voice, false);
  EXPECT_FALSE(output_->Status(voice) && output_->Status(voice)->paused);
  // Once resumed, the voice plays its last 20 ms and is reclaimed without a call to Stop.
  EXPECT_TRUE(AwaitActiveVoices(0));
}

TEST_F(OpenAlOutputTest, ASoundAfterSilenceStillPlaysToItsEnd) {
  const PcmRef pcm = Tone(1, 1.0);
  output_->Stop(output_->Play(pcm, 0.0, true, 1.0f));  // nothing plays: the device rests
  ASSERT_NE(output_->Play(pcm, 0.98, false, 1.0f), 0u);
  EXPECT_TRUE(AwaitActiveVoices(0));
}

TEST_F(OpenAlOutputTest, RefusesWhatCannotPlayAndRunsOutOfVoicesGracefully) {
  const PcmRef pcm = Tone(1, 1.0);
  // Voice id 0 means refusal: here for a missing sound, one without samples, and an offset beyond
  // the end of a sound that does not loop.
  EXPECT_EQ(output_->Play(nullptr, 0.0, false, 1.0f), 0u);
  EXPECT_EQ(output_->Play(std::make_shared<PcmData>(), 0.0, false, 1.0f), 0u);
  EXPECT_EQ(output_->Play(pcm, 1.5, false, 1.0f), 0u);
  // The voices loop so that none finishes and frees its place while the rest are being started.
  for (std::size_t i = 0; i < OpenAlOutput::kMaxVoices; ++i) ASSERT_NE(output_->Play(pcm, 0.0, true, 1.0f), 0u) << i;
  EXPECT_EQ(output_->Play(pcm, 0.0, true, 1.0f), 0u);
  // Stopping an id that was never handed out must leave the other voices alone.
  output_->Stop(42424242);
  EXPECT_EQ(output_->ActiveVoices(), OpenAlOutput::kMaxVoices);
}

TEST_F(OpenAlOutputTest, OneBufferPerSoundFreedWhenTheSoundIsGone) {
  PcmRef first = Tone(1, 1.0);
  const PcmRef second = Tone(4, 0.5);
  const VoiceId a = output_->Play(first, 0.0, true, 1.0f);
  const VoiceId b = output_->Play(first, 0.5, true, 1.0f);
  // Two voices of the first sound share one buffer and this one needs another, so two are cached.
  // Its id is not kept, as it plays on until the output goes, which accounts for the one left at
  // the end.
  output_->Play(second, 0.0, true, 1.0f);
  EXPECT_EQ(output_->CachedSounds(), 2u);

  // A playing voice keeps its sound; only once it stops can the buffer go.
  first.reset();
  EXPECT_EQ(output_->CachedSounds(), 2u);
  output_->Stop(a);
  EXPECT_EQ(output_->CachedSounds(), 2u);
  output_->Stop(b);
  EXPECT_EQ(output_->CachedSounds(), 1u);
}

TEST_F(OpenAlOutputTest, OutputsInOneProcessKeepTheirOwnVoices) {
  OpenedOutput other = OpenAlOutput::Open();
  ASSERT_TRUE(other.output) << other.error;
  const PcmRef pcm = Tone(1, 1.0);
  const VoiceId mine = output_->Play(pcm, 0.0, true, 1.0f);
  const VoiceId theirs = other.output->Play(pcm, 0.5, true, 0.3f);
  EXPECT_EQ(output_->ActiveVoices(), 1u);
  EXPECT_EQ(other.output->ActiveVoices(), 1u);
  EXPECT_FLOAT_EQ(other.output->Status(theirs)->volume, 0.3f);

  // Closing one output must not stop the other's voices or change their volume, even though both
  // live in one process.
  other.output.reset();
  ASSERT_TRUE(output_->Status(mine));
  EXPECT_FLOAT_EQ(output_->Status(mine)->volume, 1.0f);
  output_->Stop(mine);
  EXPECT_EQ(output_->ActiveVoices(), 0u);
}

// At 48 kHz the stream's ring holds 0.68 s, so a voice that is still going well past that without any
// call of ours was fed from the output's own thread.
TEST_F(OpenAlOutputTest, AStreamIsFedWhileNobodyCallsAndEndsAtItsEnd) {
  const PcmRef pcm = StreamedTone(2, 2.0, 48000);
  const VoiceId voice = output_->Play(pcm, 0.0, false, 1.0f);
  ASSERT_NE(voice, 0u);
  // The cache counts sounds uploaded whole; a streamed sound does not enter it.
  EXPECT_EQ(output_->CachedSounds(), 0u);
  // Nearly twice what the ring holds, yet short of the 2 s end, so the voice should still be
  // active.
  std::this_thread::sleep_for(std::chrono::milliseconds(1300));
  const auto status = output_->Status(voice);
  ASSERT_TRUE(status);
  EXPECT_GE(status->offsetSeconds, 1.0);
  EXPECT_TRUE(AwaitActiveVoices(0));
}

TEST_F(OpenAlOutputTest, UnknownDeviceGivesAReason) {
  const OpenedOutput opened = OpenAlOutput::Open("no such sound device");
  EXPECT_FALSE(opened.output);
  // The message must name the requested device, so that a mistyped name can be recognised.
  EXPECT_NE(opened.error.find("no such sound device"), std::string::npos) << opened.error;
}

}  // namespace
}  // namespace engine::audio
