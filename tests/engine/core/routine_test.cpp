/*
 * Runs coroutines on a Host component and reads their progress from the steps that they append to
 * it. StartRoutine runs a routine up to its first wait before it returns; after that, only the
 * frames stepped by the test move it on. The tests cover when each kind of wait resumes, how
 * routines nest, and what ends them early.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "support/test_device.h"

namespace {

using engine::Routine;

class Host : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "Host";
  static void Describe(engine::TypeBuilder<Host>&) {}
  std::vector<std::string> steps;
  bool ready = false;
};

Routine WaitsEachKind(Host* host) {
  host->steps.push_back("first");
  co_await engine::NextFrame();
  host->steps.push_back("next-frame");
  co_await engine::Seconds(0.5);
  host->steps.push_back("half-second");
  // The condition is tested again as frames pass, so the routine stays here for as long as ready
  // is false.
  co_await engine::Until([host] { return host->ready; });
  host->steps.push_back("ready");
  co_await engine::NextFixedStep();
  host->steps.push_back("fixed");
  co_await engine::EndOfFrame();
  host->steps.push_back("end-of-frame");
}

Routine Inner(Host* host) {
  host->steps.push_back("inner-start");
  co_await engine::Seconds(0.1);
  host->steps.push_back("inner-end");
}

Routine Outer(Host* host) {
  // Inner starts within Outer's own first step, so "inner-start" is logged before any frame has
  // run.
  co_await Inner(host);
  host->steps.push_back("outer-after");
}

class RoutineTest : public ::testing::Test {
 protected:
  testing_support::TestDevice device;
  engine::GameObject& object = device.runtime().CreateObject("host");
  Host& host = object.AddComponent<Host>();
};

TEST_F(RoutineTest, FirstStepRunsAtOnceAndEachWaitResumesInItsTurn) {
  host.StartRoutine(WaitsEachKind(&host));
  EXPECT_EQ(host.steps, (std::vector<std::string>{"first"}));
  device.Step(0.1);
  EXPECT_EQ(host.steps.back(), "next-frame");
  device.Run(0.35, 0.1);
  EXPECT_EQ(host.steps.back(), "next-frame");  // 0.4 s of the half second
  device.Step(0.1);
  EXPECT_EQ(host.steps.back(), "half-second");
  device.Step(0.1);
  EXPECT_EQ(host.steps.back(), "half-second");
  host.ready = true;
  device.Step(0.01);  // no fixed step fits in this frame
  EXPECT_EQ(host.steps.back(), "ready");
  device.Step(0.03);
  EXPECT_EQ(host.steps.back(), "end-of-frame");  // fixed step, then the end of that same frame
  EXPECT_EQ(device.runtime().Routines().Count(), 0u);
}

TEST_F(RoutineTest, GameSecondsFollowTheTimeScaleAndRealSecondsDoNot) {
  // Game time stands still at scale 0, so the game wait cannot end however many frames run, while
  // 1.2 s of real time are enough for the other.
  device.runtime().SetTimeScale(0);
  // The host is passed as a parameter, not captured: a coroutine copies its parameters into its
  // own frame, but captures stay in the lambda object, which must then outlive it.
  auto waitGame = [](Host* h) -> Routine {
    co_await engine::Seconds(1);
    h->steps.push_back("game");
  };
  auto waitReal = [](Host* h) -> Routine {
    co_await engine::RealSeconds(1);
    h->steps.push_back("real");
  };
  host.StartRoutine(waitGame(&host));
  host.StartRoutine(waitReal(&host));
  device.Run(1.2, 0.1);
  EXPECT_EQ(host.steps, (std::vector<std::string>{"real"}));
}

TEST_F(RoutineTest, AnAwaitedRoutineRunsToItsEndBeforeTheAwaiterGoesOn) {
  host.StartRoutine(Outer(&host));
  EXPECT_EQ(host.steps, (std::vector<std::string>{"inner-start"}));
  device.Run(0.2, 0.05);
  EXPECT_EQ(host.steps, (std::vector<std::string>{"inner-start", "inner-end", "outer-after"}));
}

TEST_F(RoutineTest, RoutinesEndWithTheirComponentOrWhenTheObjectSleeps) {
  auto forever = [](Host* h) -> Routine {
    for (;;) {
      h->steps.push_back("tick");
      co_await engine::NextFrame();
    }
  };
  host.StartRoutine(forever(&host));
  device.Step();
  object.SetActive(false);
  device.Step();
  // One tick comes from StartRoutine and one from the first frame; the frame after the object went
  // to sleep adds none.
  EXPECT_EQ(host.steps.size(), 2u);
  object.SetActive(true);
  auto id = host.StartRoutine(forever(&host));
  EXPECT_TRUE(device.runtime().Routines().IsRunning(id));
  device.runtime().DestroyImmediate(object);
  device.Step();
  EXPECT_FALSE(device.runtime().Routines().IsRunning(id));
}

TEST_F(RoutineTest, ARoutineMayStopItselfMidStep) {
  struct Context {
    Host* host;
    engine::RoutineId id = 0;
  };
  Context context{&host};
  auto selfStopping = [](Context* c) -> Routine {
    // This wait is needed: the first step runs inside StartRoutine, before its result has been
    // stored in context.id, so stopping any earlier would use id 0.
    co_await engine::NextFrame();
    c->host->StopRoutine(c->id);
    c->host->steps.push_back("after-stop");  // the step finishes; no further step runs
    co_await engine::NextFrame();
    c->host->steps.push_back("never");
  };
  context.id = host.StartRoutine(selfStopping(&context));
  device.Run(0.1, 0.02);
  EXPECT_EQ(host.steps, (std::vector<std::string>{"after-stop"}));
}

}  // namespace
