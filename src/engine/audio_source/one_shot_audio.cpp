/*
 * Builds an object with a source and a OneShotAudio, whose Update destroys that object once the
 * source no longer plays.
 */
#include "engine/audio_source/one_shot_audio.h"

#include "engine/audio_source/audio_source.h"

namespace engine {

AudioSource& OneShotAudio::Play(Runtime& runtime, AudioClipRef clip, float volume, GameObject* parent,
                                glm::vec2 position) {
  GameObject& object = runtime.CreateObject("One shot audio", parent);
  if (parent == nullptr) object.Rect().SetPosition(position);
  auto& source = object.AddComponent<AudioSource>();
  // Leaves the start to the Play below, after the clip and volume are set.
  source.SetPlayOnAwake(false);
  source.SetClip(std::move(clip));
  source.SetVolume(volume);
  source.Play();
  object.AddComponent<OneShotAudio>();
  return source;
}

void OneShotAudio::Update() {
  auto* source = GetComponent<AudioSource>();
  // A clip that could not start is not playing either, so its object goes too.
  if (source == nullptr || !source->IsPlaying()) GetRuntime().Destroy(Owner());
}

}  // namespace engine
