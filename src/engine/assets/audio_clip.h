#pragma once

#include <memory>
#include <string>

#include "engine/core/audio_output.h"

namespace engine {

// A sound as the game uses it: its samples, or a long one's encoded bytes, and a name.
struct AudioClip {
  std::string name;
  PcmRef pcm;

  double Length() const { return pcm ? pcm->Seconds() : 0.0; }
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
