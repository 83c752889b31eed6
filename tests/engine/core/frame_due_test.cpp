#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/main_loop.h"
#include "engine/tween/object_tweens.h"
#include "support/test_device.h"

namespace {

using engine::Routine;

class Waiter : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "Waiter";
  static void Describe(engine::TypeBuilder<Waiter>&) {}
  bool ready = false;
  int resumed = 0;
};

enum class WaitFor { NextFrame, GameHalfSecond, RealSecond, Condition, EndOfFrame };

Routine WaitOnce(Waiter* waiter, WaitFor kind) {
  switch (kind) {
    case WaitFor::NextFrame:
      co_await engine::NextFrame();
      break;
    case WaitFor::GameHalfSecond:
      co_await engine::Seconds(0.5);
      break;
    case WaitFor::RealSecond:
      co_await engine::RealSeconds(1);
      break;
    case WaitFor::Condition: {
      auto ready = engine::Until([waiter] { return waiter->ready; });
      co_await ready;
      break;
    }
    case WaitFor::EndOfFrame:
      co_await engine::EndOfFrame();
      co_await engine::NextFrame();
      break;
  }
  ++waiter->resumed;
}

class FrameDue : public ::testing::Test {
 protected:
  // Frames until nothing that the scene was made with is left to do.
  void Settle() {
    for (int frame = 0; frame < 3; ++frame) device.Step();
  }
  double Due() { return device.runtime().SecondsUntilFrameDue(); }

  testing_support::TestDevice device;
  engine::Runtime::Scope scope{device.runtime()};
  engine::GameObject& object = device.runtime().CreateObject("waiter");
  Waiter& waiter = object.AddComponent<Waiter>();
};

TEST_F(FrameDue, AStillGameNeedsNoFrame) {
  Settle();
  EXPECT_TRUE(std::isinf(Due()));
}

struct RoutineCase {
  WaitFor kind;
  float timeScale;
  double due;  // seconds from the frame that started the wait; infinite: none
};

class RoutineDue : public FrameDue, public ::testing::WithParamInterface<RoutineCase> {};

// A timed wait is due at its deadline in real time, whatever the frames in between; the waits that are
// checked in every frame keep frames coming.
TEST_P(RoutineDue, TheWaitSaysWhenTheNextFrameIsDue) {
  const RoutineCase& wait = GetParam();
  Settle();
  device.runtime().SetTimeScale(wait.timeScale);
  device.Step();
  waiter.StartRoutine(WaitOnce(&waiter, wait.kind));
  if (std::isinf(wait.due)) {
    EXPECT_TRUE(std::isinf(Due()));
    return;
  }
  EXPECT_NEAR(Due(), wait.due, 1e-6);
  if (wait.due == 0) return;

  device.clock().Advance(wait.due * 0.4);
  EXPECT_NEAR(Due(), wait.due * 0.6, 1e-6);
  // Frames of a tenth of a second at most: a longer one would advance game time by less than it lasts.
  for (double left = wait.due * 0.6 - 1e-3; left > 0; left -= 0.1) device.Step(std::min(0.1, left));
  EXPECT_EQ(waiter.resumed, 0);
  device.Step(2e-3);
  EXPECT_EQ(waiter.resumed, 1);
  EXPECT_TRUE(std::isinf(Due()));
}

INSTANTIATE_TEST_SUITE_P(
    Waits, RoutineDue,
    ::testing::Values(RoutineCase{WaitFor::NextFrame, 1, 0}, RoutineCase{WaitFor::Condition, 1, 0},
                      RoutineCase{WaitFor::EndOfFrame, 1, 0}, RoutineCase{WaitFor::GameHalfSecond, 1, 0.5},
                      RoutineCase{WaitFor::GameHalfSecond, 2, 0.25}, RoutineCase{WaitFor::RealSecond, 2, 1},
                      RoutineCase{WaitFor::GameHalfSecond, 0, INFINITY}, RoutineCase{WaitFor::RealSecond, 0, 1}));

TEST_F(FrameDue, AMovingScreenKeepsFramesComingUntilItStops) {
  Settle();
  engine::tween::RotateTo(object, 90, 0.5f);
  device.Step();
  EXPECT_EQ(Due(), 0);
  device.Run(0.4);
  EXPECT_EQ(Due(), 0);
  device.Run(0.2);
  EXPECT_TRUE(std::isinf(Due()));
}

// Nobody sees a hidden spinner turn: it needs a frame only where a pass ends and it calls back.
TEST_F(FrameDue, AHiddenSpinnerNeedsAFrameOnlyWhereAPassEnds) {
  engine::GameObject& spinner = device.runtime().CreateObject("Spinner", &object);
  engine::tween::RotateTo(spinner, 360, 1.2f)->SetLoops(-1);
  spinner.SetActive(false);
  Settle();
  EXPECT_GT(Due(), 1.1);
  EXPECT_LE(Due(), 1.2);
  device.runtime().SetTimeScale(2);
  EXPECT_LE(Due(), 0.6);
  spinner.SetActive(true);
  EXPECT_EQ(Due(), 0);
}

TEST_F(FrameDue, ARequestHoldsForTheFrameItIsMadeIn) {
  Settle();
  device.runtime().RequestFrameBy(device.runtime().GetTime().realtimeSinceStartup + 0.3);
  device.runtime().RequestFrameBy(device.runtime().GetTime().realtimeSinceStartup + 0.2);
  EXPECT_NEAR(Due(), 0.2, 1e-6);
  device.Step();
  EXPECT_TRUE(std::isinf(Due()));
}

// A display without input: each wait moves the manual clock on by what was asked, and a little more,
// as a real wait overshoots.
class WaitingDisplay final : public engine::Display {
 public:
  explicit WaitingDisplay(engine::ManualClock& clock) : clock_(clock) {}
  glm::ivec2 PixelSize() const override { return {1080, 1920}; }
  bool Visible() const override { return true; }
  void PollEvents(std::vector<engine::InputEvent>& /*events*/) override {}
  void Present(const engine::gfx::DrawList& /*list*/) override {}
  engine::gfx::Bitmap Screenshot() override { return {}; }
  void WaitForEvent(double timeoutSeconds) override {
    waits.push_back(timeoutSeconds);
    clock_.Advance(timeoutSeconds + 1e-6);
  }
  std::string ClipboardText() const override { return {}; }
  void SetClipboardText(const std::string& /*text*/) override {}
  void SetTextInputActive(bool /*active*/) override {}

  std::vector<double> waits;

 private:
  engine::ManualClock& clock_;
};

Routine QuitAfterASecond(engine::Runtime* runtime) {
  co_await engine::RealSeconds(1);
  runtime->RequestQuit();
}

// The loop sleeps until the next routine is due, in waits no longer than its longest.
TEST(MainLoopWait, SleepsUntilTheNextDueFrameAndNoLonger) {
  auto clock = std::make_shared<engine::ManualClock>();
  auto display = std::make_shared<WaitingDisplay>(*clock);
  engine::World world;
  world.clock = clock;
  world.display = display;
  engine::Runtime runtime(std::move(world));
  engine::Runtime::Scope scope(runtime);
  engine::GameObject& object = runtime.CreateObject("loop");
  object.AddComponent<Waiter>().StartRoutine(QuitAfterASecond(&runtime));

  engine::MainLoopOptions options;
  const double longest = options.longestWaitSeconds - 1 / options.framesPerSecond;
  engine::RunMainLoop(runtime, options);

  // The clock moves only while the loop waits, so every wait but the last is the longest; the frame
  // that quits is not waited after.
  ASSERT_EQ(display->waits.size(), 5u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(display->waits[i], longest) << i;
  EXPECT_NEAR(display->waits[4], 1 - 4 * longest, 1e-4);
  EXPECT_NEAR(clock->Seconds(), 1, 1e-4);
}

}  // namespace
