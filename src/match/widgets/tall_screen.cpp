/*
 * Measures the screen's proportions and compares them with the tall-screen limit.
 */
#include "match/widgets/tall_screen.h"

#include "engine/core/display.h"
#include "engine/core/runtime.h"

namespace Kestrune::Tumbleyard::UI {

float ScreenAspect(const engine::Runtime& runtime) {
  glm::vec2 pixels = runtime.CanvasSize() * runtime.PixelsPerUnit();
  if (const auto& display = runtime.GetWorld().display) pixels = glm::vec2(display->PixelSize());
  // 1080 by 2340 pixels gives about 2.17, which is tall; 1080 by 1920 gives about 1.78, which is
  // not.
  return pixels.x > 0 ? pixels.y / pixels.x : 0.0f;
}

bool IsTallScreen(const engine::Runtime& runtime) { return ScreenAspect(runtime) >= kTallScreenRatio; }

}  // namespace Kestrune::Tumbleyard::UI
