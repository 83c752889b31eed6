/*
 * Checks the conversions between Euler angles in degrees and quaternions, the order in which the
 * axes turn, and Lerp. Round trips are compared as rotations and not as angles, since different
 * angles can describe one rotation.
 */
#include "engine/math/rotation.h"

#include <gtest/gtest.h>

namespace {

using engine::rotation::FromEuler;
using engine::rotation::ToEuler;

// A quaternion and its negative are the same rotation, so a dot product of either 1 or -1 passes.
void ExpectSameRotation(const engine::Quaternion& a, const engine::Quaternion& b) {
  EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-4f);
}

class EulerRoundTrip : public testing::TestWithParam<glm::vec3> {};

TEST_P(EulerRoundTrip, GivesTheSameRotationBack) {
  const engine::Quaternion rotation = FromEuler(GetParam());
  ExpectSameRotation(FromEuler(ToEuler(rotation)), rotation);
}

// The last two turn x by 90 and 270, where y and z turn about the same line and the angles are not
// unique.
INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         testing::Values(glm::vec3(0, 0, 0), glm::vec3(30, 0, 0), glm::vec3(0, 45, 0),
                                         glm::vec3(10, 20, 30), glm::vec3(-40, 170, 300), glm::vec3(90, 30, 0),
                                         glm::vec3(270, 10, 50)));

TEST(RotationTest, AnglesComeBackInTheirOwnRange) {
  // Results lie from 0 up to 360: -30 + 360 = 330 and 400 - 360 = 40.
  const glm::vec3 angles = ToEuler(FromEuler({-30, 400, 10}));
  EXPECT_NEAR(angles.x, 330, 1e-2f);
  EXPECT_NEAR(angles.y, 40, 1e-2f);
  EXPECT_NEAR(angles.z, 10, 1e-2f);
}

TEST(RotationTest, ZTurnsFirstThenXThenY) {
  // A quarter turn about z takes x to y; then a quarter turn about x takes y to z.
  const glm::vec3 moved = FromEuler({90, 0, 90}) * glm::vec3(1, 0, 0);
  // With x first, (1, 0, 0) would stay put and z would then take it to y, leaving moved.z at 0.
  EXPECT_NEAR(moved.z, 1, 1e-5f);
}

TEST(RotationTest, LerpIsNormalisedClampedAndTakesTheShortWay) {
  const engine::Quaternion from = engine::rotation::Identity();
  const engine::Quaternion to = -engine::rotation::FromScreenAngle(90);  // the same turn, other sign
  const engine::Quaternion half = engine::rotation::Lerp(from, to, 0.5f);
  EXPECT_NEAR(glm::length(half), 1, 1e-5f);
  EXPECT_NEAR(engine::rotation::ScreenAngle(half), 45, 1e-3f);
  // A factor of 7 is clamped to 1, which gives the end rotation.
  ExpectSameRotation(engine::rotation::Lerp(from, to, 7), to);
}

}  // namespace
