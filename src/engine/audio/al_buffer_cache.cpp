/*
 * Maps a sound's address to its OpenAL buffer, uploading on a miss. Buffers of expired sounds are
 * deleted when their address is looked up again or when a sweep walks the entries.
 */
#include "engine/audio/al_buffer_cache.h"

#include "engine/audio/al_buffer_upload.h"

namespace engine::audio {

AlBufferCache::~AlBufferCache() {
  for (auto& [key, entry] : entries_) alDeleteBuffers(1, &entry.buffer);
}

ALuint AlBufferCache::BufferFor(const PcmRef& pcm) {
  auto found = entries_.find(pcm.get());
  if (found != entries_.end() && !found->second.pcm.expired()) return found->second.buffer;
  // A dead sound's address can be reused by a new one; its buffer is stale.
  if (found != entries_.end()) {
    alDeleteBuffers(1, &found->second.buffer);
    entries_.erase(found);
  }
  const ALuint buffer = Upload(*pcm);
  // A failed upload is not remembered, so the next request for the sound tries again.
  if (buffer != 0) entries_.emplace(pcm.get(), Entry{pcm, buffer});
  return buffer;
}

void AlBufferCache::Sweep() {
  for (auto entry = entries_.begin(); entry != entries_.end();) {
    if (!entry->second.pcm.expired()) {
      ++entry;
      continue;
    }
    alDeleteBuffers(1, &entry->second.buffer);
    entry = entries_.erase(entry);
  }
}

ALuint AlBufferCache::Upload(const PcmData& pcm) const {
  ALuint buffer = 0;
  // Clears an error left by earlier calls, which the check below would otherwise blame on
  // alGenBuffers.
  alGetError();
  alGenBuffers(1, &buffer);
  if (alGetError() != AL_NO_ERROR) return 0;
  if (UploadPcm(buffer, pcm, floatSamples_)) return buffer;
  alDeleteBuffers(1, &buffer);
  return 0;
}

}  // namespace engine::audio
