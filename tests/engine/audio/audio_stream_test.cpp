/*
 * Compares sound decoded piece by piece with the same bytes decoded in one go. Noise is encoded as
 * WAV and Vorbis, opened as a stream at some frame, and read in chunks whose joined samples must
 * equal the whole decode exactly, across loop points too. The last tests cover loading, which
 * keeps longer sounds encoded but must still report their exact length and refuse damaged ones.
 */
#include "engine/audio/audio_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_decode.h"
#include "engine/audio/audio_encode.h"

namespace engine::audio {
namespace {

// Noise from a fixed seed: any frame read twice, skipped or out of place shows.
PcmData Noise(int channels, int sampleRate, std::size_t frames) {
  PcmData pcm;
  pcm.channels = channels;
  pcm.sampleRate = sampleRate;
  std::uint32_t state = 12345;
  for (std::size_t i = 0; i < frames * static_cast<std::size_t>(channels); ++i) {
    // Unsigned arithmetic wraps at 32 bits by definition, so the sequence is the same on every
    // platform.
    state = state * 1664525u + 1013904223u;
    // The upper 24 bits fit a float exactly. They are scaled to between 0 and 1, then to about
    // -0.8 to 0.8, which stays clear of full scale.
    pcm.samples.push_back(static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 1.6f - 0.8f);
  }
  return pcm;
}

std::shared_ptr<const std::string> Shared(std::string bytes) {
  return std::make_shared<const std::string>(std::move(bytes));
}

// Reads `frames` frames in chunks of `chunk`, or until the stream ends.
std::vector<float> ReadInChunks(AudioStream& stream, std::size_t frames, std::size_t chunk) {
  const auto channels = static_cast<std::size_t>(stream.Channels());
  std::vector<float> read;
  std::vector<float> buffer(chunk * channels);
  while (read.size() < frames * channels) {
    // The request is the buffer's size, but the result counts frames, so it is multiplied by the
    // channel count before samples are copied.
    const std::size_t got = stream.Read(buffer);
    read.insert(read.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(got * channels));
    // A short read is taken as the end of the stream. A looping stream therefore has to fill the
    // buffer even when it passes the loop point.
    if (got < chunk) break;
  }
  // The last chunk may overshoot. For 12500 frames in chunks of 1001, thirteen reads bring 13013
  // frames and the surplus 513 are cut.
  read.resize(std::min(read.size(), frames * channels));
  return read;
}

// What the sound decoded whole gives from `start`, wrapping, for `frames` frames.
std::vector<float> Expected(const PcmData& whole, std::size_t start, std::size_t frames) {
  const auto channels = static_cast<std::size_t>(whole.channels);
  std::vector<float> expected;
  for (std::size_t frame = start; frame < start + frames; ++frame) {
    // The remainder gives the wrap: in a sound of 5000 frames, frame 5000 is frame 0 again.
    // Multiplying by the channel count then turns the frame into a sample index.
    const std::size_t at = frame % whole.Frames() * channels;
    expected.insert(expected.end(), whole.samples.begin() + static_cast<std::ptrdiff_t>(at),
                    whole.samples.begin() + static_cast<std::ptrdiff_t>(at + channels));
  }
  return expected;
}

struct Encoded {
  const char* name;
  std::shared_ptr<const std::string> bytes;
  PcmData whole;
};

std::vector<Encoded> Sounds() {
  std::vector<Encoded> sounds;
  for (const auto& [name, bytes] :
       {std::pair{"wav", EncodeWav(Noise(2, 8000, 5000))}, std::pair{"vorbis", EncodeVorbis(Noise(2, 22050, 30000))}}) {
    // The reference is the decoded sound, not the noise that went in, because Vorbis changes the
    // samples. This lets the tests ask for exact equality in both formats.
    auto whole = DecodeAudio(bytes);
    EXPECT_TRUE(whole) << name;
    if (whole) sounds.push_back({name, Shared(bytes), std::move(*whole)});
  }
  return sounds;
}

TEST(AudioStreamTest, ChunksOfAnySizeJoinIntoTheWholeSoundAndThenEnd) {
  for (const Encoded& sound : Sounds()) {
    const std::size_t frames = sound.whole.Frames();
    // The sizes run from a single frame to more than the whole sound, where the very first read
    // comes back short.
    for (std::size_t chunk : {std::size_t{1}, std::size_t{333}, std::size_t{4096}, frames + 10}) {
      SCOPED_TRACE(testing::Message() << sound.name << ", chunks of " << chunk);
      const auto stream = AudioStream::Open(sound.bytes, 0, false);
      ASSERT_TRUE(stream);
      EXPECT_EQ(stream->Channels(), 2);
      EXPECT_EQ(stream->SampleRate(), sound.whole.sampleRate);
      // Twice the length is requested, so a stream that wrongly looped would return too many
      // samples.
      EXPECT_EQ(ReadInChunks(*stream, frames * 2, chunk), sound.whole.samples);
      EXPECT_TRUE(stream->Ended());
      std::vector<float> more(64);
      EXPECT_EQ(stream->Read(more), 0u);
    }
  }
}

TEST(AudioStreamTest, ALoopRunsFromItsLastFrameIntoItsFirstWithinOneRead) {
  for (const Encoded& sound : Sounds()) {
    SCOPED_TRACE(sound.name);
    const std::size_t frames = sound.whole.Frames();
    // Starting on the last frame makes the first read cross the loop point after one frame.
    for (std::size_t start : {std::size_t{0}, frames / 3, frames - 1}) {
      const auto stream = AudioStream::Open(sound.bytes, start, true);
      ASSERT_TRUE(stream) << start;
      // Two and a half passes, 12500 frames for a sound of 5000, cross the loop point at least
      // twice.
      const std::size_t span = frames * 5 / 2;
      // An odd chunk, so that reads straddle the loop point at a different place each pass.
      EXPECT_EQ(ReadInChunks(*stream, span, 1001), Expected(sound.whole, start, span)) << "from " << start;
      EXPECT_FALSE(stream->Ended());
    }
  }
}

TEST(AudioStreamTest, StartsPartWayAndPlayedOnceEndsAtTheEnd) {
  for (const Encoded& sound : Sounds()) {
    SCOPED_TRACE(sound.name);
    const std::size_t frames = sound.whole.Frames();
    const std::size_t start = frames - 700;
    const auto stream = AudioStream::Open(sound.bytes, start, false);
    ASSERT_TRUE(stream);
    std::vector<float> buffer(512 * 2);
    EXPECT_EQ(stream->Read(buffer), 512u);
    // 700 frames remain from the start, so a full read of 512 leaves 188. This read overwrites the
    // front of the buffer, which is why the comparison below begins at start + 512.
    EXPECT_EQ(stream->Read(buffer), 188u);
    EXPECT_TRUE(stream->Ended());
    EXPECT_EQ(std::vector<float>(buffer.begin(), buffer.begin() + 188 * 2), Expected(sound.whole, start + 512, 188));
  }
}

TEST(AudioStreamTest, RefusesWhatCannotStream) {
  const auto wav = Shared(EncodeWav(Noise(1, 8000, 100)));
  EXPECT_FALSE(AudioStream::Open(nullptr, 0, true));
  EXPECT_FALSE(AudioStream::Open(Shared("not a sound"), 0, true));
  EXPECT_FALSE(AudioStream::Open(wav, 101, true));
  EXPECT_TRUE(AudioStream::Open(wav, 99, true));
}

TEST(AudioStreamTest, LongSoundsStayEncodedWithTheirExactLength) {
  // At 1000 Hz these last 9 s and 10.5 s, one on each side of the length at which loading switches
  // to streaming.
  const PcmData shortSound = Noise(1, 1000, 9000);
  const PcmData longSound = Noise(2, 1000, 10500);
  const auto shortLoaded = LoadAudio(Shared(EncodeWav(shortSound)));
  ASSERT_TRUE(shortLoaded);
  EXPECT_FALSE(shortLoaded->IsStreamed());
  EXPECT_EQ(shortLoaded->Frames(), 9000u);

  const std::string vorbis = EncodeVorbis(Noise(2, 8000, 8000 * 11));
  for (const std::string& bytes : {EncodeWav(longSound), vorbis}) {
    const auto whole = DecodeAudio(bytes);
    ASSERT_TRUE(whole);
    std::string reason;
    const auto loaded = LoadAudio(Shared(bytes), {}, &reason);
    ASSERT_TRUE(loaded) << reason;
    EXPECT_TRUE(loaded->IsStreamed());
    // A streamed sound carries no decoded samples, so its length has to come from elsewhere and is
    // checked against a full decode.
    EXPECT_TRUE(loaded->samples.empty());
    EXPECT_EQ(loaded->channels, 2);
    EXPECT_EQ(loaded->sampleRate, whole->sampleRate);
    EXPECT_EQ(loaded->Frames(), whole->Frames());
    EXPECT_DOUBLE_EQ(loaded->Seconds(), whole->Seconds());
  }
}

TEST(AudioStreamTest, LongSoundsAreRefusedAsWholeOnesAre) {
  const std::string vorbis = EncodeVorbis(Noise(1, 8000, 8000 * 12));
  std::string scrambled = vorbis;
  // Only the second half is damaged. The sound opens and starts normally, so loading has to look
  // beyond the beginning to refuse it.
  for (std::size_t i = scrambled.size() / 2; i < scrambled.size(); i += 7) scrambled[i] = static_cast<char>(i * 31);
  struct Case {
    const char* name;
    std::string bytes;
    AudioLimits limits;
  };
  // The sound lasts 12 s, long enough to be streamed, so these cases take the streaming path; the
  // last one exceeds its limit by a second.
  const Case cases[] = {
      {"cut", vorbis.substr(0, vorbis.size() * 3 / 4), {}},
      {"scrambled", scrambled, {}},
      {"too long", vorbis, {.maxSeconds = 11.0}},
  };
  for (const Case& c : cases) {
    std::string reason;
    EXPECT_FALSE(LoadAudio(Shared(c.bytes), c.limits, &reason)) << c.name;
    EXPECT_FALSE(reason.empty()) << c.name;
  }
  EXPECT_FALSE(LoadAudio(nullptr));
}

}  // namespace
}  // namespace engine::audio
