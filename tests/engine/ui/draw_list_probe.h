/*
 * Turns a draw list back into plain triangles so that tests can measure what was drawn.
 * Triangles() walks the commands in order, and Area() and BoundsOf() reduce its result to numbers
 * a test can compare. Each triangle carries its command's texture and clip, but neither measure
 * applies the clip.
 */
#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include <glm/common.hpp>

#include "engine/gfx/draw_list.h"

namespace ui_testing {

// One triangle of a draw list with what its command carries.
struct Triangle {
  std::array<engine::gfx::Vertex, 3> corners;
  engine::gfx::BitmapRef texture;
  std::optional<engine::gfx::ClipRect> clip;
  // Half the cross product of two edges; the absolute value makes the winding order irrelevant.
  float Area() const {
    glm::vec2 a = corners[0].position;
    glm::vec2 b = corners[1].position;
    glm::vec2 c = corners[2].position;
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
};

inline bool SameHue(engine::gfx::Color a, engine::gfx::Color b) {
  return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

// Triangles in drawing order; with a colour, those whose first corner has it (alpha aside).
inline std::vector<Triangle> Triangles(const engine::gfx::DrawList& list,
                                       std::optional<engine::gfx::Color> color = std::nullopt) {
  std::vector<Triangle> found;
  for (const auto& command : list.commands) {
    // Writing the bound as i + 2 keeps an empty command from wrapping the unsigned size, and drops
    // a trailing one or two vertices.
    for (std::size_t i = 0; i + 2 < command.vertices.size(); i += 3) {
      Triangle triangle{
          {command.vertices[i], command.vertices[i + 1], command.vertices[i + 2]}, command.texture, command.clip};
      if (!color || SameHue(triangle.corners[0].color, *color)) found.push_back(triangle);
    }
  }
  return found;
}

inline float Area(const std::vector<Triangle>& triangles) {
  float area = 0;
  for (const auto& triangle : triangles) area += triangle.Area();
  return area;
}

struct Bounds {
  glm::vec2 min;
  glm::vec2 max;
};
inline Bounds BoundsOf(const std::vector<Triangle>& triangles) {
  // Starts from a real corner, since starting from zero would stretch the box to the origin. An
  // empty list throws here.
  Bounds bounds{triangles.at(0).corners[0].position, triangles.at(0).corners[0].position};
  for (const auto& triangle : triangles) {
    for (const auto& corner : triangle.corners) {
      bounds.min = glm::min(bounds.min, corner.position);
      bounds.max = glm::max(bounds.max, corner.position);
    }
  }
  return bounds;
}

}  // namespace ui_testing
