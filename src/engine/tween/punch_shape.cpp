/*
 * Shapes a punch as vibrato half-waves of a sine that fade linearly to 0, with negative swings
 * scaled by the clamped elasticity.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/tween/value_tween.h"

namespace engine::tween {

float PunchShape(float progress, int vibrato, float elasticity) {
  const float swing = std::sin(progress * static_cast<float>(vibrato) * std::numbers::pi_v<float>);
  const float fade = 1.0f - progress;
  return (swing < 0 ? swing * std::clamp(elasticity, 0.0f, 1.0f) : swing) * fade;
}

}  // namespace engine::tween
