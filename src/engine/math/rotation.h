#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// A rotation in space. The canvas is flat, so what shows of it on screen is its turn about the axis
// out of the screen (z), clockwise in degrees like RectTransform's rotation.
using Quaternion = glm::quat;

namespace rotation {

inline Quaternion Identity() { return {1, 0, 0, 0}; }
// Euler angles in degrees, applied about z, then x, then y.
Quaternion FromEuler(glm::vec3 degrees);
// The same angles back, each in [0, 360).
glm::vec3 ToEuler(const Quaternion& rotation);
// Linear interpolation of the components, normalised, with t clamped to [0, 1]; it takes the
// shorter way round.
Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t);
// The turn about the screen's axis, and a rotation that is only that turn.
float ScreenAngle(const Quaternion& rotation);
Quaternion FromScreenAngle(float degrees);

}  // namespace rotation
}  // namespace engine
