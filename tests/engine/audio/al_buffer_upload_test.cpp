/*
 * Checks how decoded samples become an OpenAL buffer. A context on the null device is opened and
 * made current first, since the buffer calls act on the current context. Each case then uploads
 * constant samples and asks OpenAL what it stored.
 */
#include "engine/audio/al_buffer_upload.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/audio/al_context.h"

namespace engine::audio {
namespace {

TEST(AlBufferUploadTest, PicksTheLayoutTheDeviceCanPlay) {
  // OpenAL Soft reads this variable when it picks a driver, so it is set before the context opens.
  setenv("ALSOFT_DRIVERS", "null", 1);
  std::string reason;
  const auto context = AlContext::Open({}, reason);
  ASSERT_TRUE(context) << reason;
  const AlContext::Current current(*context);
  ASSERT_TRUE(context->HasFloatSamples());

  struct Case {
    int channels;
    bool floatSamples;
    ALint playedChannels;
    ALint bits;
  };
  // One and two channels keep their count, while three and six are expected to come out as mono.
  const Case cases[] = {
      {1, true, 1, 32}, {2, true, 2, 32}, {6, true, 1, 32}, {1, false, 1, 16}, {2, false, 2, 16}, {3, false, 1, 16},
  };
  constexpr ALint kFrames = 300;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.channels << " channels, " << (c.floatSamples ? "float" : "16-bit"));
    PcmData pcm;
    pcm.channels = c.channels;
    pcm.sampleRate = 22050;
    // A trailing partial frame is dropped, not read past.
    pcm.samples.assign(kFrames * c.channels + c.channels - 1, 0.5f);
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    ASSERT_TRUE(UploadPcm(buffer, pcm, c.floatSamples));
    ALint channels = 0, bits = 0, size = 0, frequency = 0;
    alGetBufferi(buffer, AL_CHANNELS, &channels);
    alGetBufferi(buffer, AL_BITS, &bits);
    alGetBufferi(buffer, AL_SIZE, &size);
    alGetBufferi(buffer, AL_FREQUENCY, &frequency);
    alDeleteBuffers(1, &buffer);
    EXPECT_EQ(channels, c.playedChannels);
    EXPECT_EQ(bits, c.bits);
    // Stereo 16-bit gives 300 * 2 * 16 / 8 = 1200 bytes.
    EXPECT_EQ(size, kFrames * c.playedChannels * c.bits / 8);
    EXPECT_EQ(frequency, 22050);
  }

  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  EXPECT_FALSE(UploadPcm(buffer, PcmData{}, true));
  alDeleteBuffers(1, &buffer);
}

}  // namespace
}  // namespace engine::audio
