/*
 * Holds handles to started sources, ticks them before each frame's updates and drops those that
 * are gone or no longer playing. It is registered with the runtime for as long as it lives.
 */
#include "engine/audio_source/audio_source_system.h"

#include <algorithm>
#include <utility>

#include "engine/audio_source/audio_source.h"
#include "engine/core/runtime.h"

namespace engine {

AudioSourceSystem::AudioSourceSystem(Runtime& runtime) : runtime_(runtime) { runtime_.AddSystem(*this); }

AudioSourceSystem::~AudioSourceSystem() { runtime_.RemoveSystem(*this); }

void AudioSourceSystem::Track(AudioSource& source) {
  Handle<AudioSource> handle = &source;
  if (std::find(sources_.begin(), sources_.end(), handle) == sources_.end()) sources_.push_back(handle);
}

void AudioSourceSystem::BeforeUpdate() {
  const double now = runtime_.GetTime().realtimeSinceStartup;
  // Walks a copy, so a Track call during the loop cannot invalidate it.
  for (const auto& source : std::vector(sources_)) {
    if (source) source->Tick(now);
  }
  // Paused sources are dropped too; UnPause tracks them again.
  std::erase_if(sources_, [](const Handle<AudioSource>& source) { return !source || !source->IsPlaying(); });
}

double AudioSourceSystem::NextFrameDue() const {
  double due = kNoFrameDue;
  for (const auto& source : sources_) {
    if (source) due = std::min(due, source->EndsAt());
  }
  return due;
}

void AudioSourceSystem::OnApplicationPause(bool paused) {
  if (paused) {
    for (const auto& source : sources_) {
      if (!source || !source->IsPlaying()) continue;
      source->Pause();
      heldWhileMinimised_.push_back(source);
    }
    return;
  }
  // Taking the list also empties it, so the next resume starts afresh. A source stopped in the
  // meantime stays stopped, because UnPause acts only on a paused one.
  for (const auto& source : std::exchange(heldWhileMinimised_, {})) {
    if (source) source->UnPause();
  }
}

}  // namespace engine
