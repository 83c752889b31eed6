#pragma once

#include <stdexcept>

#include "engine/gfx/color.h"

namespace CorbelEngine::Interpolations {

// Two colours that ease together, such as the two ends of a gradient.
struct DoubleColor {
  engine::gfx::Color first;
  engine::gfx::Color second;

  const engine::gfx::Color& First() const { return first; }
  void SetFirst(const engine::gfx::Color& color) { first = color; }
  const engine::gfx::Color& Second() const { return second; }
  void SetSecond(const engine::gfx::Color& color) { second = color; }

  engine::gfx::Color& operator[](int index) {
    if (index == 0) return first;
    if (index == 1) return second;
    throw std::out_of_range("DoubleColor has the indices 0 and 1 only");
  }
  bool operator==(const DoubleColor&) const = default;
};

}  // namespace CorbelEngine::Interpolations
