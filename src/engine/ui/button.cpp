/*
 * Turns a click into onClick, with the button's object as owner, while the button is interactable.
 */
#include "engine/ui/button.h"

namespace engine::ui {

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) onClick_.Invoke(Owner());
}

}  // namespace engine::ui
