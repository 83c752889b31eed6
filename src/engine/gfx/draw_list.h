#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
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
  // Reworks the image that the commands before `overlayFrom` drew, before the rest are drawn on top
  // of it: the cameras' image effects, which leave the immediate-mode overlay alone. None when empty.
  std::function<Bitmap(Bitmap)> imageEffects;
  std::size_t overlayFrom = 0;
};

}  // namespace engine::gfx
