#pragma once

#include <type_traits>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/gfx/color.h"
#include "engine/gfx/rect.h"
#include "engine/gfx/rect_offset.h"
#include "engine/math/rotation.h"
#include "toolkit/interpolation/double_color.h"
#include "toolkit/interpolation/ease_types.h"

namespace CorbelEngine::Interpolations {

// Eased values between two ends at a progress of 0 to 1, on the engine's ease curves, so that the
// toolkit's interpolations and the engine's tweens move alike. Progress at or past 1 gives the end
// exactly, at or below 0 the start.
class Easing {
 public:
  // Types outside the list ease linearly.
  static float Equation(EaseTypes type, float from, float to, float time);

  static float Get(EaseTypes type, float from, float to, float t) { return Equation(type, from, to, t); }
  static glm::vec2 Get(EaseTypes type, const glm::vec2& from, const glm::vec2& to, float t);
  static glm::vec3 Get(EaseTypes type, const glm::vec3& from, const glm::vec3& to, float t);
  static glm::vec4 Get(EaseTypes type, const glm::vec4& from, const glm::vec4& to, float t);
  static engine::gfx::Color Get(EaseTypes type, const engine::gfx::Color& from, const engine::gfx::Color& to, float t);
  static engine::gfx::Rect Get(EaseTypes type, const engine::gfx::Rect& from, const engine::gfx::Rect& to, float t);
  static engine::gfx::RectOffset Get(EaseTypes type, const engine::gfx::RectOffset& from,
                                     const engine::gfx::RectOffset& to, float t);
  // Fast leaves the result unnormalised.
  static engine::Quaternion Get(EaseTypes type, const engine::Quaternion& from, const engine::Quaternion& to, float t,
                                RotationModes mode);

  // With Custom and a curve, the curve's value at the progress places the result between the ends
  // (clamped); Custom without one gives the end for numbers and eases the rest linearly.
  static float Ease(EaseTypes type, float from, float to, float time, const AnimationCurve& motion = {});
  // Eased as a number, then truncated toward zero.
  static int Ease(EaseTypes type, int from, int to, float time, const AnimationCurve& motion = {});
  static glm::vec2 Ease(EaseTypes type, const glm::vec2& from, const glm::vec2& to, float time,
                        const AnimationCurve& motion = {});
  static glm::vec3 Ease(EaseTypes type, const glm::vec3& from, const glm::vec3& to, float time,
                        const AnimationCurve& motion = {});
  static glm::vec4 Ease(EaseTypes type, const glm::vec4& from, const glm::vec4& to, float time,
                        const AnimationCurve& motion = {});
  static engine::gfx::Color Ease(EaseTypes type, const engine::gfx::Color& from, const engine::gfx::Color& to,
                                 float time, const AnimationCurve& motion = {});
  static engine::gfx::Rect Ease(EaseTypes type, const engine::gfx::Rect& from, const engine::gfx::Rect& to, float time,
                                const AnimationCurve& motion = {});
  // Each side eased as a whole number.
  static engine::gfx::RectOffset Ease(EaseTypes type, const engine::gfx::RectOffset& from,
                                      const engine::gfx::RectOffset& to, float time, const AnimationCurve& motion = {});
  static engine::Quaternion Ease(EaseTypes type, const engine::Quaternion& from, const engine::Quaternion& to,
                                 float time, const AnimationCurve& motion = {},
                                 RotationModes mode = RotationModes::Around360);
  static DoubleColor Ease(EaseTypes type, const DoubleColor& from, const DoubleColor& to, float time,
                          const AnimationCurve& motion = {});

  // Any value type above; any other gives its empty value.
  template <class T>
  static T Ease(EaseTypes type, const T& from, const T& to, float time, const AnimationCurve& motion,
                RotationModes mode);
};

template <class T>
concept Easeable = requires(const T& value) {
  Easing::Ease(EaseTypes::Linear, value, value, 0.0f);
};

template <class T>
T Easing::Ease(EaseTypes type, const T& from, const T& to, float time, const AnimationCurve& motion,
               RotationModes mode) {
  if constexpr (std::is_same_v<T, engine::Quaternion>) {
    return Ease(type, from, to, time, motion, mode);
  } else if constexpr (Easeable<T>) {
    return Ease(type, from, to, time, motion);
  } else {
    return T{};
  }
}

}  // namespace CorbelEngine::Interpolations
