#pragma once

#include <memory>

#include "engine/ui/canvas_group.h"
#include "toolkit/interpolation/interpolation.h"

namespace CorbelEngine::Extensions {

// Fades of a panel's opacity. Each returns the interpolation unstarted; it holds while the panel is
// hidden and ends when the panel is destroyed.
struct CanvasGroupExtensions {
  static std::shared_ptr<Interpolations::Interpolation<float>> DOFade(engine::ui::CanvasGroup& group, float from,
                                                                      float to, float duration);
  // Shows the panel's object at once, at opacity 0.
  static std::shared_ptr<Interpolations::Interpolation<float>> DOFadeIn(engine::ui::CanvasGroup& group, float duration);
  // Hides the panel's object at the end of the pass.
  static std::shared_ptr<Interpolations::Interpolation<float>> DOFadeOut(engine::ui::CanvasGroup& group,
                                                                         float duration);
};

}  // namespace CorbelEngine::Extensions
