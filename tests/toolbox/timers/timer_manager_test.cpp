/*
 * These tests add timers through the static TimerManager calls and step the device frame by frame,
 * recording each callback's id and context. A new timer is first staged and starts to count only
 * when a tick takes it in, so the step sizes are chosen around that tick. GAMETIME timers follow
 * the frames, while REALTIME ones follow the fixed steps, and both stop when the time scale is
 * zero.
 */
#include <cmath>
#include <vector>

#include "toolbox/support/toolbox_device.h"
#include "toolbox/timers/timer_manager.h"

namespace {

using Kestrune::ToolBox::Common::Utilities::Timer::TimerClock;
using Kestrune::ToolBox::Common::Utilities::Timer::TimerManager;
using Kestrune::ToolBox::Common::Utilities::Timer::TimerType;

class TimerManagerTest : public toolbox_testing::ToolboxTest {
 protected:
  TimerManagerTest() {
    TimerManager::Instance();
    // A step of zero seconds lets the manager run its first frame without moving any timer on.
    device.Step(0);  // the manager's first frame
  }
  std::int64_t Add(TimerType type, TimerClock clock, float interval) {
    return TimerManager::addTimer(type, clock, interval, std::any(42),
                                  [this](std::int64_t id, const std::any& context) {
                                    fired.push_back(id);
                                    contexts.push_back(std::any_cast<int>(context));
                                  });
  }
  std::vector<std::int64_t> fired;
  std::vector<int> contexts;
};

TEST_F(TimerManagerTest, RefusedArgumentsUseNoId) {
  EXPECT_EQ(Add(TimerType::ONESHOT, TimerClock::GAMETIME, 0), -1);
  EXPECT_EQ(Add(TimerType::ONESHOT, TimerClock::GAMETIME, -1), -1);
  EXPECT_EQ(TimerManager::addTimer(TimerType::ONESHOT, TimerClock::GAMETIME, 1, {}, nullptr), -1);
  EXPECT_EQ(CountLines("ERROR: "), 3);
  // The logged interval tells the refusals apart: only the first call had 0, the others had -1 and
  // 1.
  EXPECT_EQ(CountLines("TIMER: AddTimer: Invalid argument => interval=0 callback="), 1);
  // Three refusals came before, yet the first accepted timer gets id 1.
  EXPECT_EQ(Add(TimerType::ONESHOT, TimerClock::GAMETIME, 1), 1);
  EXPECT_EQ(Add(TimerType::ONESHOT, TimerClock::GAMETIME, 1), 2);
}

TEST_F(TimerManagerTest, OneShotFiresOnceOnTheThirdTickAfterActivation) {
  std::int64_t id = Add(TimerType::ONESHOT, TimerClock::GAMETIME, 1.0f);
  device.Step(0.25);  // activates it
  device.Step(0.25);
  device.Step(0.25);
  // Three steps make 0.75 s, short of the 1 s interval.
  EXPECT_TRUE(fired.empty());
  device.Step(0.25);
  device.Step(0.25);
  ASSERT_EQ(fired, std::vector<std::int64_t>{id});
  EXPECT_EQ(contexts, std::vector<int>{42});
  device.Step(0.25);
  // Another 3 s would be room for several more calls if the timer had not been dropped after its
  // first.
  device.Run(3, 0.25);
  EXPECT_EQ(fired.size(), 1U);
  TimerManager::removeTimer(id);  // already gone: nothing happens
}

TEST_F(TimerManagerTest, PeriodicShorterThanTheStepFiresOncePerTick) {
  Add(TimerType::PERIODIC, TimerClock::GAMETIME, 0.01f);
  // The frame's fixed steps activate it, so it counts from the first frame on.
  for (int i = 0; i < 5; ++i) device.Step(0.1);
  // Five frames of 0.1 s hold fifty intervals of 0.01 s, but missed intervals are not made up:
  // each tick fires the timer at most once.
  EXPECT_EQ(fired.size(), 5U);
}

TEST_F(TimerManagerTest, RealClockFollowsFixedSteps) {
  Add(TimerType::PERIODIC, TimerClock::REALTIME, 0.05f);  // every third 0.02 s step
  device.Run(0.02 * 31, 0.02);
  // The interval is reached on the third step, at 0.06 s, and 31 steps hold ten such groups. The
  // excess 0.01 s is not carried over; otherwise 0.62 s would give twelve calls.
  EXPECT_EQ(fired.size(), 10U);
  device.runtime().SetTimeScale(0);
  device.Run(1, 0.02);
  EXPECT_EQ(fired.size(), 10U);
}

TEST_F(TimerManagerTest, RemovedTimersNeverFire) {
  std::int64_t pending = Add(TimerType::ONESHOT, TimerClock::GAMETIME, 0.1f);
  // Removed while still staged, before any tick has seen it. The second timer is removed after a
  // 0.05 s step has taken it in, half way through its interval.
  TimerManager::removeTimer(pending);
  std::int64_t active = Add(TimerType::ONESHOT, TimerClock::GAMETIME, 0.1f);
  device.Step(0.05);
  TimerManager::removeTimer(active);
  device.Run(1, 0.05);
  EXPECT_TRUE(fired.empty());
  TimerManager::removeTimer(0);
  TimerManager::removeTimer(-5);
}

TEST_F(TimerManagerTest, CallbackMayRemoveItselfAndAddOthers) {
  int selfCalls = 0;
  int laterCalls = 0;
  TimerManager::addTimer(TimerType::PERIODIC, TimerClock::GAMETIME, 0.1f, {}, [&](std::int64_t id, const std::any&) {
    ++selfCalls;
    // The timer is periodic, so without this call it would fire again on the following ticks.
    TimerManager::removeTimer(id);
    TimerManager::addTimer(TimerType::ONESHOT, TimerClock::GAMETIME, 0.1f, {},
                           [&](std::int64_t, const std::any&) { ++laterCalls; });
  });
  device.Step(0.1);
  EXPECT_EQ(selfCalls, 1);
  EXPECT_EQ(laterCalls, 0);  // added during the tick: counts from the next one
  device.Step(0.1);
  EXPECT_EQ(laterCalls, 1);
  device.Run(1, 0.1);
  EXPECT_EQ(selfCalls, 1);
  EXPECT_EQ(laterCalls, 1);
}

// A game that sleeps between frames is woken when the first timer is due, on either clock: at once for
// a staged one, which counts from the tick that takes it in, then when its interval is up.
TEST_F(TimerManagerTest, TheFramesAreToldWhenTheFirstTimerFires) {
  engine::Runtime& runtime = device.runtime();
  device.Step();
  // Infinity means that no timer is waiting.
  EXPECT_TRUE(std::isinf(runtime.SecondsUntilFrameDue()));
  Add(TimerType::ONESHOT, TimerClock::REALTIME, 2.0f);
  EXPECT_EQ(runtime.SecondsUntilFrameDue(), 0);
  device.Step(0.02);
  EXPECT_NEAR(runtime.SecondsUntilFrameDue(), 2.0, 1e-4);
  Add(TimerType::PERIODIC, TimerClock::GAMETIME, 0.5f);
  device.Step(0.1);
  device.Step(0.1);
  // Two steps of 0.1 s have used 0.2 of the 0.5 s. The nearer timer decides, as the 2 s one still
  // has far longer to run.
  EXPECT_NEAR(runtime.SecondsUntilFrameDue(), 0.3, 1e-4);
  runtime.SetTimeScale(2);
  // The answer is in real seconds: at double speed, 0.3 s of game time pass in 0.15 s.
  EXPECT_NEAR(runtime.SecondsUntilFrameDue(), 0.15, 1e-4);
  // At double speed this is 0.4 s of game time, enough for the 0.3 s left but not for another 0.5
  // s.
  device.Run(0.2, 0.05);
  EXPECT_EQ(fired.size(), 1u);
  runtime.SetTimeScale(0);
  device.Step();
  EXPECT_TRUE(std::isinf(runtime.SecondsUntilFrameDue())) << "game time stands still";
}

}  // namespace
