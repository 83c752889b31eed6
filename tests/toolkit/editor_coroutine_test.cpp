#include "toolkit/editor_coroutine.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "toolkit/corbel.h"
#include "toolkit/toolkit_device.h"

namespace {

using CorbelEngine::Corbel;
using CorbelEngine::EditorCoroutine;
using CorbelEngine::EditorHost;
using CorbelEngine::EditorSteps;
using CorbelEngine::EditorWaitForSeconds;
using Trace = std::vector<std::string>;

EditorSteps Counting(Trace* trace, int steps) {
  for (int i = 0; i < steps; ++i) {
    trace->push_back("step " + std::to_string(i));
    co_yield i;
  }
  trace->push_back("done");
}

EditorSteps Waiting(Trace* trace) {
  trace->push_back("before");
  co_yield EditorWaitForSeconds(1);
  trace->push_back("after");
}

EditorSteps Nesting(Trace* trace) {
  trace->push_back("outer");
  co_yield Counting(trace, 2);
  trace->push_back("outer again");
}

// Stands in for the editor: advances its clock and raises its tick.
class EditorCoroutineTest : public testing::Test {
 protected:
  void Tick(double seconds = 0.1) {
    EditorHost::Current().timeSinceStartup += seconds;
    Corbel::editorUpdate().Raise();
  }

  toolkit_testing::ToolkitDevice device;
  Trace trace;
};

TEST_F(EditorCoroutineTest, TheRoutineTakesOneStepAnEditorTickAndStopsAtItsEnd) {
  const auto runner = EditorCoroutine::Start(Counting(&trace, 2));
  EXPECT_TRUE(runner->IsRunning());
  EXPECT_TRUE(trace.empty());  // the body waits for the first tick
  Tick();
  EXPECT_EQ(trace, (Trace{"step 0"}));
  Tick();
  EXPECT_EQ(trace, (Trace{"step 0", "step 1"}));
  EXPECT_TRUE(runner->IsRunning());
  Tick();
  EXPECT_EQ(trace, (Trace{"step 0", "step 1", "done"}));
  EXPECT_FALSE(runner->IsRunning());
  Tick();
  EXPECT_EQ(trace.size(), 3u);
}

TEST_F(EditorCoroutineTest, AWaitHoldsTheRoutineUntilTheEditorClockReachesIt) {
  EditorHost::Current().timeSinceStartup = 10;
  const auto runner = Corbel::DOEditorCoroutine(Waiting(&trace));
  Tick(0.5);  // the wait is made at 10.5 and lasts until 11.5
  EXPECT_EQ(trace, (Trace{"before"}));
  Tick(0.5);
  Tick(0.25);
  EXPECT_EQ(trace, (Trace{"before"}));
  Tick(0.25);
  EXPECT_EQ(trace, (Trace{"before", "after"}));
  EXPECT_FALSE(runner->IsRunning());
}

TEST_F(EditorCoroutineTest, ANestedSequenceRunsToItsEndBeforeTheRoutineGoesOn) {
  const auto runner = EditorCoroutine::Start(Nesting(&trace));
  Tick();
  EXPECT_EQ(trace, (Trace{"outer"}));
  Tick();
  Tick();
  EXPECT_EQ(trace, (Trace{"outer", "step 0", "step 1"}));
  Tick();  // the nested one ends, and the routine goes on in the same tick
  EXPECT_EQ(trace, (Trace{"outer", "step 0", "step 1", "done", "outer again"}));
  EXPECT_FALSE(runner->IsRunning());
}

TEST_F(EditorCoroutineTest, StopHoldsTheRoutineAndStartResumesItWithOneStepATick) {
  const auto runner = EditorCoroutine::Start(Counting(&trace, 5));
  Tick();
  runner->Stop();
  EXPECT_FALSE(runner->IsRunning());
  Tick();
  Tick();
  EXPECT_EQ(trace, (Trace{"step 0"}));
  runner->Start();
  runner->Start();
  Tick();
  EXPECT_EQ(trace, (Trace{"step 0", "step 1"}));
}

TEST_F(EditorCoroutineTest, OutsideAnEditorNothingTicksAndTheRoutineNeverAdvances) {
  const auto runner = EditorCoroutine::Start(Counting(&trace, 1));
  device.Run(1);
  EXPECT_TRUE(trace.empty());
  EXPECT_TRUE(runner->IsRunning());
}

}  // namespace
