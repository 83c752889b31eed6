#pragma once

#include <AL/al.h>

#include "engine/core/audio_output.h"

namespace engine::audio {

// Fills `buffer` with the sound: mono and stereo as they are, more channels mixed down to mono, as
// floats when the device takes them and as 16-bit samples otherwise. False when nothing fits.
bool UploadPcm(ALuint buffer, const PcmData& pcm, bool floatSamples);

}  // namespace engine::audio
