/*
 * Registers with the UI system's layouts while enabled, and there supplies a signature and resizes
 * its object.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/ui/ui_system.h"

namespace engine::ui {

void ContentSizeFitter::SetFit(FitMode horizontal, FitMode vertical) {
  horizontalFit_ = horizontal;
  verticalFit_ = vertical;
  Owner().Touch();
}

void ContentSizeFitter::Awake() { UiSystem::Of(GetRuntime()); }
void ContentSizeFitter::OnEnable() { UiSystem::Of(GetRuntime()).Layouts().Add(*this, *this); }
void ContentSizeFitter::OnDisable() { UiSystem::Of(GetRuntime()).Layouts().Remove(*this); }

std::uint64_t ContentSizeFitter::LayoutSignature() const {
  Signature signature;
  // Takes in the current size too, so a resize from elsewhere also alters the signature.
  signature.Add(Owner().Version()).Add(PreferredSizeOf(Owner())).Add(Rect().LocalRect().size);
  return signature.Value();
}

void ContentSizeFitter::ApplyLayout() {
  // Starts from the current size so that an unconstrained axis keeps it: 200x50 with a preferred
  // 120x30 and only the vertical fit set becomes 200x30.
  glm::vec2 size = Rect().LocalRect().size;
  glm::vec2 preferred = PreferredSizeOf(Owner());
  if (horizontalFit_ == FitMode::PreferredSize) size.x = preferred.x;
  if (verticalFit_ == FitMode::PreferredSize) size.y = preferred.y;
  Rect().SetSize(size);
}

}  // namespace engine::ui
