/*
 * Decodes encoded sound bytes into float samples, checking limits on the way. The header is
 * checked first, then the data is read in chunks to the end, which yields the true frame count and
 * reveals corruption or truncation. A long sound loaded for streaming takes the same path but
 * reuses one chunk of memory, and its result carries the encoded bytes and the counted length
 * instead of samples.
 */
#include "engine/audio/audio_decode.h"

#include <algorithm>
#include <span>
#include <vector>

#include "engine/audio/clamp_samples.h"
#include "engine/audio/memory_sound_file.h"

namespace engine::audio {

namespace {

constexpr sf_count_t kChunkFrames = 4096;

std::optional<PcmData> Refuse(std::string* reason, std::string why) {
  if (reason != nullptr) *reason = std::move(why);
  return std::nullopt;
}

bool TooLong(sf_count_t frames, const SF_INFO& info, const AudioLimits& limits) {
  // Only more than the limit is too long: 600 seconds at 44100 Hz allow exactly 26460000 frames.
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

// Reads frame chunks until the stream ends, so a lying header cannot make us allocate for it. Each
// chunk lands at the end of `samples`; `keep` says whether it stays there or makes room for the next.
std::optional<std::string> ReadAll(SNDFILE* file, const SF_INFO& info, const AudioLimits& limits,
                                   std::vector<float>& samples, bool keep, sf_count_t& frames) {
  frames = 0;
  for (;;) {
    // Without `keep` the write position stays at zero, so each chunk overwrites the one before and
    // memory stays at one chunk.
    const std::size_t used = keep ? samples.size() : 0;
    samples.resize(used + static_cast<std::size_t>(kChunkFrames * info.channels));
    const sf_count_t got = sf_readf_float(file, samples.data() + used, kChunkFrames);
    // Cuts the vector back to what was really read, as the last chunk is usually short; a negative
    // count is taken as zero.
    samples.resize(used + static_cast<std::size_t>(std::max<sf_count_t>(got, 0) * info.channels));
    if (got <= 0) break;
    frames += got;
    // Checked after each chunk, so a stream that outruns its header goes past the limit by no more
    // than one chunk.
    if (TooLong(frames, info, limits)) return "sound is beyond the length limit";
  }
  // A read error ends the loop just as the end of the data does, and only the error state tells
  // them apart.
  if (sf_error(file) != SF_ERR_NO_ERROR) return std::string("sound data is corrupt: ") + sf_strerror(file);
  if (frames == 0) return "sound has no samples";
  if (frames < info.frames) return "sound data is truncated";
  return std::nullopt;
}

std::optional<std::string> OpenProblem(const SoundReader& sound, const AudioLimits& limits) {
  // With no file to ask, libsndfile reports the error of the most recent failed open.
  if (!sound.file) return std::string("sound data is not readable: ") + sf_strerror(nullptr);
  return HeaderProblem(sound.info, limits);
}

// Decodes the sound whole, or, when `streamable` and long, only reads it through and keeps none of it.
std::optional<PcmData> Load(std::string_view bytes, const AudioLimits& limits, std::string* reason, bool streamable) {
  const SoundReader sound(bytes);
  if (auto problem = OpenProblem(sound, limits)) return Refuse(reason, std::move(*problem));
  // The header decides this before anything is decoded. At 44100 Hz, 441000 frames are still kept
  // whole and one more is streamed.
  const bool streamed =
      streamable && static_cast<double>(sound.info.frames) > kStreamedAboveSeconds * sound.info.samplerate;
  PcmData pcm;
  pcm.channels = sound.info.channels;
  pcm.sampleRate = sound.info.samplerate;
  sf_count_t frames = 0;
  if (auto problem = ReadAll(sound.file.get(), sound.info, limits, pcm.samples, !streamed, frames)) {
    return Refuse(reason, std::move(*problem));
  }
  if (streamed) {
    pcm.samples = {};
    // Uses the counted frames rather than the header's figure. A value above zero also tells
    // LoadAudio that the sound is streamed.
    pcm.encodedFrames = static_cast<std::size_t>(frames);
  }
  ClampSamples(pcm.samples);
  return pcm;
}

}  // namespace

std::optional<PcmData> DecodeAudio(std::string_view bytes, const AudioLimits& limits, std::string* reason) {
  return Load(bytes, limits, reason, false);
}

std::optional<PcmData> LoadAudio(std::shared_ptr<const std::string> bytes, const AudioLimits& limits,
                                 std::string* reason) {
  if (!bytes) return Refuse(reason, "sound data is missing");
  auto pcm = Load(*bytes, limits, reason, true);
  // The result takes a share in the encoded bytes, since a streamed sound has no samples and is
  // decoded from them later.
  if (pcm && pcm->encodedFrames > 0) pcm->encoded = std::move(bytes);
  return pcm;
}

}  // namespace engine::audio
