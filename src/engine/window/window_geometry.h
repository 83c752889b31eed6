#pragma once

#include <glm/vec2.hpp>

namespace engine::window {

struct ScreenArea {
  glm::ivec2 origin{0, 0};
  glm::ivec2 size{0, 0};
};

// The largest 9:16 window that takes at most a fixed share of the usable area, centred in it, so that
// the title bar and the task bar still fit beside it on a small laptop screen.
ScreenArea FitPortraitWindow(const ScreenArea& usable);

}  // namespace engine::window
