/*
 * Encodes generated sound to Vorbis, WAV and FLAC, decodes it again and compares the two. Lossy
 * Vorbis is judged by level and pitch, lossless formats sample by sample. Helpers make sine waves,
 * measure them, and build the files that the engine's own encoders do not write. The remaining
 * tests feed damaged, out-of-range or oversized input and expect clamped samples, a shorter sound,
 * or a refusal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_decode.h"
#include "engine/audio/audio_encode.h"
#include "engine/audio/memory_sound_file.h"

namespace engine::audio {
namespace {

// The frame count is cut down to a whole number: 1.5 s at 44100 Hz gives 66150 frames. Samples are
// interleaved, so a frame holds one sample for each channel in order.
PcmData Sine(int channels, int sampleRate, double seconds, double frequency, float amplitude) {
  PcmData pcm;
  pcm.channels = channels;
  pcm.sampleRate = sampleRate;
  const auto frames = static_cast<std::size_t>(seconds * sampleRate);
  for (std::size_t frame = 0; frame < frames; ++frame) {
    const double phase = 2.0 * std::numbers::pi * frequency * static_cast<double>(frame) / sampleRate;
    // Each channel a little quieter than the one before, so swapped or merged channels show.
    for (int channel = 0; channel < channels; ++channel) {
      pcm.samples.push_back(static_cast<float>(amplitude * std::sin(phase) / (1 + channel)));
    }
  }
  return pcm;
}

// Root mean square of one channel, found by starting at that channel's first sample and stepping a
// whole frame at a time. A channel without samples gives 0 and avoids dividing by zero.
double Rms(const PcmData& pcm, int channel) {
  double sum = 0.0;
  std::size_t count = 0;
  for (std::size_t i = static_cast<std::size_t>(channel); i < pcm.samples.size(); i += pcm.channels, ++count) {
    sum += double{pcm.samples[i]} * pcm.samples[i];
  }
  return count > 0 ? std::sqrt(sum / static_cast<double>(count)) : 0.0;
}

// Counts sign changes between neighbouring frames of one channel, which measures pitch without
// comparing waveforms. The walk starts at the second frame so that looking one frame back stays
// inside the samples. A sine crosses zero twice a cycle, so 440 Hz over 1.5 s gives about 1320.
int ZeroCrossings(const PcmData& pcm, int channel) {
  int crossings = 0;
  for (std::size_t i = static_cast<std::size_t>(channel + pcm.channels); i < pcm.samples.size(); i += pcm.channels) {
    if ((pcm.samples[i - pcm.channels] < 0.0f) != (pcm.samples[i] < 0.0f)) ++crossings;
  }
  return crossings;
}

std::size_t Frames(const PcmData& pcm) { return pcm.samples.size() / static_cast<std::size_t>(pcm.channels); }

// Writes the low `size` bytes of the value, lowest first, as RIFF files need: 16 in four bytes
// becomes 10 00 00 00 in hex.
void AppendLe(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A WAV of 32-bit float samples, written by hand because our encoder only writes 16-bit ones.
std::string FloatWav(const std::vector<float>& samples, int sampleRate) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(float));
  std::string wav = "RIFF";
  // The RIFF size leaves out its own eight leading bytes. What remains is 4 for the WAVE tag, 24
  // for the format chunk and 8 for the data chunk's header, which makes 36, plus the samples.
  AppendLe(wav, 36 + dataBytes, 4);
  wav += "WAVEfmt ";
  AppendLe(wav, 16, 4);
  // Format tag 3 marks IEEE float samples; the 1 after it is the channel count.
  AppendLe(wav, 3, 2);
  AppendLe(wav, 1, 2);
  AppendLe(wav, static_cast<std::uint32_t>(sampleRate), 4);
  AppendLe(wav, static_cast<std::uint32_t>(sampleRate) * 4, 4);
  AppendLe(wav, 4, 2);
  AppendLe(wav, 32, 2);
  wav += "data";
  AppendLe(wav, dataBytes, 4);
  for (float sample : samples) {
    std::uint32_t bits = 0;
    // Copying the bytes keeps the exact bit pattern, NaN included, where a cast would convert the
    // number.
    std::memcpy(&bits, &sample, sizeof bits);
    AppendLe(wav, bits, 4);
  }
  return wav;
}

TEST(AudioCodecTest, VorbisRoundTripKeepsLayoutLevelAndPitch) {
  struct Case {
    int channels;
    int sampleRate;
    double frequency;
  };
  for (const Case c : {Case{1, 44100, 440.0}, Case{2, 48000, 1000.0}, Case{1, 22050, 220.0}}) {
    SCOPED_TRACE(testing::Message() << c.channels << " channels at " << c.sampleRate);
    const PcmData original = Sine(c.channels, c.sampleRate, 1.5, c.frequency, 0.6f);
    const std::string vorbis = EncodeVorbis(original, 0.5);
    ASSERT_FALSE(vorbis.empty());
    EXPECT_EQ(vorbis.compare(0, 4, "OggS"), 0);
    // A quarter of the size as floats is one byte per sample, so 1.5 s of mono at 44100 Hz must
    // fit in under 66150 bytes.
    EXPECT_LT(vorbis.size(), original.samples.size() * sizeof(float) / 4);

    std::string reason;
    const auto decoded = DecodeAudio(vorbis, {}, &reason);
    ASSERT_TRUE(decoded) << reason;
    EXPECT_EQ(decoded->channels, c.channels);
    EXPECT_EQ(decoded->sampleRate, c.sampleRate);
    // The length must match exactly although the codec is lossy; only the level (5 percent) and
    // the crossings (4) have slack.
    EXPECT_EQ(Frames(*decoded), Frames(original));
    for (int channel = 0; channel < c.channels; ++channel) {
      EXPECT_NEAR(Rms(*decoded, channel), Rms(original, channel), 0.05 * Rms(original, channel)) << channel;
      EXPECT_NEAR(ZeroCrossings(*decoded, channel), ZeroCrossings(original, channel), 4) << channel;
    }
  }
}

// FLAC has no encoder of ours; libsndfile writes it directly.
std::string Flac(const PcmData& pcm) {
  MemoryStream stream;
  SF_INFO info{};
  info.channels = pcm.channels;
  info.samplerate = pcm.sampleRate;
  info.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
  {
    // The inner block closes the file before the bytes are taken from the stream, because
    // libsndfile completes its output on closing.
    const SoundFilePtr file = OpenSoundFile(stream, SFM_WRITE, info);
    EXPECT_TRUE(file);
    if (!file) return {};
    sf_writef_float(file.get(), pcm.samples.data(), static_cast<sf_count_t>(Frames(pcm)));
  }
  return stream.TakeWritten();
}

// libsndfile scales by 32767 on the way in and 32768 on the way out, so two steps of 16 bits.
constexpr double kSixteenBitError = 2.0 / 32768;

TEST(AudioCodecTest, LosslessRoundTripsAreExactToSixteenBits) {
  const PcmData original = Sine(2, 16000, 0.25, 300.0, 0.9f);
  for (const auto& [name, bytes] : {std::pair{"wav", EncodeWav(original)}, std::pair{"flac", Flac(original)}}) {
    const auto decoded = DecodeAudio(bytes);
    ASSERT_TRUE(decoded) << name;
    EXPECT_EQ(decoded->channels, 2) << name;
    EXPECT_EQ(decoded->sampleRate, 16000) << name;
    ASSERT_EQ(decoded->samples.size(), original.samples.size()) << name;
    for (std::size_t i = 0; i < original.samples.size(); ++i) {
      ASSERT_NEAR(decoded->samples[i], original.samples[i], kSixteenBitError) << name << " sample " << i;
    }
  }
}

TEST(AudioCodecTest, WavCutShortKeepsOnlyTheSamplesItHas) {
  const PcmData original = Sine(1, 8000, 0.5, 200.0, 0.5f);
  const std::string wav = EncodeWav(original);
  // Keeps the 44 header bytes, 1000 of the 4000 two-byte samples and one stray byte. The header
  // still promises the full length, so the decoder has to go by the data present, and half a
  // sample must not count.
  const auto decoded = DecodeAudio(wav.substr(0, 44 + 2 * 1000 + 1));
  ASSERT_TRUE(decoded);
  ASSERT_EQ(decoded->samples.size(), 1000u);
  for (std::size_t i = 0; i < 1000; ++i) ASSERT_NEAR(decoded->samples[i], original.samples[i], kSixteenBitError);
}

TEST(AudioCodecTest, OutOfRangeSamplesAreClamped) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Values beyond full scale go to the nearest limit, NaN becomes silence, and values in range
  // pass unchanged.
  const auto decoded = DecodeAudio(FloatWav({2.0f, -3.5f, 0.25f, nan, -1.0f}, 8000));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->samples, (std::vector<float>{1.0f, -1.0f, 0.25f, 0.0f, -1.0f}));

  // A peak of 3.0 has to be clipped by the 16-bit encoder; wrapping round instead would turn loud
  // peaks into wrong values.
  PcmData loud = Sine(1, 8000, 0.1, 100.0, 3.0f);
  const auto clipped = DecodeAudio(EncodeWav(loud));
  ASSERT_TRUE(clipped);
  for (float sample : clipped->samples) ASSERT_LE(std::abs(sample), 1.0f);
  // The largest 16-bit sample decodes to 32767 / 32768, just short of 1, hence the tolerance.
  EXPECT_NEAR(*std::max_element(clipped->samples.begin(), clipped->samples.end()), 1.0f, 1e-3);
}

TEST(AudioCodecTest, CorruptAndTruncatedDataIsRefused) {
  const PcmData sine = Sine(1, 44100, 1.0, 440.0, 0.5f);
  const std::string vorbis = EncodeVorbis(sine);
  const std::string wav = EncodeWav(sine);
  std::string scrambledVorbis = vorbis;
  // The first 200 bytes stay intact and the length is unchanged, so the damage lies further inside
  // the stream.
  for (std::size_t i = 200; i < scrambledVorbis.size(); i += 7) scrambledVorbis[i] = static_cast<char>(i * 31);
  struct Case {
    const char* name;
    std::string bytes;
  };
  // Unlike a WAV that loses part of its samples, these inputs must give no sound at all, not even
  // the part before the damage.
  const Case cases[] = {
      {"empty", ""},
      {"text", "this is not a sound at all, merely some words that go on for a while"},
      {"wav header cut", wav.substr(0, 30)},
      {"flac cut", Flac(sine).substr(0, 2000)},
      {"vorbis headers cut", vorbis.substr(0, 60)},
      {"vorbis cut", vorbis.substr(0, vorbis.size() / 2)},
      {"vorbis scrambled", scrambledVorbis},
      {"wav without samples", FloatWav({}, 8000)},
  };
  for (const Case& c : cases) {
    std::string reason;
    EXPECT_FALSE(DecodeAudio(c.bytes, {}, &reason)) << c.name;
    EXPECT_FALSE(reason.empty()) << c.name;
  }
}

TEST(AudioCodecTest, LimitsRefuseAbsurdSounds) {
  const std::string wav = EncodeWav(Sine(2, 48000, 2.0, 440.0, 0.5f));
  struct Case {
    AudioLimits limits;
    bool accepted;
  };
  // The sound is 2 s of stereo at 48000 Hz. It passes the default limits, and each later case
  // lowers a single limit below it, so that limit alone must cause the refusal.
  const Case cases[] = {
      {{}, true},
      {{.maxSeconds = 1.5}, false},
      {{.maxChannels = 1}, false},
      {{.maxSampleRate = 44100}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeAudio(wav, c.limits).has_value(), c.accepted)
        << c.limits.maxSeconds << " s, " << c.limits.maxChannels << " channels, " << c.limits.maxSampleRate;
  }
}

TEST(AudioCodecTest, EncodersRefuseImpossibleSounds) {
  // Samples are present here, so only the zeroed field can be the cause of the refusal.
  PcmData noChannels = Sine(1, 8000, 0.1, 100.0, 0.5f);
  noChannels.channels = 0;
  PcmData noRate = Sine(1, 8000, 0.1, 100.0, 0.5f);
  noRate.sampleRate = 0;
  PcmData empty;
  for (const PcmData* pcm : {&noChannels, &noRate, &empty}) {
    EXPECT_TRUE(EncodeVorbis(*pcm).empty());
    EXPECT_TRUE(EncodeWav(*pcm).empty());
  }
}

}  // namespace
}  // namespace engine::audio
