#pragma once

namespace engine::gfx {

// Four whole-number insets of a rectangle, as a style's border or padding.
struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  int Horizontal() const { return left + right; }
  int Vertical() const { return top + bottom; }
  bool operator==(const RectOffset&) const = default;
};

}  // namespace engine::gfx
