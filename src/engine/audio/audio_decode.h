#pragma once

#include <memory>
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

// Sounds longer than this (music) stay encoded and are decoded as they play: whole, a minute of
// stereo takes 20 MiB of floats, and as much again in the device's copy.
inline constexpr double kStreamedAboveSeconds = 10.0;

// A short sound decoded whole, as DecodeAudio gives it; a longer one kept encoded, once it has been
// decoded from end to end to learn its exact length and to refuse what DecodeAudio would refuse.
std::optional<PcmData> LoadAudio(std::shared_ptr<const std::string> bytes, const AudioLimits& limits = {},
                                 std::string* reason = nullptr);

}  // namespace engine::audio
