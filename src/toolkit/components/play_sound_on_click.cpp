/*
 * Subscribes at start to the button on its own object; with no button or no clip, a tap plays
 * nothing.
 */
#include "toolkit/components/play_sound_on_click.h"

#include "engine/audio_source/one_shot_audio.h"
#include "engine/ui/button.h"

namespace CorbelEngine {

void PlaySoundOnClick::Start() {
  auto* button = GetComponent<engine::ui::Button>();
  if (button == nullptr) return;
  click_ = button->OnClick().Subscribe([this] {
    if (clip) engine::OneShotAudio::Play(GetRuntime(), clip, 1.0f);
  });
}

}  // namespace CorbelEngine
