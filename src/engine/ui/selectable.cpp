/*
 * Works out whether a widget accepts input and tracks whether it is held, touching the owner only
 * when one of these two flags really changes.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/canvas_group.h"

namespace engine::ui {

void Selectable::SetInteractable(bool value) {
  if (value == interactable_) return;
  interactable_ = value;
  if (!value) SetPressed(false);
  Owner().Touch();
}

bool Selectable::IsInteractable() const {
  if (!interactable_) return false;
  // Starts at the widget's own object, so a group beside it counts too; disabled groups are passed
  // over.
  for (const GameObject* object = &Owner(); object != nullptr; object = object->Parent()) {
    for (auto* group : object->GetComponents<CanvasGroup>()) {
      if (group->Enabled() && !group->Interactable()) return false;
    }
  }
  return true;
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (IsInteractable()) SetPressed(true);
}

void Selectable::SetPressed(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  Owner().Touch();
}

}  // namespace engine::ui
