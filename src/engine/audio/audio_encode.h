#pragma once

#include <string>

#include "engine/core/audio_output.h"

namespace engine::audio {

// Ogg/Vorbis bytes of the sound; `quality` runs from 0 (smallest) to 1 (best). Empty when the sound has
// no samples or an impossible layout.
std::string EncodeVorbis(const PcmData& pcm, double quality = 0.5);

// 16-bit PCM WAV bytes of the sound, clipped to full scale. Empty as for EncodeVorbis.
std::string EncodeWav(const PcmData& pcm);

}  // namespace engine::audio
