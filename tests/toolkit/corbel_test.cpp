/*
 * Checks the toolkit's static hub: timed and conditional routines, slow motion, delayed scene
 * loads, random and colour helpers, pause buttons and logging. The calls start work on a single
 * hub object, which device frames then carry forward, so tests count callbacks before and after
 * known amounts of time. Helpers that report bad input are checked through the text left in the
 * console. Several tests also read the runtime's time scale, which slow motion and level loading
 * change.
 */
#include "toolkit/corbel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/scene/scene_library.h"
#include "toolkit/toolkit_device.h"

namespace {

using CorbelEngine::Corbel;
using testing::Contains;
using testing::StartsWith;

class CorbelTest : public testing::Test {
 protected:
  toolkit_testing::ToolkitDevice device;
  engine::Runtime& runtime = device.runtime();
};

TEST_F(CorbelTest, StartUpNamesTheHubOnce) {
  // Instance() already yields a fully named hub, and calling StartEngine() after it must not add
  // to the name again.
  EXPECT_EQ(Corbel::Instance().Owner().Name(), "<---[Corbel Engine] version 1.2.0---> (Singleton)");
  Corbel::StartEngine();
  EXPECT_EQ(Corbel::Instance().Owner().Name(), "<---[Corbel Engine] version 1.2.0---> (Singleton)");
}

TEST_F(CorbelTest, ForRunsInTheCallingFrameAndAZeroDurationOnlyCallsBack) {
  int actions = 0;
  int callbacks = 0;
  Corbel::For(
      0, [&actions] { ++actions; }, [&callbacks] { ++callbacks; });
  // A duration of zero skips the action altogether and runs the callback before For returns.
  EXPECT_EQ(actions, 0);
  EXPECT_EQ(callbacks, 1);

  Corbel::For(
      0.1f, [&actions] { ++actions; }, [&callbacks] { ++callbacks; });
  // The first action runs inside the call. Steps at 0.04 and 0.08 seconds add two more; the one at
  // 0.12 is past the 0.1 limit, so it runs the callback and no action.
  EXPECT_EQ(actions, 1);
  device.Step(0.04);
  device.Step(0.04);
  EXPECT_EQ(actions, 3);
  EXPECT_EQ(callbacks, 1);
  device.Step(0.04);
  EXPECT_EQ(actions, 3);
  EXPECT_EQ(callbacks, 2);
}

TEST_F(CorbelTest, AfterFollowsTheTimeScaleAndAfterRealTimeDoesNot) {
  std::vector<std::string> fired;
  runtime.SetTimeScale(0.5f);
  Corbel::After(1, [&fired] { fired.push_back("game"); });
  Corbel::AfterRealTime(1, [&fired] { fired.push_back("real"); });
  // At half speed one game second takes two real ones. After 1.1 real seconds just 0.55 game
  // seconds have passed; after 2.1 it is 1.05, and the game timer fires.
  device.Run(1.1, 0.1);
  EXPECT_EQ(fired, std::vector<std::string>{"real"});
  device.Run(1.0, 0.1);
  EXPECT_EQ(fired, (std::vector<std::string>{"real", "game"}));
}

TEST_F(CorbelTest, WhileStepsPerFixedStepAndWhenWaitsForItsCondition) {
  int left = 3;
  int steps = 0;
  bool done = false;
  Corbel::While([&left] { return left > 0; }, [&left, &steps] { --left, ++steps; }, [&done] { done = true; });
  // The first pass happens inside the call. Two more use up left, and the remaining frames add no
  // steps because the condition has turned false.
  EXPECT_EQ(steps, 1);
  device.Run(0.1, 0.02);
  EXPECT_EQ(steps, 3);
  EXPECT_TRUE(done);

  bool ready = false;
  int ran = 0;
  Corbel::When([&ready] { return ready; }, [&ran] { ++ran; });
  // The condition is looked at again on each frame, so the action waits for the step after ready
  // changes.
  device.Step();
  EXPECT_EQ(ran, 0);
  ready = true;
  device.Step();
  EXPECT_EQ(ran, 1);
}

TEST_F(CorbelTest, SlowMotionSlowsTimeAndRestoresIt) {
  bool finished = false;
  Corbel::SlowMotion(2, 4, [&finished] { finished = true; });
  // The factor divides both values: 1 / 4 = 0.25 and 0.02 / 4 = 0.005. Scaling the fixed step as
  // well keeps physics steps as frequent in real time as before.
  EXPECT_FLOAT_EQ(runtime.GetTime().timeScale, 0.25f);
  EXPECT_FLOAT_EQ(runtime.GetTime().fixedDeltaTime, 0.005f);
  // The 2 seconds are real ones: the end comes between 1.9 and 2.2. Measured in slowed game time
  // it would take 8.
  device.Run(1.9, 0.1);
  EXPECT_FALSE(finished);
  device.Run(0.3, 0.1);
  EXPECT_TRUE(finished);
  EXPECT_FLOAT_EQ(runtime.GetTime().timeScale, 1);
  EXPECT_FLOAT_EQ(runtime.GetTime().fixedDeltaTime, 0.02f);

  bool never = false;
  // A factor of zero starts nothing, and the callback is not called either, so a caller must not
  // wait for it.
  Corbel::SlowMotion(2, 0, [&never] { never = true; });
  device.Run(3, 0.1);
  EXPECT_FALSE(never);
  EXPECT_FLOAT_EQ(runtime.GetTime().timeScale, 1);
}

TEST_F(CorbelTest, LoadLevelAfterDelayWaitsInRealTimeAndEndsHubRoutines) {
  runtime.Local<engine::SceneLibrary>().Register("Next", [](engine::Runtime& r) { r.CreateObject("NextMarker"); });
  int changes = 0;
  // The returned subscription is kept in a variable so that it lasts until the scene has changed.
  const auto counted = Corbel::onSceneChanged().Subscribe([&changes] { ++changes; });
  bool pending = false;
  Corbel::After(5, [&pending] { pending = true; });
  runtime.SetTimeScale(0);
  Corbel::LoadLevelAfterDelay("Next", 1);
  // The call sets a stopped time scale back to 1 at once, before the delay is over.
  EXPECT_FLOAT_EQ(runtime.GetTime().timeScale, 1);
  device.Run(0.9, 0.1);
  EXPECT_EQ(runtime.FindObject("NextMarker"), nullptr);
  device.Run(0.2, 0.1);
  EXPECT_NE(runtime.FindObject("NextMarker"), nullptr);
  EXPECT_EQ(changes, 1);
  // The 5 second routine was started on the hub before the load. Six more seconds would have fired
  // it, so the scene change must have ended it.
  device.Run(6, 0.5);
  EXPECT_FALSE(pending);
}

TEST_F(CorbelTest, RandomHelpersAvoidTheProhibitedValues) {
  // The one value in the range is prohibited, so nothing is left to draw and 0 is returned,
  // although it lies outside the range.
  EXPECT_EQ(Corbel::RandomNumberLessValue(3, 3, 3), 0);
  bool sawSix = false;
  for (int i = 0; i < 500; ++i) {
    const int drawn = Corbel::RandomNumberLessValue(1, 6, 4);
    ASSERT_NE(drawn, 4);
    ASSERT_GE(drawn, 1);
    ASSERT_LE(drawn, 6);
    // Seeing a 6 proves that the upper bound is part of the range.
    sawSix = sawSix || drawn == 6;
  }
  EXPECT_TRUE(sawSix);
  for (int i = 0; i < 200; ++i) {
    // With 1, 2 and 4 ruled out, 3 is the one possible result, so repeated draws must keep giving
    // it.
    ASSERT_EQ(Corbel::RandomNumberLessValues(1, 4, {1, 2, 4}), 3);
  }
  // Equal bounds give 0 even with no prohibited values.
  EXPECT_EQ(Corbel::RandomNumberLessValues(5, 5, {}), 0);
  EXPECT_EQ(Corbel::RandomNumberLessValues(1, 3, {1, 2, 3}), 0);
  EXPECT_THAT(device.ConsoleTexts(), Contains("The prohibed values list contains all number in the given range."));
}

TEST_F(CorbelTest, HexToColorReadsThreePairsAndReportsBadText) {
  const auto orange = Corbel::HexToColor("#FF8000");
  EXPECT_FLOAT_EQ(orange.r, 1);
  // The middle pair 80 is 128, out of 255. Alpha is not read from the text and is 1.
  EXPECT_FLOAT_EQ(orange.g, 128.0f / 255.0f);
  EXPECT_FLOAT_EQ(orange.b, 0);
  EXPECT_FLOAT_EQ(orange.a, 1);
  // Lower case digits are accepted, and what follows the first six characters is ignored, even
  // when it is not hexadecimal.
  EXPECT_FLOAT_EQ(Corbel::HexToColor("00ff00ZZ").g, 1);
  const auto black = Corbel::HexToColor("#12");
  EXPECT_FLOAT_EQ(black.r + black.g + black.b, 0);
  EXPECT_FLOAT_EQ(black.a, 1);
  // The message shows 12 without its leading #, so the sign is removed before the text is checked.
  // Bad text gives opaque black instead of an error to handle.
  EXPECT_THAT(device.ConsoleTexts(), Contains(StartsWith("12 is not a hexadecimal color\n[STACK]\n - ")));
  const auto entries = runtime.Local<engine::Console>().Entries();
  ASSERT_FALSE(entries.empty());
  EXPECT_EQ(entries.back().context.Get(), &Corbel::Instance().Owner());
  // The log calls fill in {0} style placeholders. Bad text that looks like one has to reach the
  // console unchanged.
  Corbel::HexToColor("{0}{1}zz");
  EXPECT_THAT(device.ConsoleTexts(), Contains(StartsWith("{0}{1}zz is not a hexadecimal color\n")));
  // A sign is no hexadecimal digit: "-1" would otherwise read as a channel below zero.
  const auto minus = Corbel::HexToColor("-1FF00");
  EXPECT_FLOAT_EQ(minus.r + minus.g + minus.b, 0);
  EXPECT_THAT(device.ConsoleTexts(), Contains(StartsWith("-1FF00 is not a hexadecimal color\n")));
}

TEST_F(CorbelTest, TwoButtonPauseListenerPausesAndResumes) {
  engine::GameObject& pauseObject = runtime.CreateObject("Pause");
  auto& pause = pauseObject.AddComponent<engine::ui::Button>();
  auto& resume = runtime.CreateObject("Resume").AddComponent<engine::ui::Button>();
  std::vector<std::string> calls;
  Corbel::AddPauseListener(
      pause, resume, [&calls] { calls.push_back("in"); }, [&calls] { calls.push_back("out"); });
  pause.OnClick().Invoke(pauseObject);
  EXPECT_TRUE(Corbel::IsPaused());
  EXPECT_TRUE(Corbel::IsOnPause());
  // Pausing hides the pause button itself, and resuming brings it back.
  EXPECT_FALSE(pauseObject.ActiveSelf());
  resume.OnClick().Invoke(resume.Owner());
  EXPECT_FALSE(Corbel::IsPaused());
  EXPECT_FALSE(Corbel::IsOnPause());
  EXPECT_TRUE(pauseObject.ActiveSelf());
  EXPECT_EQ(calls, (std::vector<std::string>{"in", "out"}));
  runtime.SetTimeScale(0);
  // IsOnPause also goes by the time scale, so it reports a stop made without the buttons.
  EXPECT_TRUE(Corbel::IsOnPause());
}

TEST_F(CorbelTest, TheLogIsSilentOutsideAnEditorAndVerboseMutesOnlyPlainLogs) {
  using CorbelEngine::Utils::Debugger;
  Corbel::SetLoggingType(CorbelEngine::Utils::LogType::Verbose);
  Debugger::Log("plain {0}", 1);
  Debugger::LogError("error {0}", 2);
  // Verbose drops the plain log but lets the error through, with {0} replaced by its argument.
  EXPECT_EQ(device.ConsoleTexts(), std::vector<std::string>{"error 2"});
  // An error logged without an object has an empty context, unlike the colour message, which
  // points at the hub.
  EXPECT_FALSE(runtime.Local<engine::Console>().Entries().back().context);
  CorbelEngine::EditorHost::Current().isEditor = false;
  Corbel::SetEnableLog(true);
  // Outside an editor, switching the log on has no effect and errors are silent too, so the
  // console still holds one text.
  EXPECT_FALSE(Corbel::EnableLog());
  Debugger::LogError("silent");
  EXPECT_EQ(device.ConsoleTexts().size(), 1u);
}

}  // namespace
