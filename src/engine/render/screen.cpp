/*
 * Answers the screen's pixel size from the display or, without one, from the canvas.
 */
#include "engine/render/screen.h"

#include <cmath>

#include "engine/core/runtime.h"

namespace engine {

glm::ivec2 ScreenPixels(const Runtime& runtime) {
  if (const auto& display = runtime.GetWorld().display) return display->PixelSize();
  const glm::vec2 canvas = runtime.CanvasSize() * runtime.PixelsPerUnit();
  // The origin's x counts for both sides: 1000 canvas pixels with an origin of 40 make 1080.
  return {static_cast<int>(std::lround(canvas.x + 2 * runtime.CanvasOrigin().x)),
          static_cast<int>(std::lround(canvas.y))};
}

}  // namespace engine
