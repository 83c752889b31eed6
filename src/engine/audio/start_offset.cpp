/*
 * Checks a request to play and turns its offset into a position inside the sound.
 */
#include "engine/audio/start_offset.h"

#include <cmath>

namespace engine::audio {

std::optional<double> StartOffset(const PcmData* pcm, double offsetSeconds, bool loop) {
  if (pcm == nullptr || pcm->channels < 1 || pcm->sampleRate < 1) return std::nullopt;
  if (pcm->Frames() == 0) return std::nullopt;
  const double length = pcm->Seconds();
  if (!(length > 0.0) || !std::isfinite(offsetSeconds)) return std::nullopt;
  if (offsetSeconds <= 0.0) return 0.0;
  // A 2 s loop asked for at 5 s starts at 1 s; played once, it is refused below.
  if (loop) return std::fmod(offsetSeconds, length);
  if (offsetSeconds >= length) return std::nullopt;
  return offsetSeconds;
}

}  // namespace engine::audio
