/*
 * Each slider is set to the stored volume before its listener is added, so showing the value does
 * not write it back through that listener. A slider left unset is skipped without affecting the
 * other.
 */
#include "toolkit/components/sound_manager_ui.h"

#include "toolkit/components/sound_manager.h"

namespace CorbelEngine {

void SoundManagerUI::Start() {
  if (engine::ui::Slider* music = musicSlider.Get()) {
    music->SetValue(SoundManager::MusicVolume());
    listeners_.push_back(music->OnValueChanged().Subscribe([](float volume) { SoundManager::SetMusicVolume(volume); }));
  }
  if (engine::ui::Slider* effect = effectSlider.Get()) {
    effect->SetValue(SoundManager::EffectVolume());
    listeners_.push_back(
        effect->OnValueChanged().Subscribe([](float volume) { SoundManager::SetEffectVolume(volume); }));
  }
}

}  // namespace CorbelEngine
