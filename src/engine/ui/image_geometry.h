#pragma once

#include <glm/vec4.hpp>

#include "engine/ui/mesh.h"

namespace engine::ui {

enum class FillMethod { Horizontal, Vertical, Radial360 };

struct FillSpec {
  FillMethod method = FillMethod::Radial360;
  float amount = 1;
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
  int origin = 0;
  bool clockwise = true;
};

// Nine quads: corners unscaled (shrunk evenly when the rectangle is smaller than the borders), edges
// stretched along one axis, the centre along both. Border is left, top, right, bottom in units.
void AddSliced(Mesh& mesh, const gfx::BitmapRef& texture, Rect2 rect, glm::vec4 border, glm::vec2 nativeSize,
               gfx::Color color);

// The part of the rectangle a fill of this amount shows, with texture coordinates to match.
void AddFilled(Mesh& mesh, const gfx::BitmapRef& texture, Rect2 rect, const FillSpec& fill, gfx::Color color);

// The largest rectangle of the picture's aspect that fits, centred.
Rect2 FitAspect(Rect2 rect, glm::vec2 aspect);

}  // namespace engine::ui
