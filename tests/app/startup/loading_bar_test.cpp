/*
 * Checks that the loading bar climbs towards its target in fixed steps and never moves back when
 * the target drops, while setting progress to 0 or 1 jumps there at once.
 */
#include "app/startup/loading_bar.h"

#include <gtest/gtest.h>

namespace {

// Counts the steps that moved the bar. Step returns false once it rests.
int StepsUntilRest(app::LoadingBar& bar) {
  int steps = 0;
  while (bar.Step()) ++steps;
  return steps;
}

TEST(LoadingBar, ClimbsToItsTargetAndNeverWalksBack) {
  app::LoadingBar bar;
  bar.SetProgress(0.75);
  EXPECT_EQ(bar.Bar(), 0);  // only 0 and 1 jump
  for (int i = 0; i < 10; ++i) bar.Step();
  // Ten steps of 0.02 each.
  EXPECT_NEAR(bar.Bar(), 0.2, 1e-9);
  EXPECT_EQ(bar.Percent(), 20);
  bar.SetProgressAnimated(0.1);  // the language download lowers the target: the bar stops where it is
  EXPECT_EQ(StepsUntilRest(bar), 0);
  EXPECT_NEAR(bar.Bar(), 0.2, 1e-9);
  bar.SetProgressAnimated(0.5);
  // From 0.2 to 0.5 at 0.02 a step.
  EXPECT_EQ(StepsUntilRest(bar), 15);
  bar.SetProgressAnimated(7);  // targets are clamped
  EXPECT_EQ(bar.ProgressAnimated(), 1);
  StepsUntilRest(bar);
  EXPECT_EQ(bar.Bar(), 1);
  EXPECT_EQ(bar.Percent(), 100);
}

TEST(LoadingBar, ZeroAndFullJumpAtOnce) {
  app::LoadingBar bar;
  bar.SetProgress(1);
  EXPECT_EQ(bar.Bar(), 1);
  bar.SetProgress(0);
  EXPECT_EQ(bar.Bar(), 0);
  bar.SetProgress(-3);
  EXPECT_EQ(bar.ProgressAnimated(), 0);
}

}  // namespace
