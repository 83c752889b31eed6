/*
 * Overloads EaseValue for floats, glm vectors and colours, so that generic code can ease any of
 * them with one call that ends in Equation.
 */
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/gfx/color.h"
#include "engine/tween/ease.h"

namespace engine::tween {

// Vectors and colours ease component by component.
inline float EaseValue(Ease ease, float from, float to, float progress) { return Equation(ease, from, to, progress); }

// N is deduced from both ends, so they must have the same length.
template <glm::length_t N>
glm::vec<N, float> EaseValue(Ease ease, const glm::vec<N, float>& from, const glm::vec<N, float>& to, float progress) {
  glm::vec<N, float> value;
  for (glm::length_t i = 0; i < N; ++i) value[i] = Equation(ease, from[i], to[i], progress);
  return value;
}

// Alpha eases like the other channels. Nothing is clamped, so Back and Elastic can take a channel
// beyond its two ends.
inline gfx::Color EaseValue(Ease ease, const gfx::Color& from, const gfx::Color& to, float progress) {
  return {Equation(ease, from.r, to.r, progress), Equation(ease, from.g, to.g, progress),
          Equation(ease, from.b, to.b, progress), Equation(ease, from.a, to.a, progress)};
}

}  // namespace engine::tween
