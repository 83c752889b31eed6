/*
 * Float value types for sizes and rectangles, compared exactly, field by field.
 */
#pragma once

namespace engine::gfx {

struct Size {
  float width = 0;
  float height = 0;
  bool operator==(const Size&) const = default;
};

// An axis-aligned rectangle; y grows downwards.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  float Right() const { return x + width; }
  float Bottom() const { return y + height; }
  // One side at zero or below is enough: 5 by 0 is empty.
  bool Empty() const { return width <= 0 || height <= 0; }
  bool operator==(const Rect&) const = default;
};

}  // namespace engine::gfx
