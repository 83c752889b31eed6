/*
 * Encodes a sound into bytes in memory with libsndfile. Both formats share one routine that checks
 * the layout, opens a file over a memory stream, applies the format's own setting and writes the
 * frames in chunks. Any failure gives an empty string.
 */
#include "engine/audio/audio_encode.h"

#include <algorithm>

#include "engine/audio/memory_sound_file.h"

namespace engine::audio {

namespace {

// The Vorbis encoder behind libsndfile misbehaves on very large single writes.
constexpr sf_count_t kChunkFrames = 1024;

bool IsEncodable(const PcmData& pcm) {
  return pcm.channels >= 1 && pcm.sampleRate >= 1 && pcm.samples.size() >= static_cast<std::size_t>(pcm.channels);
}

bool WriteFrames(SNDFILE* file, const PcmData& pcm) {
  const auto totalFrames = static_cast<sf_count_t>(pcm.samples.size() / static_cast<std::size_t>(pcm.channels));
  for (sf_count_t frame = 0; frame < totalFrames; frame += kChunkFrames) {
    // The last chunk takes what is left: 2500 frames go out as 1024, 1024 and 452.
    const sf_count_t count = std::min(kChunkFrames, totalFrames - frame);
    const float* chunk = pcm.samples.data() + frame * pcm.channels;
    if (sf_writef_float(file, chunk, count) != count) return false;
  }
  return true;
}

template <typename Configure>
std::string Encode(const PcmData& pcm, int format, Configure configure) {
  if (!IsEncodable(pcm)) return {};
  MemoryStream stream;
  SF_INFO info{};
  info.channels = pcm.channels;
  info.samplerate = pcm.sampleRate;
  info.format = format;
  {
    // The file must close before the bytes are taken, because closing is when libsndfile finishes
    // the output. The setting has to be made before the first frames are written.
    const SoundFilePtr file = OpenSoundFile(stream, SFM_WRITE, info);
    if (!file || !configure(file.get()) || !WriteFrames(file.get(), pcm)) return {};
  }
  return stream.TakeWritten();
}

}  // namespace

std::string EncodeVorbis(const PcmData& pcm, double quality) {
  return Encode(pcm, SF_FORMAT_OGG | SF_FORMAT_VORBIS, [quality](SNDFILE* file) {
    double clamped = std::clamp(quality, 0.0, 1.0);
    return sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &clamped, sizeof clamped) == SF_TRUE;
  });
}

std::string EncodeWav(const PcmData& pcm) {
  return Encode(pcm, SF_FORMAT_WAV | SF_FORMAT_PCM_16, [](SNDFILE* file) {
    // Without clipping, samples beyond full scale would wrap round when converted to integers.
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    return true;
  });
}

}  // namespace engine::audio
