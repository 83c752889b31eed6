#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/assets/asset_fields.h"
#include "engine/assets/audio_clip.h"
#include "engine/audio_source/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "toolkit/singleton.h"

namespace CorbelEngine {

// The toolkit's own music and effect player: one music source that loops a track or plays the
// playlist in order, one effect source, and switches and volumes kept in the stored preferences.
// The sources go with every scene change through the hub and come back when next needed.
class SoundManager : public DesignPatterns::Singleton<SoundManager> {
 public:
  static constexpr std::string_view kTypeName = "CorbelEngine.SoundManager";
  static constexpr std::string_view kFullTypeName = "CorbelEngine.SoundManager";
  static void Describe(engine::TypeBuilder<SoundManager>& t) {
    t.Field("musics", &SoundManager::musics)
        .Field("isPlayingOnAwake", &SoundManager::isPlayingOnAwake)
        .Field("isLoop", &SoundManager::isLoop);
  }

  static constexpr std::string_view MusicOnPref = "___MUSIC_ON___";
  static constexpr std::string_view MusicVolumePref = "___MUSIC_VOLUME___";
  static constexpr std::string_view EffectOnPref = "___EFFECT_ON___";
  static constexpr std::string_view EffectVolumePref = "___EFFECT_VOLUME___";
  static constexpr std::string_view CurrentMusicPref = "___CURRENT_MUSIC___";

  static float MusicVolume();
  static void SetMusicVolume(float volume);
  static float EffectVolume();
  static void SetEffectVolume(float volume);
  static bool IsPlayingMusic();
  static bool IsPlayingEffect();
  static int MusicCount();
  static engine::AudioClipRef CurrentMusic();
  static bool Loop() { return Instance().isLoop; }
  // A music source made earlier keeps the loop flag it was made with.
  static void SetLoop(bool loop) { Instance().isLoop = loop; }
  static int CurrentMusicIndex() { return Instance().currentMusicIndex_; }

  static void PlayMusic();
  static void PlayMusic(int index);
  static void AddMusic(engine::AudioClipRef clip) { Instance().musics.push_back(std::move(clip)); }
  static void StopMusic();
  static void PauseMusic();
  static void ResumeMusic();
  static void ShuffleMusics();
  static void PlayEffect(engine::AudioClipRef clip);
  // Once, at a point of the scene, at full volume.
  static void PlayEffect(engine::AudioClipRef clip, glm::vec2 position);
  static void AddListeners(engine::ui::Toggle& musicToggle, engine::ui::Slider& musicSlider,
                           engine::ui::Toggle& effectToggle, engine::ui::Slider& effectSlider);

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  static bool HasMusic();
  static bool HasEffect();
  static void DOOnMusic();
  static void DOOffMusic();
  static void DOOnEffects();
  static void DOOffEffects();
  engine::AudioSource& MusicSource();
  engine::AudioSource& EffectSource();
  engine::AudioSource& MakeSource(std::string_view name, float volume);
  engine::Routine AutoPlay();

  std::vector<engine::AudioClipRef> musics;
  bool isPlayingOnAwake = false;
  bool isLoop = true;
  int currentMusicIndex_ = 0;
  engine::Handle<engine::AudioSource> mMusicSource;
  engine::Handle<engine::AudioSource> mSonoreEffectSource;
  std::vector<engine::Subscription> sceneChangeHandlers_;
  std::vector<engine::Subscription> listeners_;
};

}  // namespace CorbelEngine
