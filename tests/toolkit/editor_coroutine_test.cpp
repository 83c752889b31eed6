/*
 * Drives coroutines by hand through a fake editor tick and records their progress in a trace of
 * strings. Each routine body appends to the trace around its co_yield, and the fixture's Tick
 * moves the editor clock and then raises the update event that resumes the routine. The tests
 * compare the trace after each tick, which shows in which tick a step, a timed wait, a nested
 * sequence or a download let the routine go on.
 */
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
using CorbelEngine::EditorWebRequest;
using Trace = std::vector<std::string>;

// A network whose replies come only when polled, after a set number of polls.
class SlowTransport final : public engine::HttpTransport {
 public:
  explicit SlowTransport(int pollsToReply) : pollsLeft_(pollsToReply) {}
  engine::HttpRequestId Send(engine::HttpRequest request, ReplyHandler onReply, ProgressHandler) override {
    url_ = request.url;
    onReply_ = std::move(onReply);
    return 1;
  }
  void Abort(engine::HttpRequestId) override {}
  void Poll() override {
    // Polls count only while a handler is waiting, so those made before Send change nothing. With
    // pollsToReply at 3, the third poll after Send delivers the reply.
    if (onReply_ && --pollsLeft_ == 0) {
      engine::HttpReply reply;
      reply.outcome = engine::HttpOutcome::Finished;
      reply.status = 200;
      reply.body = "reply to " + url_;
      // The handler is moved out before it is called, so the reply is delivered once, even if the
      // handler polls again.
      std::exchange(onReply_, {})(reply);
    }
  }

 private:
  int pollsLeft_;
  std::string url_;
  ReplyHandler onReply_;
};

// The frame keeps the pointer and not the trace, so the trace must outlive the routine. "done"
// lies behind the last co_yield and needs one more resume: two steps take three ticks.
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

EditorSteps Downloading(Trace* trace, std::shared_ptr<engine::HttpTransport> transport) {
  engine::HttpRequest request;
  request.url = "https://content.tumbleyard.test/config.json";
  // The request object lives in the coroutine frame, so its reply can still be read after the
  // co_yield has resumed.
  EditorWebRequest download(std::move(transport), request);
  trace->push_back("sent");
  co_yield download;
  trace->push_back(download.reply().body);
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
    // The clock moves before the event is raised, so a wait that ends at this tick's time is
    // already over when the routine looks.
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
  // A tick after the end must not resume the finished routine, or the trace would grow past three
  // entries.
  Tick();
  EXPECT_EQ(trace.size(), 3u);
}

TEST_F(EditorCoroutineTest, AWaitHoldsTheRoutineUntilTheEditorClockReachesIt) {
  EditorHost::Current().timeSinceStartup = 10;
  const auto runner = Corbel::DOEditorCoroutine(Waiting(&trace));
  Tick(0.5);  // the wait is made at 10.5 and lasts until 11.5
  EXPECT_EQ(trace, (Trace{"before"}));
  // The clock goes to 11.0 and then 11.25, both short of 11.5. The tick after these lands exactly
  // on 11.5, which already ends the wait.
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
  // Yielding the nested sequence ends this tick; its first step runs only in the next one.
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
  // The second Start must not attach the routine twice, or a single tick would run both step 1 and
  // step 2.
  runner->Start();
  Tick();
  EXPECT_EQ(trace, (Trace{"step 0", "step 1"}));
}

TEST_F(EditorCoroutineTest, OutsideAnEditorNothingTicksAndTheRoutineNeverAdvances) {
  const auto runner = EditorCoroutine::Start(Counting(&trace, 1));
  // This runs the device's frames and never raises the editor tick, so the routine counts as
  // running but its body is not entered.
  device.Run(1);
  EXPECT_TRUE(trace.empty());
  EXPECT_TRUE(runner->IsRunning());
}

TEST_F(EditorCoroutineTest, ADownloadHoldsTheRoutineUntilItsReplyHasCome) {
  // The first tick sends the request and the next three poll once each, so the third poll falls in
  // the fourth tick and the routine reads the reply in that same tick.
  const auto runner = EditorCoroutine::Start(Downloading(&trace, std::make_shared<SlowTransport>(3)));
  Tick();
  EXPECT_EQ(trace, (Trace{"sent"}));
  Tick();  // the wait polls the network itself: nothing else runs it in edit mode
  Tick();
  EXPECT_EQ(trace, (Trace{"sent"}));
  Tick();
  EXPECT_EQ(trace, (Trace{"sent", "reply to https://content.tumbleyard.test/config.json"}));
  EXPECT_FALSE(runner->IsRunning());
}

TEST_F(EditorCoroutineTest, ADownloadWithoutANetworkEndsAtOnceFailed) {
  const auto runner = EditorCoroutine::Start(Downloading(&trace, nullptr));
  Tick();
  // With a null transport there is nothing to wait for: the second tick already carries the
  // routine past its co_yield.
  Tick();
  EXPECT_EQ(trace, (Trace{"sent", ""}));
}

}  // namespace
