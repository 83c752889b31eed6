/*
 * Checks easing as a plain function of curve, start, end and progress, with no runtime or clock
 * involved. Known points pin the formulas, a walk over the whole enum pins the ends, and scans
 * along the curves check those that leave the range between start and end. The last test covers
 * the split of a curve into family and mode and the way back.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::tween::Ease;
using engine::tween::Equation;

struct Known {
  // One point on a curve that runs from 0 to 1, so the expected value is the eased fraction
  // itself.
  Ease ease;
  float progress;
  float expected;
};

TEST(EaseTest, CurvesGiveKnownValues) {
  // OutIn runs the Out half first: OutInQuad at 0.25 is halfway through that half, 0.5 * (1 - 0.5
  // * 0.5) = 0.375. An In curve mirrors its Out curve, so InBounce at 0.5 is 1 - 0.765625 =
  // 0.234375.
  const Known cases[] = {
      {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},          {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::OutInQuad, 0.25f, 0.375f},     {Ease::InCubic, 0.5f, 0.125f},
      {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InQuart, 0.5f, 0.0625f},       {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::OutSine, 0.5f, 0.70710678f}, {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::OutCirc, 0.5f, 0.8660254f},  {Ease::InElastic, 0.5f, -0.015625f},  {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
  };
  for (const Known& known : cases) {
    EXPECT_NEAR(Equation(known.ease, 0, 1, known.progress), known.expected, 1e-5f)
        << engine::EnumNames<Ease>::names[static_cast<int>(known.ease)];
  }
  // The fraction scales with the range: InQuad at 0.5 gives 0.25, which is 2.5 on the way from 0
  // to 10.
  EXPECT_FLOAT_EQ(Equation(Ease::InQuad, 0, 10, 0.5f), 2.5f);
  EXPECT_FLOAT_EQ(Equation(Ease::OutQuad, 0, 10, 0.5f), 7.5f);
  EXPECT_FLOAT_EQ(Equation(Ease::InOutQuad, 0, 10, 0.25f), 1.25f);
}

TEST(EaseTest, EveryCurveGivesItsEndsExactlyAtAndBeyondThem) {
  // Relies on the enum counting up from 0 without gaps, in step with its list of names.
  for (int index = 0; index < static_cast<int>(engine::EnumNames<Ease>::names.size()); ++index) {
    auto ease = static_cast<Ease>(index);
    // Compared exactly, not nearly. A result computed as start plus a scaled difference could miss
    // 0.3f by a rounding error, and a finished tween would then rest beside its target.
    EXPECT_EQ(Equation(ease, 0.1f, 0.3f, 1.0f), 0.3f) << index;
    EXPECT_EQ(Equation(ease, 0.1f, 0.3f, 1.2f), 0.3f) << index;
    EXPECT_EQ(Equation(ease, 0.1f, 0.3f, 0.0f), 0.1f) << index;
    EXPECT_EQ(Equation(ease, 0.1f, 0.3f, -0.1f), 0.1f) << index;
  }
}

TEST(EaseTest, ShapesOfTheWilderCurves) {
  EXPECT_NEAR(Equation(Ease::InExpo, 0, 1024, 1e-6f), 1.0f, 0.01f);  // starts at 2^-10, not at 0
  float lowest = 1;
  float lowestAt = 0;
  // InBack follows t * t * (2.70158 * t - 1.70158), which is lowest near t = 0.42; the tolerance
  // below leaves room for the 0.01 spacing of the scan.
  for (float t = 0.01f; t < 1; t += 0.01f) {
    if (Equation(Ease::InBack, 0, 1, t) < lowest) {
      lowest = Equation(Ease::InBack, 0, 1, t);
      lowestAt = t;
    }
  }
  EXPECT_LT(lowest, 0);
  EXPECT_NEAR(lowestAt, 0.42f, 0.015f);
  float highest = 0;
  for (float t = 0.01f; t < 1; t += 0.01f) highest = std::max(highest, Equation(Ease::OutElastic, 0, 1, t));
  EXPECT_GT(highest, 1);
  // Values beyond the list, as a wider numbering may pass, ease linearly.
  EXPECT_FLOAT_EQ(Equation(static_cast<Ease>(99), 0, 10, 0.3f), 3.0f);
}

TEST(EaseTest, FamiliesAndModesMapBothWays) {
  using engine::tween::EaseFamily;
  using engine::tween::EaseMode;
  EXPECT_EQ(engine::tween::EaseOf(EaseFamily::Bounce, EaseMode::OutIn), Ease::OutInBounce);
  EXPECT_EQ(engine::tween::EaseOf(EaseFamily::Quad, EaseMode::In), Ease::InQuad);
  EXPECT_EQ(engine::tween::FamilyOf(Ease::InOutElastic), EaseFamily::Elastic);
  EXPECT_EQ(engine::tween::ModeOf(Ease::InOutElastic), EaseMode::InOut);
  EXPECT_EQ(engine::tween::FamilyOf(Ease::Linear), EaseFamily::Linear);
}

}  // namespace
