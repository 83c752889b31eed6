#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/tween/object_tweens.h"
#include "support/test_device.h"

namespace {

// A frame is drawn only when something that shows has changed; a screen whose only motion is hidden is
// still, and is not drawn again.
class VisualChange : public ::testing::Test {
 protected:
  bool FrameChangedSomething() {
    device.Step();
    return device.runtime().TakeVisualChange();
  }

  testing_support::TestDevice device;
  engine::Runtime::Scope scope{device.runtime()};
  engine::GameObject& screen = device.runtime().CreateObject("Screen");
  engine::GameObject& spinner = device.runtime().CreateObject("Spinner", &screen);
};

TEST_F(VisualChange, AHiddenSpinnerLeavesTheScreenStillAndShowingOrHidingItIsAChange) {
  engine::tween::RotateTo(spinner, 360, 1.2f)->SetLoops(-1);
  spinner.SetActive(false);
  device.Step();
  device.runtime().TakeVisualChange();
  for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(FrameChangedSomething()) << frame;

  spinner.SetActive(true);
  EXPECT_TRUE(device.runtime().TakeVisualChange());
  for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(FrameChangedSomething()) << frame;

  // Hidden with its parent: the screen changes once, and is still from then on.
  screen.SetActive(false);
  EXPECT_TRUE(FrameChangedSomething());
  EXPECT_FALSE(FrameChangedSomething());
  screen.SetActive(true);
  EXPECT_TRUE(device.runtime().TakeVisualChange());
}

}  // namespace
