/*
 * Tests the counter that reports steps from a start to an end value through a callback. Do makes
 * the first call itself, and later ones come as frames run, until the end is reached, the
 * continuation test says no or the instance's object is destroyed. Callbacks write into locals of
 * the test by reference, so the simulated time must run while those locals exist.
 */
#include "match/widgets/smooth_incrementer.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "match/support/screen_device.h"

namespace {

using Kestrune::Tumbleyard::UI::SmoothIncrementer;

using SmoothIncrementerTest = match_testing::ScreenTest;

TEST_F(SmoothIncrementerTest, CountsWholeNumbersFrameByFrameAndEndsOnTheEndValue) {
  Step();  // counts start from game code, inside a frame of 1/60 s
  std::vector<std::int64_t> values;
  // The count goes up by 1000 in 60 frames, about 16.67 a frame.
  SmoothIncrementer::Do([&values](std::int64_t v) { values.push_back(v); }, std::int64_t{0}, 1000, 1.0f);
  ASSERT_EQ(values, std::vector<std::int64_t>{0}) << "the first value comes within the call";
  // Runs 0.2 s past the end, so a counter that kept reporting 1000 would be noticed.
  Run(1.2);
  ASSERT_GE(values.size(), 60U);
  EXPECT_EQ(values.back(), 1000);
  EXPECT_EQ(std::count(values.begin(), values.end(), 1000), 1) << "the count stops at its end";
  // Equal neighbours are allowed, falling ones are not.
  for (std::size_t i = 1; i < values.size(); ++i) EXPECT_GE(values[i], values[i - 1]);
  EXPECT_EQ(values[1], 16) << "one frame in, 16.67 is truncated";
}

// Without a positive duration the start value 7 is skipped and -40 comes once. The continuation
// test is asked before the first report, so a count stopped from the start does not even deliver
// 7.
TEST_F(SmoothIncrementerTest, ShortAndStoppedCounts) {
  struct Case {
    const char* what;
    float duration;
    bool keepGoing;
    std::vector<std::int64_t> expected;
  };
  const std::vector<Case> cases = {
      {"no time: once, with the end", 0.0f, true, {-40}},
      {"negative time counts as none", -1.0f, true, {-40}},
      {"stopped from the start: never", 1.0f, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::int64_t> values;
    const bool keepGoing = c.keepGoing;
    SmoothIncrementer::Do([&values](std::int64_t v) { values.push_back(v); }, std::int64_t{7}, -40, c.duration,
                          [keepGoing] { return keepGoing; });
    Run(0.2);
    EXPECT_EQ(values, c.expected);
  }
}

TEST_F(SmoothIncrementerTest, TheContinuationTestCanStopACountHalfway) {
  std::vector<float> values;
  bool more = true;
  SmoothIncrementer::Do([&values](float v) { values.push_back(v); }, 0.0f, 1.0f, 1.0f, [&more] { return more; });
  Run(0.5);
  // The lambda holds this flag by reference, so the running count sees the change at its next
  // check.
  more = false;
  const std::size_t seen = values.size();
  Run(1.0);
  EXPECT_EQ(values.size(), seen);
  EXPECT_LT(values.back(), 1.0f);
}

TEST_F(SmoothIncrementerTest, LargeBalancesAndRealsEndExactlyOnTheirEnd) {
  std::int64_t coins = 0;
  float share = 0;
  // The two counts below pass no duration and so take this default; the 0.6 s run covers it.
  SmoothIncrementer::Instance().SetDefaultSmoothingTime(0.5f);
  // A float has 24 significant bits, and near this size its values lie 8 apart: 123456789 would
  // become 123456792, three too many.
  SmoothIncrementer::Do([&coins](std::int64_t v) { coins = v; }, std::int64_t{12}, 123456789);
  SmoothIncrementer::Do([&share](float v) { share = v; }, 0.1f, 0.7f);
  Run(0.6);
  EXPECT_EQ(coins, 123456789) << "single precision alone ends a few coins off";
  EXPECT_EQ(share, 0.7f);
}

TEST_F(SmoothIncrementerTest, OneInstancePerDeviceMadeAgainAfterItsObjectIsGone) {
  SmoothIncrementer& first = SmoothIncrementer::Instance();
  EXPECT_EQ(&SmoothIncrementer::Instance(), &first);
  EXPECT_EQ(first.Owner().Name(), "SmoothIncrementer");

  engine::GameObject& extra = runtime().CreateObject("extra");
  // The duplicate is removed during the call, so the returned reference must not be used.
  extra.AddComponent<SmoothIncrementer>();
  EXPECT_EQ(extra.GetComponent<SmoothIncrementer>(), nullptr) << "a second one removes itself";
  EXPECT_TRUE(extra.Alive()) << "but not its object";
  ASSERT_EQ(ConsoleTexts(engine::ConsoleLevel::Warning).size(), 1U);
  EXPECT_EQ(ConsoleTexts(engine::ConsoleLevel::Warning)[0],
            "More than one SmoothIncrementer found, deleting this one: extra (SmoothIncrementer)");

  int calls = 0;
  SmoothIncrementer::Do([&calls](std::int64_t) { ++calls; }, std::int64_t{0}, 10, 1.0f);
  // The one call so far was the start value reported inside Do. With the owner destroyed, no frame
  // adds another.
  runtime().DestroyImmediate(first.Owner());
  Run(0.2);
  EXPECT_EQ(calls, 1) << "a count ends with the instance's object";
  EXPECT_TRUE(SmoothIncrementer::Instance().Alive());
}

}  // namespace
