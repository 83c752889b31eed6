/*
 * Refuses what StartOffset refuses and otherwise gives out the next id, playing nothing.
 */
#include "engine/audio/silent_output.h"

#include "engine/audio/start_offset.h"

namespace engine::audio {

VoiceId SilentOutput::Play(const PcmRef& pcm, double offsetSeconds, bool loop, float) {
  if (!StartOffset(pcm.get(), offsetSeconds, loop)) return 0;
  return ids_.Next();
}

}  // namespace engine::audio
