#pragma once

#include <AL/al.h>

#include <span>

#include "engine/core/audio_output.h"

namespace engine::audio {

// Fills `buffer` with interleaved samples: mono and stereo as they are, more channels mixed down to
// mono, as floats when the device takes them and as 16-bit samples otherwise. A trailing partial frame
// is dropped. False when nothing fits.
bool UploadSamples(ALuint buffer, std::span<const float> samples, int channels, int sampleRate, bool floatSamples);

// The same for a sound decoded whole.
inline bool UploadPcm(ALuint buffer, const PcmData& pcm, bool floatSamples) {
  return UploadSamples(buffer, pcm.samples, pcm.channels, pcm.sampleRate, floatSamples);
}

}  // namespace engine::audio
