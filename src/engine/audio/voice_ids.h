#pragma once

#include "engine/core/audio_output.h"

namespace engine::audio {

// Hands out voice ids in order. Zero means "nothing plays", so it is skipped when the count wraps.
class VoiceIdSequence {
 public:
  VoiceId Next() {
    if (++last_ == 0) ++last_;
    return last_;
  }

 private:
  VoiceId last_ = 0;
};

}  // namespace engine::audio
