/*
 * Tests tweens against real frames of a device: a tween is created on an object, the device steps,
 * and the object's position or scale shows how far the tween has come. Callbacks write to a shared
 * journal, so the tests can check their order and number as well as the values. The cases go from
 * a single move through killing and destruction to delays, loops, sequences and operations by id.
 * With a linear move of 100 units in 0.5 s, each 0.1 s is worth 20 units.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/object_tweens.h"
#include "support/test_device.h"

namespace {

using engine::GameObject;
using engine::tween::Ease;
using engine::tween::TweenSystem;

// Starts a hop in its first update, as game code does in the middle of a frame.
struct Starter : engine::Component {
  static constexpr std::string_view kTypeName = "Starter";
  static void Describe(engine::TypeBuilder<Starter>&) {}
  void Update() override {
    // The flag keeps later updates from starting further tweens that would compete for the same
    // position.
    if (!started) engine::tween::MoveAnchoredTo(Owner(), {100, 0}, 0.1625f)->SetEase(Ease::Linear);
    started = true;
  }
  bool started = false;
};

class TweenTest : public ::testing::Test {
 protected:
  GameObject& Object(const std::string& name = "box") {
    GameObject& object = runtime.CreateObject(name);
    object.Rect().SetAnchoredPosition({0, 0});
    return object;
  }
  // A linear move of the anchored position from x 0 to x 100 over 0.5 s.
  std::shared_ptr<engine::tween::ValueTween<glm::vec2>> Move(GameObject& object) {
    auto tween = engine::tween::MoveAnchoredTo(object, {100, 0}, 0.5f);
    // Auto-kill is off so that a finished tween can still be restarted or played backwards; tests
    // about killing turn it on again.
    tween->SetEase(Ease::Linear).SetAutoKill(false);
    tween->OnComplete([this] { journal.push_back("complete"); })
        .OnRewind([this] { journal.push_back("rewind"); })
        .OnKill([this] { journal.push_back("kill"); });
    return tween;
  }
  float X(GameObject& object) { return object.Rect().AnchoredPosition().x; }

  // Declared before the device and so destroyed after it, which means a callback that runs while
  // the device is torn down still finds the journal.
  std::vector<std::string> journal;
  testing_support::TestDevice device;
  engine::Runtime& runtime = device.runtime();
};

TEST_F(TweenTest, MoveReachesItsEndExactlyAtItsDuration) {
  GameObject& box = Object();
  auto tween = Move(box);
  device.Step(0.1);
  EXPECT_FLOAT_EQ(X(box), 20);
  device.Run(0.3, 0.1);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(tween->IsPlaying());
  device.Step(0.1);
  // Exact, because the tween must land on its end value and not on the rounded sum of five steps.
  EXPECT_EQ(X(box), 100);
  EXPECT_EQ(journal, std::vector<std::string>{"complete"});
  EXPECT_FALSE(tween->IsPlaying());
  // A finished tween that is kept alive must not complete again on later frames.
  device.Run(0.5, 0.1);
  EXPECT_EQ(journal.size(), 1u);
}

TEST_F(TweenTest, FramesOfSixtiethsEndOnTheFrameOfTheDuration) {
  GameObject& box = Object();
  auto tween = Move(box);
  // 29 frames of 1/60 s fall just short of 0.5 s and the 30th reaches it. If the rounding of the
  // summed frame times counted as a shortfall, the end would slip to a 31st frame.
  device.Run(29.0 / 60.0);
  EXPECT_LT(X(box), 100);
  device.Step();
  EXPECT_EQ(X(box), 100);
  EXPECT_EQ(journal, std::vector<std::string>{"complete"});
}

TEST_F(TweenTest, PlayedBackwardsFromTheMiddleItReturnsToTheStartAndRewindsOnce) {
  GameObject& box = Object();
  auto tween = Move(box);
  device.Run(0.3, 0.1);
  EXPECT_FLOAT_EQ(X(box), 60);
  // Turns round at 0.3 s, so the way back also takes 0.3 s: 60, 40, then 0.
  tween->PlayBackwards();
  device.Step(0.1);
  EXPECT_FLOAT_EQ(X(box), 40);
  device.Run(0.2, 0.1);
  EXPECT_EQ(X(box), 0);
  EXPECT_EQ(journal, std::vector<std::string>{"rewind"});
  // At the start the tween stops playing, so further frames do not repeat the rewind.
  device.Run(0.3, 0.1);
  EXPECT_EQ(journal.size(), 1u);
  EXPECT_FALSE(tween->IsPlaying());
}

TEST_F(TweenTest, RestartAfterCompletePlaysAgainFromTheStart) {
  GameObject& box = Object();
  auto tween = Move(box);
  device.Run(0.5, 0.1);
  tween->Restart();
  EXPECT_EQ(X(box), 0);  // the start state shows at once
  device.Step(0.1);
  EXPECT_FLOAT_EQ(X(box), 20);
  device.Run(0.4, 0.1);
  // The second pass completes afresh: 0.1 s and 0.4 s add up to another whole duration.
  EXPECT_EQ(journal, (std::vector<std::string>{"complete", "complete"}));
}

TEST_F(TweenTest, CompleteJumpsToTheEndWithOrWithoutItsCallback) {
  for (bool withCallbacks : {true, false}) {
    // Both passes write to the same journal, so the second must begin with an empty one.
    journal.clear();
    GameObject& box = Object();
    auto tween = Move(box);
    device.Step(0.1);
    tween->Complete(withCallbacks);
    EXPECT_EQ(X(box), 100);
    EXPECT_EQ(journal.size(), withCallbacks ? 1u : 0u);
    tween->Complete();  // already there: nothing more
    device.Step(0.1);
    EXPECT_EQ(journal.size(), withCallbacks ? 1u : 0u);
  }
}

TEST_F(TweenTest, AnAutoKilledTweenEndsAfterCompletingAndCallsKillLast) {
  GameObject& box = Object();
  auto tween = Move(box);
  tween->SetAutoKill(true);
  device.Run(0.5, 0.1);
  EXPECT_EQ(journal, (std::vector<std::string>{"complete", "kill"}));
  EXPECT_FALSE(tween->IsActive());
  // The shared pointer keeps the tween object valid after its end, but a killed tween takes no
  // more orders: the box stays at 100 and nothing becomes active.
  tween->Restart();
  device.Step(0.1);
  EXPECT_EQ(X(box), 100);
  EXPECT_EQ(runtime.Local<TweenSystem>().ActiveCount(), 0u);
}

TEST_F(TweenTest, KillStopsWithoutCompletingOrRewinding) {
  GameObject& box = Object();
  auto tween = Move(box);
  device.Step(0.1);
  tween->Kill();
  // Neither call may move the box or fire a callback after the kill, so x stays at the 20 it had
  // reached.
  tween->PlayBackwards();
  tween->Complete();
  device.Run(0.5, 0.1);
  EXPECT_FLOAT_EQ(X(box), 20);
  EXPECT_EQ(journal, std::vector<std::string>{"kill"});
}

TEST_F(TweenTest, DestroyingTheTargetMidTweenEndsItSilently) {
  GameObject& box = Object();
  auto tween = Move(box);
  tween->OnUpdate([this] { journal.push_back("update"); });
  device.Step(0.1);
  runtime.Destroy(box);
  device.Step(0.1);  // the object goes at the end of this frame, after the step
  // Drops the updates noted while the object still existed, so the check covers just the frames
  // after it is gone.
  journal.clear();
  device.Run(0.5, 0.1);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(tween->IsActive());
  // Calls on a tween whose target is gone must do nothing, since there is no object left to write
  // to.
  tween->Restart();
  tween->Complete();
  EXPECT_TRUE(journal.empty());
}

TEST_F(TweenTest, ACallbackMayDestroyTheTargetOrKillTheTween) {
  GameObject& box = Object();
  auto tween = Move(box);
  // Destroys the object from inside the tween's own step, the hardest moment for it: the step must
  // not touch the target after the callback returns.
  tween->OnUpdate([this, &box] { runtime.DestroyImmediate(box); });
  device.Step(0.1);
  // Losing the target sends no kill callback, whereas the explicit Kill below does.
  EXPECT_TRUE(journal.empty());
  auto other = Move(Object("other"));
  // The lambda holds the local pointer by reference, so that local has to outlive the frames that
  // run it.
  other->OnUpdate([&other] { other->Kill(); });
  device.Run(0.5, 0.1);
  EXPECT_EQ(journal, std::vector<std::string>{"kill"});
}

TEST_F(TweenTest, TweenToldToMoveDuringAFrameCountsFromTheNext) {
  GameObject& box = Object();
  box.AddComponent<Starter>();
  // The component starts its hop during this frame, and the 0.05 s of the frame must not be
  // charged to it.
  device.Step(0.05);
  EXPECT_EQ(X(box), 0);
  // The next two steps give 0.1 + 0.0625 = 0.1625 s, exactly the length of the hop, so it is under
  // way after the first and done after the second.
  device.Step(0.1);
  EXPECT_LT(X(box), 100);
  device.Step(0.0625);
  EXPECT_EQ(X(box), 100);
}

TEST_F(TweenTest, DelayYoyoLoopsAndUnscaledTime) {
  GameObject& box = Object();
  auto tween = Move(box);
  int passes = 0;
  // The whole run takes 0.2 s of delay plus two passes of 0.5 s, 1.2 s in all.
  tween->SetDelay(0.2f).SetLoops(2, engine::tween::LoopType::Yoyo).OnStepComplete([&passes] { ++passes; });
  device.Run(0.2, 0.1);
  EXPECT_EQ(X(box), 0);
  device.Run(0.5, 0.1);
  EXPECT_EQ(X(box), 100);
  EXPECT_EQ(passes, 1);
  // The second pass runs the other way, so its first 0.1 s leads from 100 back to 80.
  device.Step(0.1);
  EXPECT_FLOAT_EQ(X(box), 80);
  device.Run(0.4, 0.1);
  EXPECT_EQ(X(box), 0);  // a yoyo of two passes ends where it began
  EXPECT_EQ(passes, 2);
  // Passes are reported one by one, but completion comes once, after the last of them.
  EXPECT_EQ(journal, std::vector<std::string>{"complete"});

  // Stops scaled time entirely: the held tween stays put, while the unscaled one still covers its
  // 20 units.
  runtime.SetTimeScale(0);
  GameObject& held = Object("held");
  GameObject& free = Object("free");
  Move(held);
  Move(free)->SetUnscaled(true);
  device.Step(0.1);
  EXPECT_EQ(X(held), 0);
  EXPECT_FLOAT_EQ(X(free), 20);
}

TEST_F(TweenTest, PunchShakesAndReturnsToTheStart) {
  GameObject& box = Object();
  box.Rect().SetLocalScale({1, 1, 1});
  auto punch = engine::tween::PunchScale(box, {0.5f, 0.5f, 0}, 0.5f, 4, 1);
  // Both extremes begin at the resting scale, so the checks pass only if the punch swings to both
  // sides of it.
  float widest = 1;
  float narrowest = 1;
  for (int frame = 0; frame < 29; ++frame) {
    device.Step();
    widest = std::max(widest, box.Rect().LocalScale().x);
    narrowest = std::min(narrowest, box.Rect().LocalScale().x);
  }
  EXPECT_GT(widest, 1.2f);
  EXPECT_LT(narrowest, 0.9f);
  // The 30th frame completes 0.5 s and must restore the scale exactly; a remainder would add up
  // over repeated punches.
  device.Step();
  EXPECT_EQ(box.Rect().LocalScale(), glm::vec3(1, 1, 1));
}

TEST_F(TweenTest, SequencePlaysItsPartsAndCallbacksInOrder) {
  GameObject& box = Object();
  auto sequence = engine::tween::MakeSequence(runtime);
  auto first = engine::tween::MakeAnchoredMove(box, {100, 0}, 0.2f);
  auto second = engine::tween::MakeAnchoredMove(box, {100, 50}, 0.2f);
  auto joined = engine::tween::MakeScale(box, {2, 2, 2}, 0.1f);
  first->SetEase(Ease::Linear).OnComplete([this] { journal.push_back("first"); });
  second->SetEase(Ease::Linear).OnComplete([this] { journal.push_back("second"); });
  joined->OnComplete([this] { journal.push_back("joined"); });
  // On the time line, first runs from 0 to 0.2, the pause to 0.3 and second to 0.5. Join places
  // joined at the start of second, not after the callback appended in between, so it spans 0.3 to
  // 0.4 and the length stays 0.5.
  sequence->Append(first)
      .AppendInterval(0.1f)
      .Append(second)
      .AppendCallback([this] { journal.push_back("last"); })
      .Join(joined)
      .InsertCallback(0.1f, [this] { journal.push_back("at 0.1"); });
  sequence->OnComplete([this] { journal.push_back("sequence"); });
  EXPECT_FLOAT_EQ(sequence->Duration(), 0.5f);
  device.Step(0.1);
  EXPECT_EQ(box.Rect().AnchoredPosition(), glm::vec2(50, 0));
  device.Run(0.2, 0.1);
  EXPECT_EQ(box.Rect().AnchoredPosition(), glm::vec2(100, 0));  // the interval
  device.Step(0.1);
  EXPECT_FLOAT_EQ(box.Rect().AnchoredPosition().y, 25);  // the second starts from where the first ended
  device.Step(0.1);
  // At 0.5 s three things fall together, and they must come in this order: the part ends, the
  // callback appended after it runs, then the sequence itself completes.
  EXPECT_EQ(journal, (std::vector<std::string>{"at 0.1", "first", "joined", "second", "last", "sequence"}));
  EXPECT_EQ(box.Rect().AnchoredPosition(), glm::vec2(100, 50));
  // The sequence is not told to stay alive, so after completing, neither it nor its parts count as
  // active.
  EXPECT_EQ(runtime.Local<TweenSystem>().ActiveCount(), 0u);
}

TEST_F(TweenTest, SequenceBackwardsUndoesItsPartsInReverse) {
  GameObject& box = Object();
  auto sequence = engine::tween::MakeSequence(runtime);
  sequence->Append(engine::tween::MakeAnchoredMove(box, {100, 0}, 0.2f))
      .Append(engine::tween::MakeAnchoredMove(box, {100, 50}, 0.2f));
  // Without this the sequence would be over once it completes at 0.4 s and could not be played
  // backwards.
  sequence->SetAutoKill(false).OnRewind([this] { journal.push_back("rewind"); });
  device.Run(0.4, 0.1);
  EXPECT_EQ(box.Rect().AnchoredPosition(), glm::vec2(100, 50));
  sequence->PlayBackwards();
  device.Run(0.4, 0.1);
  // Back at the origin, so the first move was undone as well and not just the second, which began
  // at (100, 0).
  EXPECT_EQ(box.Rect().AnchoredPosition(), glm::vec2(0, 0));
  EXPECT_EQ(journal, std::vector<std::string>{"rewind"});
}

TEST_F(TweenTest, OperationsByIdReachEveryTweenWithItOrOnlyThoseOnOneTarget) {
  GameObject& a = Object("a");
  GameObject& b = Object("b");
  GameObject& c = Object("c");
  auto onA = Move(a);
  auto onB = Move(b);
  auto onC = Move(c);
  onA->SetId("fade");
  onB->SetId("fade");
  onC->SetId("other");
  auto& tweens = runtime.Local<TweenSystem>();
  device.Run(0.2, 0.1);
  // The count tells how many tweens were reached; the one on b shares the id but is left out by
  // the target.
  EXPECT_EQ(tweens.Pause("fade", &a), 1);
  device.Step(0.1);
  EXPECT_FLOAT_EQ(X(a), 40);
  EXPECT_FLOAT_EQ(X(b), 60);
  // Reaches the paused tween on a too and sets it playing again, as the check further down shows.
  EXPECT_EQ(tweens.Restart("fade"), 2);
  EXPECT_EQ(X(a), 0);
  EXPECT_EQ(X(b), 0);
  EXPECT_FLOAT_EQ(X(c), 60);
  EXPECT_TRUE(tweens.IsPlaying("fade", &a));
  // The false keeps the completion out of the journal, which ends up holding the two kills alone.
  EXPECT_EQ(tweens.Complete("fade", false, &b), 1);
  EXPECT_EQ(X(b), 100);
  // Counts the tween on b as well, since one that is completed but not auto-killed is still there
  // to kill.
  EXPECT_EQ(tweens.Kill("fade"), 2);
  EXPECT_EQ(tweens.Find("fade").size(), 0u);
  EXPECT_EQ(tweens.PlayBackwards("missing"), 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"kill", "kill"}));
}

}  // namespace
