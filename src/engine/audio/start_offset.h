#pragma once

#include <optional>

#include "engine/core/audio_output.h"

namespace engine::audio {

// Where in the sound a voice begins when the engine asks for `offsetSeconds`: a looped sound wraps, a
// negative offset starts at the beginning. None when there is nothing left to hear, so every output
// refuses the same requests.
std::optional<double> StartOffset(const PcmData* pcm, double offsetSeconds, bool loop);

}  // namespace engine::audio
