/*
 * Checks a timer that fills an image and writes a label as simulated frames pass. NewTimer ties
 * the timer to the bar, the duration in seconds, the label and an optional callback, and
 * StartTimer begins the run. The tests then step the device in fixed slices and read the bar and
 * the label, which hold the visible result.
 */
#include "toolkit/components/timer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "toolkit/toolkit_device.h"

namespace {

using CorbelEngine::Timer;
using CorbelEngine::TimerType;

class TimerTest : public testing::Test {
 protected:
  TimerTest() {
    bar = &device.runtime().CreateObject("Bar").AddComponent<engine::ui::Image>();
    label = &device.runtime().CreateObject("Label").AddComponent<engine::ui::Label>();
  }
  // The label at each whole second, on frames of a quarter second.
  std::vector<std::string> Labels(int seconds) {
    // Index 0 is the text before any time has passed, so shown[n] is the label after n seconds.
    std::vector<std::string> shown{label->Text()};
    for (int i = 0; i < seconds; ++i) {
      device.Run(1.0, 0.25);
      shown.push_back(label->Text());
    }
    return shown;
  }
  toolkit_testing::ToolkitDevice device;
  engine::ui::Image* bar = nullptr;
  engine::ui::Label* label = nullptr;
};

TEST_F(TimerTest, ANewTimerWaitsAndItsCreationStepSawNoBar) {
  Timer& timer = Timer::NewTimer(bar, 10, label);
  // Creating a timer changes neither the bar nor the label, and running frames does not start it.
  // ResetTimer is the first call here to write to them.
  EXPECT_EQ(bar->Type(), engine::ui::ImageType::Simple);
  EXPECT_EQ(label->Text(), "");
  device.Run(1, 0.1);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 1);  // untouched
  timer.ResetTimer();
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0);
  EXPECT_EQ(label->Text(), "0");
}

TEST_F(TimerTest, CountsUpAndEndsExactlyFullThenCallsBack) {
  int ended = 0;
  Timer& timer = Timer::NewTimer(bar, 8, label, [&ended] { ++ended; });
  timer.StartTimer();
  // Each frame adds 0.25 / 8 = 0.03125, which a float holds exactly, so 32 frames add up to a full
  // bar without rounding.
  const auto shown = Labels(8);
  EXPECT_EQ(shown[1], "1");
  EXPECT_EQ(shown[8], "8");
  EXPECT_FLOAT_EQ(bar->FillAmount(), 1);
  // The bar is full but the callback has not run yet; it comes on the following frame.
  EXPECT_EQ(ended, 0);
  device.Step(0.25);
  EXPECT_EQ(ended, 1);
}

TEST_F(TimerTest, ReverseCountsDown) {
  Timer& timer = Timer::NewTimer(bar, 8, label, true);
  timer.StartTimer();
  const auto shown = Labels(8);
  // The label shows the time left, 8 - 1 = 7, and the bar ends empty instead of full.
  EXPECT_EQ(shown[1], "7");
  EXPECT_EQ(shown[8], "0");
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0);
}

TEST_F(TimerTest, TheProgressLabelStopsAtAHundred) {
  Timer& timer = Timer::NewTimer(bar, 1, label);
  timer.SetType(TimerType::ProgressBar);
  timer.StartTimer();
  device.Step(0.25);
  // In this mode the label gives percent, not seconds: 0.25 of 1 second is 25%.
  EXPECT_EQ(label->Text(), "25%");
  device.Run(0.9, 0.3);  // the last of these frames carries the progress to 1.15
  EXPECT_EQ(label->Text(), "100%");
  EXPECT_FLOAT_EQ(bar->FillAmount(), 1);
}

TEST_F(TimerTest, PausingHoldsTheProgressAndColoursChangeAtThreeQuarters) {
  Timer& timer = Timer::NewTimer(bar, 4, label);
  timer.SetChangeColor(true, {0, 1, 0, 1}, {1, 0, 0, 1});
  timer.PauseTimer();  // before the run: no effect, the run sets its rate
  timer.StartTimer();
  device.Run(1.0, 0.25);
  EXPECT_EQ(bar->Color(), (engine::gfx::Color{0, 1, 0, 1}));
  timer.PauseTimer();
  device.Run(1.0, 0.25);
  // The second spent paused is not counted, so the label still shows 1.
  EXPECT_EQ(label->Text(), "1");
  timer.ResumeTimer();
  device.Run(2.0, 0.25);
  // One second before the pause and two after it make 3 of 4, exactly three quarters, and the
  // second colour is already in use there.
  EXPECT_EQ(bar->Color(), (engine::gfx::Color{1, 0, 0, 1}));
}

TEST_F(TimerTest, NoDurationEndsAtOnce) {
  int ended = 0;
  Timer& timer = Timer::NewTimer(bar, 0, label, [&ended] { ++ended; });
  timer.StartTimer();
  // Without a duration the callback runs inside StartTimer, not on a later frame, so whatever the
  // callback uses must be ready before that call.
  EXPECT_EQ(ended, 1);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 1);
}

}  // namespace
