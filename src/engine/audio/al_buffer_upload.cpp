/*
 * Converts interleaved float samples into a layout OpenAL accepts and copies them into a buffer.
 * Samples are first clamped and, if need be, mixed down, then handed over as floats or converted
 * to 16-bit integers. Problems with the arguments, the size or the OpenAL call all come back as
 * false.
 */
#include "engine/audio/al_buffer_upload.h"

#include <AL/alext.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/clamp_samples.h"

namespace engine::audio {

namespace {

// OpenAL plays one or two channels without spatial processing; anything wider is averaged into one.
std::vector<float> PlayableSamples(std::span<const float> samples, int channelCount) {
  const auto channels = static_cast<std::size_t>(channelCount);
  // Whole frames only: 13 samples in 6 channels make 2 frames, the last sample is dropped, and the
  // mix gives 2 mono samples.
  const std::size_t frames = samples.size() / channels;
  const std::size_t outChannels = channels <= 2 ? channels : 1;
  std::vector<float> result(frames * outChannels);
  for (std::size_t frame = 0; frame < frames; ++frame) {
    const float* source = samples.data() + frame * channels;
    if (outChannels == channels) {
      for (std::size_t c = 0; c < channels; ++c) result[frame * channels + c] = ClampSample(source[c]);
    } else {
      float sum = 0.0f;
      for (std::size_t c = 0; c < channels; ++c) sum += ClampSample(source[c]);
      result[frame] = sum / static_cast<float>(channels);
    }
  }
  return result;
}

std::vector<std::int16_t> ToShorts(const std::vector<float>& samples) {
  std::vector<std::int16_t> result(samples.size());
  // Scaling by 32767 keeps samples in [-1, 1] within the 16-bit range on both sides; 0.5 gives
  // 16383.5, which rounds to 16384.
  std::transform(samples.begin(), samples.end(), result.begin(),
                 [](float sample) { return static_cast<std::int16_t>(std::lround(sample * 32767.0f)); });
  return result;
}

template <typename Sample>
bool Fill(ALuint buffer, ALenum format, const std::vector<Sample>& samples, int sampleRate) {
  const std::size_t bytes = samples.size() * sizeof(Sample);
  // alBufferData takes the size as a signed int, so a larger one would not survive the cast below.
  if (bytes == 0 || bytes > static_cast<std::size_t>(INT_MAX)) return false;
  alGetError();
  alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(bytes), sampleRate);
  return alGetError() == AL_NO_ERROR;
}

}  // namespace

bool UploadSamples(ALuint buffer, std::span<const float> samples, int channels, int sampleRate, bool floatSamples) {
  // Must come before the mixing, which divides by the channel count.
  if (channels < 1 || sampleRate < 1) return false;
  const std::vector<float> playable = PlayableSamples(samples, channels);
  const bool stereo = channels == 2;
  if (floatSamples) {
    return Fill(buffer, stereo ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32, playable, sampleRate);
  }
  return Fill(buffer, stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, ToShorts(playable), sampleRate);
}

}  // namespace engine::audio
