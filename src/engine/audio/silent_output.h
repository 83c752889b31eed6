#pragma once

#include "engine/audio/voice_ids.h"
#include "engine/core/audio_output.h"

namespace engine::audio {

// The output when there is no sound device. It accepts what a device would accept and hands out voice
// ids, so callers keep one path and the engine's timing does not change.
class SilentOutput final : public AudioOutput {
 public:
  VoiceId Play(const PcmRef& pcm, double offsetSeconds, bool loop, float volume) override;
  void Stop(VoiceId) override {}
  void SetVolume(VoiceId, float) override {}
  void SetPaused(VoiceId, bool) override {}

 private:
  VoiceIdSequence ids_;
};

}  // namespace engine::audio
