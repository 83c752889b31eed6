/*
 * Ties a tap on the object's button to a language change and, optionally, a scene load; without a
 * button nothing is subscribed.
 */
#include "toolkit/localization/flag.h"

#include "engine/ui/button.h"
#include "toolkit/localization/vox_localization.h"

namespace CorbelEngine::Localization {

void Flag::Start() {
  if (auto* button = GetComponent<engine::ui::Button>()) {
    click_ = button->OnClick().Subscribe([this] { OnClick(); });
  }
}

void Flag::OnClick() const {
  VoxLocalization::ChangeLanguage(language);
  if (loadNextLevel) {
    VoxLocalization::LoadNextLevel();
  }
}

}  // namespace CorbelEngine::Localization
