/*
 * Drives TweenAnimation the way a screen does: configure the component, restart it to show, play
 * it backwards to hide, and react to its complete and rewind callbacks. The component sits between
 * its public settings and a tween that the runtime advances each frame, so the tests alternate
 * calls on the component with steps of the device and then read the scale or opacity. Linear
 * easing keeps the expected numbers simple: progress is elapsed time divided by 0.5 s.
 */
#include "engine/tween/tween_animation.h"

#include <gtest/gtest.h>

#include "engine/tween/fadeable.h"
#include "engine/tween/tween_system.h"
#include "support/test_device.h"

namespace {

using engine::GameObject;
using engine::tween::TweenAnimation;
using engine::tween::TweenKind;

// An opacity the fades can reach, as the canvas's graphics offer theirs.
struct Tint : engine::Component, engine::tween::Fadeable {
  // The fade test reads alpha directly, while the animation reaches it through the Fadeable
  // interface alone.
  static constexpr std::string_view kTypeName = "Tint";
  static void Describe(engine::TypeBuilder<Tint>&) {}
  float Opacity() const override { return alpha; }
  void SetOpacity(float opacity) override { alpha = opacity; }
  float alpha = 0.25f;
};

class TweenAnimationTest : public ::testing::Test {
 protected:
  // A screen's opening transition: the panel scales from 0 to 1 in 0.5 s.
  TweenAnimation& Transition(GameObject& panel, std::string id = "transition-scale") {
    auto& animation = panel.AddComponent<TweenAnimation>();
    animation.kind = TweenKind::Scale;
    // With useFrom the tween begins at the given scale of 0 and not at the scale of 1 the panel
    // has when the tween is made.
    animation.useFrom = true;
    animation.from = {0, 0, 0};
    animation.to = {1, 1, 1};
    animation.duration = 0.5f;
    animation.ease = engine::tween::Ease::Linear;
    // Leaves the start to the test, so callbacks can be set before anything moves.
    animation.autoPlay = false;
    animation.id = std::move(id);
    return animation;
  }
  // One axis is enough, because the transition scales all three alike.
  float Scale(GameObject& object) { return object.Rect().LocalScale().x; }

  // Must stay above runtime, whose initializer calls into it.
  testing_support::TestDevice device;
  engine::Runtime& runtime = device.runtime();
};

TEST_F(TweenAnimationTest, ShowAndHideOfAScreen) {
  GameObject& panel = runtime.CreateObject("panel");
  TweenAnimation& transition = Transition(panel);
  int completes = 0;
  transition.SetOnComplete([&completes] { ++completes; });
  device.Step(0.1);
  EXPECT_EQ(Scale(panel), 1);  // not played on its own
  EXPECT_FALSE(transition.IsPlaying());

  // Restart writes the start state at once, without waiting for a frame, so a screen made visible
  // now does not flash at full size.
  transition.DORestart();
  EXPECT_EQ(Scale(panel), 0);
  EXPECT_TRUE(transition.IsPlaying());
  device.Run(0.5, 0.1);
  EXPECT_EQ(Scale(panel), 1);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(transition.IsPlaying());

  int rewinds = 0;
  transition.SetOnRewind([&panel, &rewinds] {
    ++rewinds;
    panel.SetActive(false);
  });
  // The finished animation is still usable and runs back from its end: after 0.2 of 0.5 s the
  // scale is 1 - 0.4 = 0.6.
  transition.DOPlayBackwards();
  device.Run(0.2, 0.1);
  EXPECT_FLOAT_EQ(Scale(panel), 0.6f);
  EXPECT_TRUE(panel.ActiveSelf());
  device.Run(0.3, 0.1);
  EXPECT_EQ(Scale(panel), 0);
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_EQ(rewinds, 1);

  // Shown again from the start it plays, though it stands at the start already.
  panel.SetActive(true);
  // The callback would hide the panel again on the next rewind, so it is cleared before the panel
  // is reused.
  transition.SetOnRewind(nullptr);
  transition.DORestart();
  device.Step(0.1);
  EXPECT_FLOAT_EQ(Scale(panel), 0.2f);
  transition.DOPlayBackwards();
  // Runs 0.3 s back after 0.1 s forward, so the start is certainly reached and a callback still in
  // place would have raised the count to 2.
  device.Run(0.3, 0.1);
  EXPECT_EQ(rewinds, 1);  // the cleared callback stays cleared
}

TEST_F(TweenAnimationTest, ARewindCallbackReplacesTheOneBefore) {
  GameObject& panel = runtime.CreateObject("panel");
  TweenAnimation& transition = Transition(panel);
  std::vector<int> calls;
  transition.DORestart();
  device.Step(0.1);
  // Both callbacks are set after the tween has begun, so setting one must also take effect on a
  // tween that is already running.
  transition.SetOnRewind([&calls] { calls.push_back(1); });
  transition.SetOnRewind([&calls] { calls.push_back(2); });
  transition.DOPlayBackwards();
  device.Run(0.2, 0.1);
  EXPECT_EQ(calls, std::vector<int>{2});
}

TEST_F(TweenAnimationTest, HidingAScreenNeverShownStillRewinds) {
  GameObject& panel = runtime.CreateObject("panel");
  TweenAnimation& transition = Transition(panel);
  bool rewound = false;
  transition.SetOnRewind([&rewound] { rewound = true; });
  transition.DORestart();
  // The tween stands at its start and has no distance to go back, yet the rewind must still be
  // reported; code that hides its panel in that callback would otherwise leave it open.
  transition.DOPlayBackwards();  // in the same frame
  device.Step(0.1);
  EXPECT_TRUE(rewound);
  EXPECT_EQ(Scale(panel), 0);
}

TEST_F(TweenAnimationTest, CompleteAtOnceWithOrWithoutCallbacksThenCloses) {
  GameObject& panel = runtime.CreateObject("panel");
  TweenAnimation& transition = Transition(panel);
  int completes = 0;
  transition.SetOnComplete([&completes] { ++completes; });
  transition.DORestart();
  device.Step(0.1);
  // Jumps to the end state but keeps the callback silent, unlike DOComplete below, which calls it.
  transition.Complete(false);
  EXPECT_EQ(Scale(panel), 1);
  EXPECT_EQ(completes, 0);
  transition.DORestart();
  device.Step(0.1);
  transition.DOComplete();
  EXPECT_EQ(completes, 1);
  // Completing early does not use the animation up: a full 0.5 s backwards brings the scale from 1
  // to 0.
  transition.DOPlayBackwards();
  device.Run(0.5, 0.1);
  EXPECT_EQ(Scale(panel), 0);
}

TEST_F(TweenAnimationTest, ByIdReachesTheTweensOfItsTargetOrAllOfThem) {
  GameObject& first = runtime.CreateObject("first");
  GameObject& second = runtime.CreateObject("second");
  TweenAnimation& blocker = Transition(first, "blocker-fade");
  TweenAnimation& other = Transition(second, "blocker-fade");
  // The result is dropped; the call is there so that the second object has a tween under the
  // shared id too, and the next line has something it must leave alone.
  other.GetTween();
  blocker.DORestartById("blocker-fade");
  EXPECT_EQ(Scale(first), 0);
  EXPECT_EQ(Scale(second), 1);
  EXPECT_TRUE(blocker.IsPlaying());
  EXPECT_FALSE(other.IsPlaying());
  // The variant for all ids crosses over to other objects, while the plain one stays on the
  // animation's own object.
  blocker.DORestartAllById("blocker-fade");
  EXPECT_TRUE(other.IsPlaying());
  blocker.DOKillById("blocker-fade");
  EXPECT_FALSE(blocker.IsPlaying());
  EXPECT_TRUE(other.IsPlaying());
  blocker.DORestart();  // a killed animation is built again
  EXPECT_TRUE(blocker.IsPlaying());
}

TEST_F(TweenAnimationTest, FadeAutoplaysAndReachesTheOpacityOfTheObject) {
  GameObject& image = runtime.CreateObject("image");
  Tint& tint = image.AddComponent<Tint>();
  auto& fade = image.AddComponent<TweenAnimation>();
  // autoPlay keeps its default here, so the fade starts by itself, and without useFrom it starts
  // from the opacity the object already has.
  fade.kind = TweenKind::Fade;
  // A fade reads its target opacity from x; y and z play no part.
  fade.to = {1, 0, 0};
  fade.duration = 0.5f;
  fade.ease = engine::tween::Ease::Linear;
  device.Step(0.1);  // the frame of its start
  EXPECT_FLOAT_EQ(tint.alpha, 0.25f);
  // One fifth of the way from 0.25 to 1: 0.25 + 0.75 * 0.2 = 0.4.
  device.Step(0.1);
  EXPECT_FLOAT_EQ(tint.alpha, 0.4f);
  fade.DOPause();
  device.Step(0.1);
  EXPECT_FLOAT_EQ(tint.alpha, 0.4f);
  fade.DOPlay();
  // Paused time does not count, so 0.1 s before the pause and 0.4 s after it make up the 0.5 s.
  device.Run(0.4, 0.1);
  EXPECT_EQ(tint.alpha, 1);
}

TEST_F(TweenAnimationTest, DestroyingTheAnimationEndsItsTween) {
  GameObject& panel = runtime.CreateObject("panel");
  TweenAnimation& transition = Transition(panel);
  bool completed = false;
  transition.SetOnComplete([&completed] { completed = true; });
  transition.DORestart();
  device.Step(0.1);
  runtime.Destroy(transition);  // gone at the end of the next frame, which still steps it
  // Long enough to finish the tween had it lived on. It gets one more step, from 0.2 to 0.4, and
  // then stays there without completing.
  device.Run(0.6, 0.1);
  EXPECT_FALSE(completed);
  EXPECT_FLOAT_EQ(Scale(panel), 0.4f);
  EXPECT_EQ(runtime.Local<engine::tween::TweenSystem>().ActiveCount(), 0u);
}

}  // namespace
