/*
 * Plays music and effects through two sources made on demand, while the switches, the volumes and
 * the chosen track live in the stored preferences. Static calls go through the single instance,
 * and playing checks the matching switch first. MusicSource and EffectSource make a source again
 * after a scene change destroyed it. In loop mode PlayMusic plays the stored track; otherwise it
 * starts AutoPlay, a routine that walks through the list.
 */
#include "toolkit/components/sound_manager.h"

#include "engine/audio_source/one_shot_audio.h"
#include "engine/prefs/preferences.h"
#include "toolkit/corbel.h"
#include "toolkit/extensions/list_extensions.h"

namespace CorbelEngine {

namespace {

constexpr float kDefaultVolume = 0.5f;

// The static methods have no object of their own to ask for a runtime, so the current one is used.
engine::Preferences& Prefs() { return engine::Runtime::Current().Local<engine::Preferences>(); }

}  // namespace

float SoundManager::MusicVolume() { return Prefs().GetFloat(MusicVolumePref, kDefaultVolume); }

// The value is stored even when there is no source; the next one made starts with it.
void SoundManager::SetMusicVolume(float volume) {
  Prefs().SetFloat(MusicVolumePref, volume);
  if (engine::AudioSource* source = Instance().mMusicSource.Get()) source->SetVolume(volume);
}

float SoundManager::EffectVolume() { return Prefs().GetFloat(EffectVolumePref, kDefaultVolume); }

void SoundManager::SetEffectVolume(float volume) {
  Prefs().SetFloat(EffectVolumePref, volume);
  if (engine::AudioSource* source = Instance().mSonoreEffectSource.Get()) source->SetVolume(volume);
}

bool SoundManager::IsPlayingMusic() {
  const engine::AudioSource* source = Instance().mMusicSource.Get();
  return source != nullptr && source->IsPlaying();
}

bool SoundManager::IsPlayingEffect() {
  const engine::AudioSource* source = Instance().mSonoreEffectSource.Get();
  if (source == nullptr) return false;
  if (source->IsPlaying()) return true;
  // Effects that overlap are played with the source's object as their owner, so one may still
  // sound after the source itself has finished.
  for (const engine::GameObject* child : source->Owner().Children()) {
    if (const auto* shot = child->GetComponent<engine::AudioSource>(); shot != nullptr && shot->IsPlaying()) {
      return true;
    }
  }
  return false;
}

int SoundManager::MusicCount() { return static_cast<int>(Instance().musics.size()); }

engine::AudioClipRef SoundManager::CurrentMusic() {
  // Null while nothing sounds; the playing check also proves the source exists before it is read.
  return IsPlayingMusic() ? Instance().mMusicSource->Clip() : nullptr;
}

// An empty list counts as music switched off, so starting, stopping, pausing and shuffling all do
// nothing without tracks. A switch never stored counts as on.
bool SoundManager::HasMusic() { return !Instance().musics.empty() && Prefs().GetInt(MusicOnPref, 1) != 0; }

bool SoundManager::HasEffect() { return Prefs().GetInt(EffectOnPref, 1) != 0; }

void SoundManager::DOOnMusic() {
  Prefs().SetInt(MusicOnPref, 1);
  PlayMusic();
}

void SoundManager::DOOffMusic() {
  Prefs().SetInt(MusicOnPref, 0);
  // Stops the source directly: StopMusic would do nothing here, because HasMusic is already false
  // once the switch is stored.
  if (engine::AudioSource* source = Instance().mMusicSource.Get()) source->Stop();
}

void SoundManager::DOOnEffects() { Prefs().SetInt(EffectOnPref, 1); }

void SoundManager::DOOffEffects() { Prefs().SetInt(EffectOnPref, 0); }

engine::AudioSource& SoundManager::MakeSource(std::string_view name, float volume) {
  engine::GameObject& object = GetRuntime().CreateObject(std::string(name));
  auto& source = object.AddComponent<engine::AudioSource>();
  source.SetPlayOnAwake(false);
  source.SetVolume(volume);
  // The subscription holds a handle and not a reference, so an object that is already gone is
  // skipped.
  const engine::Handle<engine::GameObject> handle(&object);
  sceneChangeHandlers_.push_back(Corbel::onSceneChanged().Subscribe([handle] {
    if (handle) handle->GetRuntime().DestroyImmediate(*handle);
  }));
  return source;
}

// Do not keep the returned reference across a scene change: the object behind it is destroyed and
// a later call makes another.
engine::AudioSource& SoundManager::MusicSource() {
  if (!mMusicSource) {
    engine::AudioSource& made = MakeSource("Music Audio Source", MusicVolume());
    made.SetLoop(isLoop);
    mMusicSource = &made;
  }
  return *mMusicSource;
}

engine::AudioSource& SoundManager::EffectSource() {
  if (!mSonoreEffectSource) mSonoreEffectSource = &MakeSource("Effect Audio Source", EffectVolume());
  return *mSonoreEffectSource;
}

void SoundManager::PlayMusic() {
  if (!HasMusic()) return;
  SoundManager& manager = Instance();
  engine::AudioSource& source = manager.MusicSource();
  if (!manager.isLoop) {
    manager.StartRoutine(manager.AutoPlay());
    return;
  }
  int index = Prefs().GetInt(CurrentMusicPref, 0);
  // The stored index may not fit the present list: with 3 tracks, a stored 5 starts track 0.
  if (index < 0 || index >= MusicCount()) index = 0;
  manager.currentMusicIndex_ = index;
  source.SetClip(manager.musics[static_cast<std::size_t>(index)]);
  source.Play();
}

// The index is written twice because the two modes read different places: looping reads the
// preference, AutoPlay reads the member.
void SoundManager::PlayMusic(int index) {
  Instance().currentMusicIndex_ = index;
  Prefs().SetInt(CurrentMusicPref, index);
  PlayMusic();
}

engine::Routine SoundManager::AutoPlay() {
  while (HasMusic()) {
    // Wraps at the end of the list: after the last of 3 tracks the index is 3 and goes back to 0.
    if (currentMusicIndex_ < 0 || currentMusicIndex_ >= MusicCount()) currentMusicIndex_ = 0;
    // Fetched anew for each track, since a scene change during the wait can destroy the source.
    engine::AudioSource& source = MusicSource();
    const engine::AudioClipRef track = musics[static_cast<std::size_t>(currentMusicIndex_)];
    source.SetClip(track);
    source.Play();
    co_await engine::Seconds(track ? track->Length() : 0.0);
    ++currentMusicIndex_;
  }
  // Reached once music is off or the list is empty, which is checked only between tracks; the
  // index has by then moved past the track last played.
  Prefs().SetInt(CurrentMusicPref, currentMusicIndex_);
}

void SoundManager::StopMusic() {
  if (engine::AudioSource* source = Instance().mMusicSource.Get(); source != nullptr && HasMusic()) source->Stop();
}

void SoundManager::PauseMusic() {
  if (engine::AudioSource* source = Instance().mMusicSource.Get(); source != nullptr && HasMusic()) source->Pause();
}

void SoundManager::ResumeMusic() {
  if (engine::AudioSource* source = Instance().mMusicSource.Get(); source != nullptr && HasMusic()) {
    source->UnPause();
  }
}

void SoundManager::ShuffleMusics() {
  if (!HasMusic()) return;
  SoundManager& manager = Instance();
  manager.MusicSource();
  // Only the order of the list changes: the source keeps its clip, while a stored index may now
  // mean another track.
  Extensions::ListExtensions::Shuffle(manager.musics);
}

void SoundManager::PlayEffect(engine::AudioClipRef clip) {
  if (!HasEffect() || !clip) return;
  engine::AudioSource& source = Instance().EffectSource();
  // A free source takes the clip itself; giving it a new clip while it plays would cut off the
  // effect still sounding.
  if (!source.IsPlaying()) {
    source.SetClip(std::move(clip));
    source.Play();
    return;
  }
  // The source sounds one clip at a time: another effect meanwhile sounds beside it.
  engine::OneShotAudio::Play(source.GetRuntime(), std::move(clip), EffectVolume(), &source.Owner());
}

void SoundManager::PlayEffect(engine::AudioClipRef clip, glm::vec2 position) {
  if (!HasEffect() || !clip) return;
  SoundManager& manager = Instance();
  manager.EffectSource();
  engine::OneShotAudio::Play(manager.GetRuntime(), std::move(clip), 1.0f, nullptr, position);
}

void SoundManager::AddListeners(engine::ui::Toggle& musicToggle, engine::ui::Slider& musicSlider,
                                engine::ui::Toggle& effectToggle, engine::ui::Slider& effectSlider) {
  SoundManager& manager = Instance();
  // The controls are set before the listeners below are added, so showing the stored state does
  // not itself start music or write preferences through them.
  musicToggle.SetIsOn(Prefs().GetInt(MusicOnPref, 1) != 0 && !manager.musics.empty());
  effectToggle.SetIsOn(HasEffect());
  musicSlider.SetValue(MusicVolume());
  effectSlider.SetValue(EffectVolume());
  manager.listeners_.push_back(
      musicToggle.OnValueChanged().Subscribe([](bool on) { on ? DOOnMusic() : DOOffMusic(); }));
  manager.listeners_.push_back(
      effectToggle.OnValueChanged().Subscribe([](bool on) { on ? DOOnEffects() : DOOffEffects(); }));
  manager.listeners_.push_back(musicSlider.OnValueChanged().Subscribe([](float volume) { SetMusicVolume(volume); }));
  manager.listeners_.push_back(effectSlider.OnValueChanged().Subscribe([](float volume) { SetEffectVolume(volume); }));
}

void SoundManager::Awake() {
  MusicSource();
  EffectSource();
  if (isPlayingOnAwake) PlayMusic();
}

// With music switched off both calls do nothing, so coming back to the application does not start
// it.
void SoundManager::OnApplicationPause(bool paused) { paused ? PauseMusic() : ResumeMusic(); }

// The chosen track is not reset here.
void SoundManager::OnApplicationQuit() {
  // The next launch starts with the switches on and the volumes at their middle.
  Prefs().SetInt(MusicOnPref, 1);
  Prefs().SetInt(EffectOnPref, 1);
  Prefs().SetFloat(MusicVolumePref, kDefaultVolume);
  Prefs().SetFloat(EffectVolumePref, kDefaultVolume);
}

}  // namespace CorbelEngine
