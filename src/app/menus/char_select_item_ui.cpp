/*
 * Writes a character row's texts, picture and progress into its widgets and switches its buttons,
 * with the widgets' active flags as the only record of which button shows. Unbound widgets are
 * skipped.
 */
#include "app/menus/char_select_item_ui.h"

#include <array>
#include <utility>

namespace app {

void CharSelectItemUI::SetIcon(engine::SpriteRef icon) {
  if (_Icon) _Icon->SetOverrideSprite(std::move(icon));
}

void CharSelectItemUI::SetName(std::string text) {
  if (_nameText) _nameText->SetText(std::move(text));
}

void CharSelectItemUI::SetDetailText(std::string text) {
  if (_detailText) _detailText->SetText(std::move(text));
}

void CharSelectItemUI::SetSliderText(std::string text) {
  if (_sliderText) _sliderText->SetText(std::move(text));
}

void CharSelectItemUI::SetProgressSlider(float value) {
  if (_progressSlider) _progressSlider->SetValueWithoutNotify(value);
}

// Switches the slider's parent, so what surrounds the bar goes with it. Without a slider or a
// parent nothing happens.
void CharSelectItemUI::SetShowProgressSlider(bool show) {
  if (auto* parent = _progressSlider ? _progressSlider->Owner().Parent() : nullptr) parent->SetActive(show);
}

bool CharSelectItemUI::ProgressShown() const {
  const auto* parent = _progressSlider ? _progressSlider->Owner().Parent() : nullptr;
  return parent != nullptr && parent->ActiveSelf();
}

void CharSelectItemUI::ShowNoButton() {
  for (const auto* button : {&_equipButton, &_equipedButton, &_unlockButton}) {
    if (*button) (*button)->SetActive(false);
  }
}

// Should several be active, the first in this order wins: equip before equipped, unlock and
// unavailable.
std::string_view CharSelectItemUI::ShownButton() const {
  const std::array<std::pair<const engine::Handle<engine::GameObject>*, std::string_view>, 4> buttons = {{
      {&_equipButton, "equip"},
      {&_equipedButton, "equipped"},
      {&_unlockButton, "unlock"},
      {&_unavailableButton, "unavailable"},
  }};
  for (const auto& [button, name] : buttons) {
    if (*button && (*button)->ActiveSelf()) return name;
  }
  return "";
}

// Buttons are told apart by the address of the handle, so pass the member itself; a copy would
// match none and turn all four off.
void CharSelectItemUI::ShowOnly(const engine::Handle<engine::GameObject>& button, bool show) {
  for (const auto* each : {&_equipButton, &_equipedButton, &_unlockButton, &_unavailableButton}) {
    if (*each) (*each)->SetActive(each == &button ? show : false);
  }
}

}  // namespace app
