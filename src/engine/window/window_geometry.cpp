/*
 * Sizes a 9:16 window by the tighter of the screen's two limits, with a floor on the height.
 */
#include "engine/window/window_geometry.h"

#include <algorithm>

namespace engine::window {

namespace {

constexpr double kShareOfScreen = 0.9;
constexpr int kAspectWidth = 9;
constexpr int kAspectHeight = 16;
constexpr int kSmallestHeight = 160;

}  // namespace

ScreenArea FitPortraitWindow(const ScreenArea& usable) {
  const double maxHeight = usable.size.y * kShareOfScreen;
  const double maxWidth = usable.size.x * kShareOfScreen;
  // On 1366 x 768 the limits are 691.2 and 2185.6, giving 388 x 691 at (489, 38).
  const double height = std::min(maxHeight, maxWidth * kAspectHeight / kAspectWidth);
  ScreenArea window;
  window.size.y = std::max(kSmallestHeight, static_cast<int>(height));
  window.size.x = window.size.y * kAspectWidth / kAspectHeight;
  window.origin = usable.origin + (usable.size - window.size) / 2;
  return window;
}

}  // namespace engine::window
