/*
 * Runs pooled interpolations frame by frame and checks their values, callbacks and return to the
 * pool. Corbel::To takes an interpolation from the pool of its value type, the setters configure
 * it, Start attaches a routine, and each device step feeds one value to the recording callback.
 * Termination hands the object back unless it is cached, so a later call may receive the same
 * object. The tests watch the pool counts to see who owns it. Outside play mode the editor tick
 * takes the place of the device's frames.
 */
#include "toolkit/interpolation/interpolation.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scene_library.h"
#include "toolkit/corbel.h"
#include "toolkit/toolkit_device.h"

namespace {

using CorbelEngine::Corbel;
using CorbelEngine::EditorHost;
using CorbelEngine::Interpolations::EaseTypes;
using CorbelEngine::Interpolations::Interpolable;
using CorbelEngine::Interpolations::LoopTypes;

class InterpolationTest : public testing::Test {
 protected:
  std::size_t IdleFloats() { return Corbel::InterpolationPools().Find<float>()->IdleCount(); }
  std::size_t MadeFloats() { return Corbel::InterpolationPools().Find<float>()->CreatedCount(); }
  // The callback captures the fixture, so all interpolations made here append to the same values
  // vector.
  auto Recording(float from, float to, float duration) {
    return Corbel::To<float>(from, to, duration, [this](const float& value) { values.push_back(value); });
  }

  toolkit_testing::ToolkitDevice device;
  engine::Runtime& runtime = device.runtime();
  std::vector<float> values;
};

TEST_F(InterpolationTest, PoolsStartWithFiveAndGrowByOneOnDemand) {
  std::vector<std::shared_ptr<CorbelEngine::Interpolations::Interpolation<float>>> running;
  running.push_back(Recording(0, 1, 1));
  EXPECT_EQ(MadeFloats(), 5U);
  EXPECT_EQ(IdleFloats(), 4U);
  // With the one above this takes six: the four idle ones are used up, and the last request makes
  // a sixth object.
  for (int i = 0; i < 5; ++i) running.push_back(Recording(0, 1, 1));
  EXPECT_EQ(MadeFloats(), 6U);
  EXPECT_EQ(IdleFloats(), 0U);
}

TEST_F(InterpolationTest, OnePassNotifiesStartCompleteAndTerminateThenReturnsToThePool) {
  std::vector<std::string> told;
  auto fade = Recording(0, 1, 1);
  fade->SetStartCallback([&told](Interpolable&) { told.push_back("start"); })
      .SetTerminateCallback([&told](Interpolable&) { told.push_back("terminate"); })
      .OnComplete([&told](Interpolable&) { told.push_back("complete"); });
  fade->Start();
  EXPECT_TRUE(values.empty());  // the first value comes a frame after the start
  device.Run(1.25, 0.25);       // four frames of the pass, then its end
  EXPECT_EQ(told, (std::vector<std::string>{"start", "complete"}));
  EXPECT_EQ(values, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
  // Completion alone does not free the object: it goes back one frame later, together with the
  // terminate callback.
  EXPECT_EQ(IdleFloats(), 4U);
  device.Step(0.25);
  EXPECT_EQ(told, (std::vector<std::string>{"start", "complete", "terminate"}));
  EXPECT_EQ(IdleFloats(), 5U);
  EXPECT_TRUE(fade->IsTerminated());
}

TEST_F(InterpolationTest, ReverseLoopsRunTheSecondPassBackwards) {
  auto fade = Recording(0, 10, 0.5f);
  // A repeat count of 1 means one pass more than the first, so this runs 0 to 10 and then 10 to 0.
  fade->SetLoopType(LoopTypes::Reverse).SetRepeatCount(1).Start();
  device.Run(0.5, 0.1);
  EXPECT_FLOAT_EQ(values.back(), 10);
  // Clearing here leaves only the later frames, so front and back compare values from after the
  // first pass.
  values.clear();
  // The extra 0.1 is needed because the end of a pass takes a frame of its own, as in the one-pass
  // test.
  device.Run(0.6, 0.1);
  ASSERT_FALSE(values.empty());
  EXPECT_GT(values.front(), values.back());
  EXPECT_FLOAT_EQ(values.back(), 0);
}

TEST_F(InterpolationTest, HidingTheTiedObjectHoldsTheTimer) {
  engine::GameObject& panel = runtime.CreateObject("Panel");
  engine::GameObject& child = runtime.CreateObject("Child", &panel);
  auto fade = Recording(0, 1, 1);
  fade->SetGameObject(child).Start();
  device.Run(0.3, 0.1);
  const float held = values.back();
  // The interpolation is tied to the child while the parent is hidden, so it must follow the state
  // inherited from above and not just the child's own flag.
  panel.SetActive(false);
  device.Run(0.5, 0.1);
  EXPECT_FLOAT_EQ(values.back(), held);
  panel.SetActive(true);
  device.Step(0.1);
  // The hidden 0.5 seconds are not caught up: the value goes from about 0.3 to 0.4.
  EXPECT_NEAR(values.back(), held + 0.1f, 1e-4f);
}

TEST_F(InterpolationTest, AStoppedGameClockHoldsOnlyThoseThatHonourPauses) {
  std::vector<float> free;
  auto held = Recording(0, 1, 1);
  auto moving = Corbel::To<float>(0, 1, 1, [&free](const float& value) { free.push_back(value); });
  moving->SetDisableOnPause(false);
  held->Start();
  moving->Start();
  runtime.SetTimeScale(0);
  device.Run(0.5, 0.1);
  // The held one still reports values while time stands still; without one, back() would read an
  // empty vector.
  EXPECT_FLOAT_EQ(values.back(), 0);
  EXPECT_NEAR(free.back(), 0.5f, 1e-4f);
}

TEST_F(InterpolationTest, TerminateActsOnceAndCachedOnesNeverReturn) {
  int terminated = 0;
  auto fade = Recording(0, 1, 1);
  fade->SetTerminateCallback([&terminated](Interpolable&) { ++terminated; }).Start();
  fade->Terminate();
  // A second Terminate must neither call back again nor return the object twice, since a pool
  // holding it twice would hand it to two users.
  fade->Terminate();
  EXPECT_EQ(terminated, 1);
  EXPECT_EQ(IdleFloats(), 5U);

  auto kept = Recording(0, 1, 1);
  kept->SetCached().Start();
  kept->Terminate();
  // The cached object stays with its owner, so one of the five remains out of the pool.
  EXPECT_EQ(IdleFloats(), 4U);
}

TEST_F(InterpolationTest, ARoutineNeverDrivesTheNextUserOfItsInterpolation) {
  auto first = Recording(0, 1, 1);
  first->Start();
  device.Step(0.1);
  first->Terminate();
  std::vector<float> second;
  auto reused = Corbel::To<float>(5, 6, 1, [&second](const float& value) { second.push_back(value); });
  ASSERT_EQ(reused, first);  // last in, first out
  // The reused object was never started. If the first user's routine were still alive it would
  // drive this one, and second would receive values.
  device.Run(0.5, 0.1);
  EXPECT_TRUE(second.empty());
  EXPECT_EQ(values.size(), 1U);
}

TEST_F(InterpolationTest, ADestroyedTiedObjectEndsTheRun) {
  engine::GameObject& panel = runtime.CreateObject("Panel");
  int terminated = 0;
  auto fade = Recording(0, 1, 1);
  fade->SetGameObject(panel).SetTerminateCallback([&terminated](Interpolable&) { ++terminated; }).Start();
  device.Step(0.1);
  runtime.DestroyImmediate(panel);
  // The run finds the object gone in this step and ends without another value, so only the first
  // step's value remains.
  device.Step(0.1);
  EXPECT_EQ(terminated, 1);
  EXPECT_EQ(values.size(), 1U);
}

TEST_F(InterpolationTest, CustomEaseNeedsACurveToStart) {
  auto fade = Recording(0, 1, 1);
  fade->SetEaseType(EaseTypes::Custom).Start();
  // Start refuses to run and logs the message, and the same object can be started later once it
  // has a curve.
  EXPECT_FALSE(fade->IsStarted());
  EXPECT_THAT(device.ConsoleTexts(), testing::Contains("Animation Curve cannot be null for EaseType.Custom."));
  fade->SetCustomEase([](float t) { return t * t; }).Start();
  device.Run(0.5, 0.1);
  // Half the time has passed and the curve squares it, 0.5 * 0.5 = 0.25.
  EXPECT_NEAR(values.back(), 0.25f, 1e-4f);
}

TEST_F(InterpolationTest, ASceneChangeThroughTheHubEmptiesThePools) {
  runtime.Local<engine::SceneLibrary>().Register("Next", [](engine::Runtime&) {});
  auto running = Recording(0, 1, 10);
  running->Start();
  Corbel::LoadLevelAfterDelay("Next", 0);
  device.Step(0.1);
  EXPECT_EQ(MadeFloats(), 0U);
  const std::size_t seen = values.size();
  device.Run(0.3, 0.1);
  EXPECT_EQ(values.size(), seen);  // its routine went with the hub's
  // The run was cut off and not ended: its value callback falls silent, but it does not count as
  // terminated.
  EXPECT_FALSE(running->IsTerminated());
  // The old object is still held by running, so its address cannot be reused, and a different
  // pointer proves that a new object was made.
  EXPECT_NE(Recording(0, 1, 1), running);
}

TEST_F(InterpolationTest, OutOfPlayItRunsOnTheEditorTickAndIsKeptByItsOwner) {
  EditorHost& editor = EditorHost::Current();
  // The mode is switched before the interpolation is made, so its whole life is spent outside
  // play.
  editor.isPlaying = false;
  auto fade = Recording(0, 1, 1);
  fade->Start();
  EXPECT_TRUE(fade->IsCached());
  editor.deltaTime = 0.25f;
  // Four ticks of 0.25 cover the one-second duration; the others leave room for the frames that
  // complete and terminate it.
  for (int tick = 0; tick < 8; ++tick) {
    editor.timeSinceStartup += editor.deltaTime;
    editor.editorUpdate.Raise();
  }
  EXPECT_FLOAT_EQ(values.back(), 1);
  EXPECT_TRUE(fade->IsTerminated());
}

}  // namespace
