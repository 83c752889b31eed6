#include "engine/audio/audio_decode.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/memory_sound_file.h"

namespace engine::audio {

namespace {

constexpr sf_count_t kChunkFrames = 4096;

std::optional<PcmData> Refuse(std::string* reason, std::string why) {
  if (reason != nullptr) *reason = std::move(why);
  return std::nullopt;
}

bool TooLong(sf_count_t frames, const SF_INFO& info, const AudioLimits& limits) {
  return static_cast<double>(frames) > limits.maxSeconds * info.samplerate;
}

std::optional<std::string> HeaderProblem(const SF_INFO& info, const AudioLimits& limits) {
  if (info.channels < 1 || info.channels > limits.maxChannels) {
    return "sound has " + std::to_string(info.channels) + " channels";
  }
  if (info.samplerate < 1 || info.samplerate > limits.maxSampleRate) {
    return "sound has a sample rate of " + std::to_string(info.samplerate);
  }
  if (TooLong(info.frames, info, limits)) return "sound is beyond the length limit";
  return std::nullopt;
}

void Clamp(std::vector<float>& samples) {
  for (float& sample : samples) sample = std::isnan(sample) ? 0.0f : std::clamp(sample, -1.0f, 1.0f);
}

// Reads frame chunks until the stream ends, so a lying header cannot make us allocate for it.
std::optional<std::string> ReadAll(SNDFILE* file, const SF_INFO& info, const AudioLimits& limits,
                                   std::vector<float>& samples) {
  sf_count_t frames = 0;
  for (;;) {
    const std::size_t used = samples.size();
    samples.resize(used + static_cast<std::size_t>(kChunkFrames * info.channels));
    const sf_count_t got = sf_readf_float(file, samples.data() + used, kChunkFrames);
    samples.resize(used + static_cast<std::size_t>(std::max<sf_count_t>(got, 0) * info.channels));
    if (got <= 0) break;
    frames += got;
    if (TooLong(frames, info, limits)) return "sound is beyond the length limit";
  }
  if (sf_error(file) != SF_ERR_NO_ERROR) return std::string("sound data is corrupt: ") + sf_strerror(file);
  if (frames == 0) return "sound has no samples";
  if (frames < info.frames) return "sound data is truncated";
  return std::nullopt;
}

}  // namespace

std::optional<PcmData> DecodeAudio(std::string_view bytes, const AudioLimits& limits, std::string* reason) {
  MemoryStream stream(bytes);
  SF_INFO info{};
  const SoundFilePtr file = OpenSoundFile(stream, SFM_READ, info);
  if (!file) return Refuse(reason, std::string("sound data is not readable: ") + sf_strerror(nullptr));
  if (auto problem = HeaderProblem(info, limits)) return Refuse(reason, std::move(*problem));
  PcmData pcm;
  pcm.channels = info.channels;
  pcm.sampleRate = info.samplerate;
  if (auto problem = ReadAll(file.get(), info, limits, pcm.samples)) return Refuse(reason, std::move(*problem));
  Clamp(pcm.samples);
  return pcm;
}

}  // namespace engine::audio
