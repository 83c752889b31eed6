#pragma once

#include <AL/al.h>

#include <cstddef>
#include <memory>
#include <unordered_map>

#include "engine/core/audio_output.h"

namespace engine::audio {

// One OpenAL buffer per distinct sound, uploaded on first use. The cache holds the sounds weakly, so a
// buffer goes once its sound is gone; a voice that plays a sound keeps it alive until the voice ends.
// Every call needs the owning context current.
class AlBufferCache {
 public:
  explicit AlBufferCache(bool floatSamples) : floatSamples_(floatSamples) {}
  ~AlBufferCache();
  AlBufferCache(const AlBufferCache&) = delete;
  AlBufferCache& operator=(const AlBufferCache&) = delete;

  // Zero when the sound cannot be uploaded.
  ALuint BufferFor(const PcmRef& pcm);
  // Frees the buffers of sounds that no longer exist.
  void Sweep();
  std::size_t Size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const PcmData> pcm;
    ALuint buffer = 0;
  };

  ALuint Upload(const PcmData& pcm) const;

  bool floatSamples_;
  std::unordered_map<const PcmData*, Entry> entries_;
};

}  // namespace engine::audio
