/*
 * Checks where playback begins for a requested offset, and that an output without a device follows
 * the same rules. An empty result means there is nothing to play, which the silent output reports
 * as voice 0.
 */
#include "engine/audio/start_offset.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/audio/silent_output.h"

namespace engine::audio {
namespace {

// Two seconds of mono at 100 Hz: offsets are easy to read.
PcmRef TwoSeconds() {
  auto pcm = std::make_shared<PcmData>();
  pcm->sampleRate = 100;
  pcm->samples.assign(200, 0.25f);
  return pcm;
}

TEST(StartOffsetTest, WrapsLoopsAndRefusesWhatIsOver) {
  const PcmRef pcm = TwoSeconds();
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  struct Case {
    double offset;
    bool loop;
    std::optional<double> start;
  };
  // In this sound of 2 s, a looped 7.5 leaves 1.5 after three passes. Negative offsets become 0
  // and do not wrap backwards. An offset of exactly 2.0 is already over unless looped, and
  // infinity has no place in a loop.
  const Case cases[] = {
      {0.0, false, 0.0}, {1.5, false, 1.5}, {-3.0, false, 0.0}, {2.0, false, std::nullopt},
      {7.5, true, 1.5},  {4.0, true, 0.0},  {-1.0, true, 0.0},  {kInfinity, true, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto start = StartOffset(pcm.get(), c.offset, c.loop);
    ASSERT_EQ(start.has_value(), c.start.has_value()) << c.offset << (c.loop ? " looped" : "");
    if (start) {
      EXPECT_DOUBLE_EQ(*start, *c.start) << c.offset;
    }
  }
}

TEST(StartOffsetTest, NothingToPlayInEmptyOrMissingSound) {
  EXPECT_FALSE(StartOffset(nullptr, 0.0, false));
  PcmData empty;
  EXPECT_FALSE(StartOffset(&empty, 0.0, true));
  PcmData noChannels;
  noChannels.channels = 0;
  noChannels.samples.assign(10, 0.0f);
  EXPECT_FALSE(StartOffset(&noChannels, 0.0, false));
  // One sample shared by two channels makes no whole frame, so this counts as empty.
  PcmData lessThanAFrame;
  lessThanAFrame.channels = 2;
  lessThanAFrame.samples.assign(1, 0.5f);
  EXPECT_FALSE(StartOffset(&lessThanAFrame, 0.0, true));
}

TEST(SilentOutputTest, HandsOutDistinctVoicesForWhatADeviceWouldPlay) {
  SilentOutput output;
  const PcmRef pcm = TwoSeconds();
  const VoiceId first = output.Play(pcm, 0.0, false, 1.0f);
  const VoiceId second = output.Play(pcm, 5.0, true, 0.5f);
  EXPECT_NE(first, 0u);
  EXPECT_NE(second, 0u);
  EXPECT_NE(first, second);
  output.SetPaused(first, true);
  output.SetVolume(first, 0.1f);
  output.Stop(first);
  // 3.0 is beyond the end without a loop, whereas 5.0 above was accepted because it loops.
  EXPECT_EQ(output.Play(pcm, 3.0, false, 1.0f), 0u);
  EXPECT_EQ(output.Play(nullptr, 0.0, false, 1.0f), 0u);
}

}  // namespace
}  // namespace engine::audio
