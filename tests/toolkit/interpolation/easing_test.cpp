/*
 * Checks the easing curves as pure functions of a type, two ends and a time, with no device or
 * clock. Equation works on floats; Ease and Get carry the same idea over to integers, vectors,
 * colours, rectangles and rotations. A parameterised suite pins single points of the curves, and
 * the other tests cover what they share: exact ends, custom curves, truncation and the fallbacks.
 */
#include "toolkit/interpolation/easing.h"

#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace {

using CorbelEngine::Interpolations::DoubleColor;
using CorbelEngine::Interpolations::EaseTypes;
using CorbelEngine::Interpolations::Easing;
using CorbelEngine::Interpolations::RotationModes;

struct EquationCase {
  EaseTypes type;
  float time;
  float expected;
};

class EquationTest : public testing::TestWithParam<EquationCase> {};

TEST_P(EquationTest, MatchesTheCurve) {
  const auto& c = GetParam();
  // The ends are 0 and 10, so each expected value is ten times the curve's own output.
  EXPECT_NEAR(Easing::Equation(c.type, 0, 10, c.time), c.expected, 1e-4f);
}

// QuadIn at 0.5 is 0.25, hence 2.5. QuadOutIn runs a whole ease-out in its first half: at 0.25 it
// is midway, 0.75 of 5, hence 3.75. ExpoIn begins near 1/1024 and not at 0, so it jumps just after
// the start. BounceOut first touches the end at 1/2.75. An unknown type and Custom fall back to
// linear.
INSTANTIATE_TEST_SUITE_P(
    Curves, EquationTest,
    testing::Values(EquationCase{EaseTypes::QuadIn, 0.5f, 2.5f}, EquationCase{EaseTypes::QuadOut, 0.5f, 7.5f},
                    EquationCase{EaseTypes::QuadInOut, 0.25f, 1.25f}, EquationCase{EaseTypes::QuadOutIn, 0.25f, 3.75f},
                    EquationCase{EaseTypes::CubicIn, 0.5f, 1.25f}, EquationCase{EaseTypes::SineOut, 0.5f, 7.0710678f},
                    EquationCase{EaseTypes::ExpoIn, 0.0001f, 10.0f / 1024.0f},
                    EquationCase{EaseTypes::BounceOut, 1.0f / 2.75f, 10.0f},
                    EquationCase{static_cast<EaseTypes>(99), 0.3f, 3.0f}, EquationCase{EaseTypes::Custom, 0.3f, 3.0f}));

TEST(EasingTest, EveryTypeGivesTheEndsExactlyAtAndPastThem) {
  // The second pair does not survive from + (to - from) in single precision.
  for (const auto& [from, to] : {std::pair{3.0f, 7.0f}, std::pair{82.329483f, -60.489727f}}) {
    // The cast walks the enumeration by number, so a type numbered after BounceOutIn is not
    // covered here.
    for (int type = 0; type <= static_cast<int>(EaseTypes::BounceOutIn); ++type) {
      SCOPED_TRACE(type);
      // The comparison is exact on purpose: times at or past an end must return the given end
      // itself, not a computed value that is off by a rounding error.
      EXPECT_EQ(Easing::Equation(static_cast<EaseTypes>(type), from, to, 1.2f), to);
      EXPECT_EQ(Easing::Equation(static_cast<EaseTypes>(type), from, to, 1.0f), to);
      EXPECT_EQ(Easing::Equation(static_cast<EaseTypes>(type), from, to, -0.1f), from);
      EXPECT_EQ(Easing::Equation(static_cast<EaseTypes>(type), from, to, 0.0f), from);
    }
  }
}

TEST(EasingTest, BackDipsBelowTheStartAndElasticOvershootsTheEnd) {
  float lowest = 0;
  float lowestAt = 0;
  float highestElastic = 0;
  for (int step = 1; step < 100; ++step) {
    const float t = static_cast<float>(step) / 100;
    const float back = Easing::Equation(EaseTypes::BackIn, 0, 1, t);
    // The comma joins both assignments under the one if, so lowestAt changes only together with
    // lowest.
    if (back < lowest) lowest = back, lowestAt = t;
    highestElastic = std::max(highestElastic, Easing::Equation(EaseTypes::ElasticOut, 0, 1, t));
  }
  EXPECT_LT(lowest, -0.09f);
  // The samples lie 0.01 apart, so the tolerance lets the lowest one sit a single step to either
  // side of 0.42.
  EXPECT_NEAR(lowestAt, 0.42f, 0.011f);
  EXPECT_GT(highestElastic, 1.1f);
}

TEST(EasingTest, CustomWithoutACurveGivesTheEndForNumbersAndLinearForTheRest) {
  // Without a curve a float or an int jumps to its end whatever the time; linear easing would give
  // 2.6 here. The vector does ease linearly, 10 + 10 * 0.25 = 12.5 in y.
  EXPECT_EQ(Easing::Ease(EaseTypes::Custom, 2.0f, 8.0f, 0.1f), 8.0f);
  EXPECT_EQ(Easing::Ease(EaseTypes::Custom, 2, 8, 0.1f), 8);
  const glm::vec2 eased = Easing::Ease(EaseTypes::Custom, glm::vec2(0, 10), glm::vec2(10, 20), 0.25f);
  EXPECT_FLOAT_EQ(eased.x, 2.5f);
  EXPECT_FLOAT_EQ(eased.y, 12.5f);
}

TEST(EasingTest, ACustomCurvePlacesTheValueBetweenTheEndsClamped) {
  const auto halfway = [](float) { return 0.5f; };
  const auto beyond = [](float) { return 1.7f; };
  EXPECT_FLOAT_EQ(Easing::Ease(EaseTypes::Custom, 0.0f, 10.0f, 0.1f, halfway), 5.0f);
  // The curve's 1.7 is clamped to 1, which gives 10 and not 17.
  EXPECT_FLOAT_EQ(Easing::Ease(EaseTypes::Custom, 0.0f, 10.0f, 0.1f, beyond), 10.0f);
  const engine::gfx::Rect rect =
      Easing::Ease(EaseTypes::Custom, engine::gfx::Rect{0, 0, 10, 10}, engine::gfx::Rect{10, 20, 30, 40}, 0, halfway);
  // The time is 0, but this curve ignores it and answers 0.5, so each component lands midway: 10
  // to 40 gives 25.
  EXPECT_EQ(rect, (engine::gfx::Rect{5, 10, 20, 25}));
}

TEST(EasingTest, IntegersAndRectangleOffsetsTruncateTowardZero) {
  // Both midpoints, 1.5 and -1.5, lose their fraction toward zero; rounding down would turn the
  // second into -2.
  EXPECT_EQ(Easing::Ease(EaseTypes::Linear, 0, 3, 0.5f), 1);
  EXPECT_EQ(Easing::Ease(EaseTypes::Linear, 0, -3, 0.5f), -1);
  const engine::gfx::RectOffset offset = Easing::Ease(EaseTypes::Linear, engine::gfx::RectOffset{0, 0, 10, 3},
                                                      engine::gfx::RectOffset{3, -3, 20, 3}, 0.5f);
  EXPECT_EQ(offset, (engine::gfx::RectOffset{1, -1, 15, 3}));
}

TEST(EasingTest, FastRotationsEaseComponentsAndAround360EasesAngles) {
  const engine::Quaternion from = engine::rotation::Identity();
  const engine::Quaternion to = engine::rotation::FromScreenAngle(90);
  const engine::Quaternion fast = Easing::Get(EaseTypes::Linear, from, to, 0.5f, RotationModes::Fast);
  // Averaging the components of two unit quaternions cuts the chord between them. For a 90 degree
  // turn the midpoint's length is cos(22.5 degrees), about 0.92, so callers of Fast get a rotation
  // that is not normalised.
  EXPECT_LT(glm::length(fast), 0.99f);
  const engine::Quaternion around = Easing::Get(EaseTypes::Linear, from, to, 0.5f, RotationModes::Around360);
  // Easing the angle itself gives 45 degrees at the midpoint and keeps the length at 1.
  EXPECT_NEAR(engine::rotation::ScreenAngle(around), 45, 1e-3f);
  EXPECT_NEAR(glm::length(around), 1, 1e-5f);
}

TEST(EasingTest, GenericEaseCoversTheListAndGivesEmptyValuesOtherwise) {
  const DoubleColor from{{0, 0, 0, 0}, {1, 1, 1, 1}};
  const DoubleColor to{{1, 1, 1, 1}, {0, 0, 0, 0}};
  const DoubleColor half = Easing::Ease<DoubleColor>(EaseTypes::Linear, from, to, 0.5f, {}, RotationModes::Fast);
  EXPECT_FLOAT_EQ(half.first.r, 0.5f);
  EXPECT_FLOAT_EQ(half.second.a, 0.5f);
  // A type outside the supported list still compiles, but it gets neither end back, even at time
  // 1.
  EXPECT_EQ(Easing::Ease<std::string>(EaseTypes::Linear, "a", "b", 1, {}, RotationModes::Fast), "");
}

TEST(DoubleColorTest, IndexesItsTwoColoursOnly) {
  DoubleColor pair{{1, 0, 0, 1}, {0, 1, 0, 1}};
  EXPECT_EQ(pair[1].g, 1);
  // An index past the second colour throws and does not read beyond the pair.
  EXPECT_THROW(pair[2], std::out_of_range);
}

}  // namespace
