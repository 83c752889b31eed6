/*
 * Plays a key's clip through a throwaway object: Play looks the clip up, creates the object with
 * an audio source, and starts a routine that destroys it after the clip's length.
 */
#include "toolkit/localization/localized_audio.h"

#include "engine/audio_source/audio_source.h"
#include "engine/core/engine.h"
#include "toolkit/debugger.h"
#include "toolkit/localization/vox_localization.h"

namespace CorbelEngine::Localization {
namespace {

// Removes the temporary object of a one-shot sound once the sound is over.
engine::Routine RemoveWhenDone(engine::Runtime* runtime, engine::Handle<engine::GameObject> object, double seconds) {
  co_await engine::RealSeconds(seconds);
  // The object may have been destroyed during the wait; the handle then gives null.
  if (engine::GameObject* done = object.Get()) {
    runtime->Destroy(*done);
  }
}

}  // namespace

void LocalizedAudio::Play() {
  if (key.empty()) {
    Utils::Debugger::LogError("This audio key is null", Owner());
    return;
  }
  // Looked up on each call, so a language change takes effect at the next Play.
  clip = VoxLocalization::GetAudio(key);
  if (!clip) {
    Utils::Debugger::LogError("There is not localized audio with the  key{0}", Owner(), key);
    return;
  }
  engine::GameObject& temporary = GetRuntime().CreateObject("One shot audio");
  auto& source = temporary.AddComponent<engine::AudioSource>();
  source.SetClip(clip);
  source.Play();
  source.StartRoutine(RemoveWhenDone(&GetRuntime(), &temporary, clip->Length()));
}

}  // namespace CorbelEngine::Localization
