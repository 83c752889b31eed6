#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/audio_output.h"

namespace engine::audio {

// What a shipped or downloaded sound may cost. Checked against the header first and again while
// decoding, since a stream's declared length cannot be trusted.
struct AudioLimits {
  double maxSeconds = 600.0;
  int maxChannels = 8;
  int maxSampleRate = 192000;
};

// Decodes WAV, FLAC or Ogg/Vorbis bytes into floats clamped to [-1, 1]. Corrupt data, a sound without
// samples and anything beyond the limits give none; `reason`, when given, then says why. A WAV cut short
// keeps the samples it still has: its only check is the declared size, which streamed WAVs leave wrong.
std::optional<PcmData> DecodeAudio(std::string_view bytes, const AudioLimits& limits = {},
                                   std::string* reason = nullptr);

}  // namespace engine::audio
