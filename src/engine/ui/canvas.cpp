/*
 * Touches the owner when a sorting setting really changes, and works out whether a canvas draws on
 * its own.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/ui_system.h"

namespace engine::ui {

void Canvas::SetSortingOrder(int order) {
  if (order == sortingOrder_) return;
  sortingOrder_ = order;
  Owner().Touch();
}

void Canvas::SetOverrideSorting(bool value) {
  if (value == overrideSorting_) return;
  overrideSorting_ = value;
  Owner().Touch();
}

bool Canvas::IsSortingRoot() const {
  if (overrideSorting_) return true;
  // Any enabled canvas above counts, not just one on the parent; disabled ones are passed over.
  for (GameObject* above = Owner().Parent(); above != nullptr; above = above->Parent()) {
    if (auto* canvas = above->GetComponent<Canvas>(); canvas != nullptr && canvas->Enabled()) return false;
  }
  return true;
}

void Canvas::Awake() { UiSystem::Of(GetRuntime()); }

}  // namespace engine::ui
