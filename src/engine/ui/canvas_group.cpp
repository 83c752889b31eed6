/*
 * Stores a group's settings and touches the owner only when a value changes.
 */
#include "engine/ui/canvas_group.h"

#include <algorithm>

namespace engine::ui {

void CanvasGroup::SetAlpha(float alpha) {
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  // Compared after clamping, so setting 1.5 on a group at 1 changes nothing.
  if (alpha == alpha_) return;
  alpha_ = alpha;
  Owner().Touch();
}

void CanvasGroup::SetInteractable(bool value) {
  if (value == interactable_) return;
  interactable_ = value;
  Owner().Touch();
}

}  // namespace engine::ui
