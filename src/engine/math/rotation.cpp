/*
 * Converts between quaternions and Euler angles in degrees, and blends rotations. FromEuler
 * multiplies y * x * z and ToEuler's formulas are the inverse of exactly that order, so neither
 * can change alone. The screen-angle helpers go through both.
 */
#include "engine/math/rotation.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine::rotation {

namespace {

constexpr float kGimbalLimit = 0.99999f;

// fmod keeps the sign, so -90 becomes 270. A tiny negative such as -0.000001 rounds to 360 when
// 360 is added, which the last line turns into 0.
float Wrapped(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Quaternion FromEuler(glm::vec3 degrees) {
  const glm::vec3 radians = glm::radians(degrees);
  const Quaternion aboutX = glm::angleAxis(radians.x, glm::vec3(1, 0, 0));
  const Quaternion aboutY = glm::angleAxis(radians.y, glm::vec3(0, 1, 0));
  const Quaternion aboutZ = glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
  return aboutY * aboutX * aboutZ;
}

glm::vec3 ToEuler(const Quaternion& rotation) {
  const Quaternion q = glm::normalize(rotation);
  // Rounding can push the sine just past 1, where asin would return NaN.
  const float sinX = std::clamp(2.0f * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y = 0;
  float z = 0;
  if (std::abs(sinX) < kGimbalLimit) {
    y = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
    z = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
  } else {
    // Looking straight up or down, y and z turn about the same axis: all of it goes to y.
    y = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
  }
  return {Wrapped(glm::degrees(x)), Wrapped(glm::degrees(y)), Wrapped(glm::degrees(z))};
}

Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // q and -q are the same rotation. Flipping the sign on a negative dot product picks the nearer
  // one, and also keeps opposite inputs from cancelling to zero halfway, which could not be
  // normalised.
  const float sign = glm::dot(from, to) < 0 ? -1.0f : 1.0f;
  const Quaternion mixed = from * (1.0f - t) + to * (sign * t);
  return glm::normalize(mixed);
}

float ScreenAngle(const Quaternion& rotation) { return ToEuler(rotation).z; }

Quaternion FromScreenAngle(float degrees) { return FromEuler({0, 0, degrees}); }

}  // namespace engine::rotation
