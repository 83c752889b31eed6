#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/gfx/bitmap.h"
#include "engine/gfx/color.h"

namespace engine::gfx {

// One corner of a triangle, in window pixels, with its texture coordinate (0..1) and a colour that
// multiplies the texel (white leaves the texture as it is; the alpha carries group opacity).
struct Vertex {
  glm::vec2 position;
  Color color;
  glm::vec2 uv;
};

struct ClipRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Triangles (three vertices each) drawn with one texture, or untextured when texture is null.
struct DrawCommand {
  BitmapRef texture;
  std::vector<Vertex> vertices;
  std::optional<ClipRect> clip;
};

// What one frame shows, back to front.
struct DrawList {
  Color background{0, 0, 0, 1};
  std::vector<DrawCommand> commands;
};

}  // namespace engine::gfx
