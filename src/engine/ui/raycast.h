#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/draw_order.h"

namespace engine::ui {

// The graphic a finger at this point (canvas units) touches. The nearest wins: graphics are tried
// front to back, and the art of a small button or toggle takes taps in a margin around it up to
// its minimum hit area. A margin gives way to a graphic of another widget that is really touched;
// where margins overlap, the art closest to the point wins.
Graphic* Raycast(const std::vector<DrawItem>& order, glm::vec2 point);

}  // namespace engine::ui
