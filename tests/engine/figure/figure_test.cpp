/*
 * Drives a skeletal figure through a test device and checks what comes out: the posed transform,
 * opacity and visibility of its parts, the callbacks, and the version of the object that owns it.
 * Parsing is tested first, on literal JSON, where a failure yields a null figure and a message.
 * The fixture then parses one small skeleton, attaches it to an object and initialises it; its
 * tests set animations on numbered tracks, step the device and read the pose back. Steps are 0.125
 * s, which binary floating point holds exactly, so eight of them make exactly 1 s.
 */
#include "engine/figure/figure.h"

#include <gtest/gtest.h>

#include <glm/trigonometric.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/console.h"
#include "support/test_device.h"

namespace {

using engine::figure::Figure;
using engine::figure::FigureData;

// A root that slides right and an arm on it that swings a quarter turn, both over 1 s; "hold" keys the
// arm alone, for tracks above.
constexpr std::string_view kArm = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10}],
  "parts": [{"name": "arm", "bone": "arm"}, {"name": "badge", "bone": "root", "opacity": 0.5}],
  "animations": {
    "swing": {"bones": {
      "root": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 20, "y": 0}]},
      "arm": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}},
      "parts": {"badge": {"visible": [{"time": 0, "value": true}, {"time": 0.5, "value": false}]}}},
    "hold": {"duration": 1, "bones": {"arm": {"rotate": [{"time": 0, "value": 10}]}}},
    "blink": {"duration": 0.25, "parts": {"badge": {"opacity": [{"time": 0, "value": 1, "curve": "stepped"},
                                                                  {"time": 0.25, "value": 0}]}}}
  }})";

// The third coordinate of 1 lets the matrix's translation take effect; the result drops it again.
// A part's transform maps the art as drawn to where the pose puts it, so the points passed in are
// setup positions.
glm::vec2 Apply(const glm::mat3& transform, glm::vec2 point) { return glm::vec2(transform * glm::vec3(point, 1)); }

class FigureTest : public ::testing::Test {
 protected:
  // The check here is an EXPECT, since ASSERT returns from the function and cannot be used in a
  // constructor. The data goes in before Initialize, the order the run-time swap below repeats.
  FigureTest() {
    auto loaded = FigureData::Parse(kArm);
    EXPECT_EQ(loaded.error, "");
    Figure& made = runtime.CreateObject("figure").AddComponent<Figure>();
    made.SetData(loaded.figure);
    made.Initialize(true);
    figure = &made;
  }
  // Posed parts come in the order of the parts list in kArm, so index 0 is the arm and index 1 the
  // badge.
  const engine::figure::PosedPart& Arm() const { return figure->PosedParts()[0]; }
  const engine::figure::PosedPart& Badge() const { return figure->PosedParts()[1]; }

  // Must stay ahead of runtime, which is taken from it: members are initialised in the order they
  // are declared.
  testing_support::TestDevice device;
  engine::Runtime& runtime = device.runtime();
  Figure* figure = nullptr;
};

TEST(FigureDataTest, ErrorsNameTheProblem) {
  struct Case {
    std::string_view json;
    std::string_view error;
  };
  const Case cases[] = {
      {"{", "not valid JSON"},
      {R"({"bones": []})", "at least one bone"},
      {R"({"bones": [{"name": "a", "parent": "b"}]})", "bone 'a' has unknown parent 'b'"},
      {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "bone 'a' is named twice"},
      {R"({"bones": [{"name": "a"}], "parts": [{"name": "p", "bone": "x"}]})", "part 'p' is on unknown bone 'x'"},
      {R"({"bones": [{"name": "a"}], "animations": {"go": {"bones": {"b": {}}}}})",
       "animation 'go' keys unknown bone 'b'"},
      {R"({"bones": [{"name": "a"}], "animations": {"go": {"bones": {"a": {"rotate": [{"time": 1}, {"time": 0}]}}}}})",
       "key at 0 comes before the key at 1"},
      {R"({"bones": [{"name": "a"}], "animations": {"go": {"bones": {"a": {"rotate": [{"curve": "wobbly"}]}}}}})",
       "unknown curve 'wobbly'"},
      {R"({"bones": [{"name": "a", "x": "left"}]})", "bone 'a': 'x' is not a number"},
  };
  for (const Case& c : cases) {
    auto loaded = FigureData::Parse(c.json);
    EXPECT_EQ(loaded.figure, nullptr) << c.json;
    // Looks for a fragment only, so a message may say more around it.
    EXPECT_NE(loaded.error.find(c.error), std::string::npos) << loaded.error;
  }
}

// The rect "arm" is drawn and can be a part; "spare" exists but sits in defs, where nothing draws
// it, so naming it as a part fails. The figure's area comes from the viewBox.
TEST(FigureDataTest, PartsMustBeDrawnByTheDocument) {
  auto svg = engine::gfx::SvgDocument::Load(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100"><rect id="arm" width="20" height="4"/>)"
      R"(<defs><rect id="spare" width="1" height="1"/></defs></svg>)");
  ASSERT_TRUE(svg.document) << svg.error;
  auto document = std::make_shared<const engine::gfx::SvgDocument>(std::move(*svg.document));
  auto good = FigureData::Parse(R"({"bones": [{"name": "a"}], "parts": [{"name": "arm", "bone": "a"}]})", document);
  ASSERT_TRUE(good.figure) << good.error;
  EXPECT_EQ(good.figure->Area(), (engine::gfx::Rect{-50, -50, 100, 100}));
  auto hidden = FigureData::Parse(R"({"bones": [{"name": "a"}], "parts": [{"name": "spare", "bone": "a"}]})", document);
  EXPECT_NE(hidden.error.find("the document draws no element 'spare'"), std::string::npos) << hidden.error;
}

TEST_F(FigureTest, SetupPoseLeavesThePartsWhereTheArtDrawsThem) {
  EXPECT_EQ(Arm().transform, glm::mat3(1.0f));
  EXPECT_EQ(Badge().opacity, 0.5f);
  EXPECT_EQ(figure->Data()->FindAnimation("swing")->duration, 1.0f);  // from its last key
}

// Half a second moves the root from 0 to 10, which carries the arm's joint from x 10 to 20, and
// turns the arm from 0 to 45 degrees. The tip is 10 units past the joint, so it lands 7.07 across
// and 7.07 down from it.
TEST_F(FigureTest, HalfwayThroughTheBonesAreInterpolatedDownTheHierarchy) {
  figure->State().SetAnimation(1, "swing", false);
  device.Run(0.5, 0.125);
  const glm::vec2 joint = Apply(Arm().transform, {10, 0});
  const glm::vec2 tip = Apply(Arm().transform, {20, 0});
  EXPECT_NEAR(joint.x, 20, 1e-4);
  EXPECT_NEAR(joint.y, 0, 1e-4);
  EXPECT_NEAR(tip.x, 20 + 10 * std::sqrt(0.5f), 1e-4);  // turned 45 degrees clockwise about the joint
  EXPECT_NEAR(tip.y, 10 * std::sqrt(0.5f), 1e-4);
  EXPECT_FALSE(Badge().visible);  // a visibility key holds until the next
}

TEST_F(FigureTest, PlayedOnceItCompletesOnceAndHoldsItsLastPose) {
  int completes = 0;
  int ends = 0;
  auto entry = figure->State().SetAnimation(1, "swing", false);
  entry->SetOnComplete([&completes] { ++completes; }).SetOnEnd([&ends] { ++ends; });
  // Seven steps stop at 0.875 s, one short of the end; the next lands on 1 s and fires the
  // callback.
  device.Run(0.875, 0.125);
  EXPECT_EQ(completes, 0);
  device.Step(0.125);
  EXPECT_EQ(completes, 1);
  device.Run(2, 0.125);
  EXPECT_EQ(completes, 1);
  // At the end the root is at 20 and the arm at 90 degrees, so the tip stands at (30, 10).
  EXPECT_NEAR(Apply(Arm().transform, {20, 0}).y, 10, 1e-4);
  // Completing does not end the entry: it stays on its track to hold the pose, and ends when the
  // track is cleared.
  EXPECT_EQ(ends, 0);
  figure->State().ClearTracks();
  EXPECT_EQ(ends, 1);
  device.Step(0.125);
  EXPECT_EQ(Arm().transform, glm::mat3(1.0f));  // clearing goes back to the setup pose
}

// Without a display the parts are posed only when read, but a figure that moves still counts as a
// change to its object in the frames it moves, and as none once it holds still.
TEST_F(FigureTest, WithoutADisplayItChangesOnlyWhileItMoves) {
  ASSERT_EQ(runtime.GetWorld().display, nullptr);
  engine::GameObject& object = figure->Owner();
  // One step first, so that changes left over from setting the figure up are not counted against
  // the still frame.
  device.Step(0.125);
  const std::uint64_t still = object.Version();
  device.Step(0.125);
  EXPECT_EQ(object.Version(), still);  // nothing plays

  figure->State().SetAnimation(1, "swing", false);
  // Eight steps cover the whole second; the last one, which reaches the end, must count as a
  // change too.
  for (int frame = 0; frame < 8; ++frame) {
    const std::uint64_t before = object.Version();
    device.Step(0.125);
    EXPECT_GT(object.Version(), before) << "frame " << frame;
  }
  const std::uint64_t held = object.Version();
  device.Run(1, 0.125);
  EXPECT_EQ(object.Version(), held);  // played once, it holds its last pose
  EXPECT_NEAR(Apply(Arm().transform, {20, 0}).y, 10, 1e-4);

  figure->SetFreeze(true);
  figure->State().ClearTracks();
  device.Step(0.125);
  EXPECT_GT(object.Version(), held);  // clearing a frozen figure still moves it back to its setup
  EXPECT_EQ(Arm().transform, glm::mat3(1.0f));
  const std::uint64_t cleared = object.Version();
  // Opacity raises the version at once, without a step, and multiplies the part's own: 0.5 x 0.5 =
  // 0.25.
  figure->SetOpacity(0.5f);
  EXPECT_GT(object.Version(), cleared);
  EXPECT_EQ(Badge().opacity, 0.25f);
}

TEST_F(FigureTest, LoopingCompletesEveryLoopAndTimeScaleSpeedsItUp) {
  int completes = 0;
  figure->State().SetAnimation(1, "swing", true)->SetOnComplete([&completes] { ++completes; });
  // Three seconds make three loops of 1 s; at twice the speed one more second makes two, which
  // gives 5.
  device.Run(3, 0.125);
  EXPECT_EQ(completes, 3);
  figure->SetTimeScale(2);
  device.Run(1, 0.125);
  EXPECT_EQ(completes, 5);
  // The new entry takes the looping one's place on the track, so the old callback no longer adds
  // to the count.
  figure->State().SetAnimation(1, "swing", false)->SetTimeScale(0.5f).SetOnComplete([&completes] { ++completes; });
  device.Run(0.875, 0.125);
  EXPECT_EQ(completes, 5);
  device.Step(0.125);
  EXPECT_EQ(completes, 6);  // 2 x 0.5: one second again
  figure->SetFreeze(true);
  device.Run(1, 0.125);
  EXPECT_EQ(completes, 6);
}

TEST_F(FigureTest, UpperTracksOverrideWhatTheyKey) {
  figure->State().SetAnimation(0, "swing", true);
  figure->State().SetAnimation(1, "hold", true);
  device.Run(0.5, 0.125);
  const glm::vec2 joint = Apply(Arm().transform, {10, 0});
  const glm::vec2 tip = Apply(Arm().transform, {20, 0});
  EXPECT_NEAR(joint.x, 20, 1e-4);  // the root still slides, from the track below
  EXPECT_NEAR(std::atan2(tip.y - joint.y, tip.x - joint.x), glm::radians(10.0f), 1e-4);
  // Track 0 kept running underneath. Five steps in all put it at 0.625 s, and 0.625 x 90 = 56.25
  // degrees shows once the upper track's 10 no longer covers it.
  figure->State().ClearTrack(1);
  device.Step(0.125);
  EXPECT_NEAR(figure->CurrentPose()->Bones()[1].rotate, 56.25f, 1e-3);
}

TEST_F(FigureTest, QueuedAnimationsFollowAndCallbacksMayClearTheFigure) {
  auto& state = figure->State();
  state.SetAnimation(1, "blink", false);
  auto next = state.AddAnimation(1, "swing", false);
  // The blink lasts 0.25 s, so two steps use it up and the queued entry becomes current.
  device.Run(0.25, 0.125);
  EXPECT_EQ(state.Current(1), next);
  bool cleared = false;
  // The callback clears the track it is being called from and deactivates the owner, so the update
  // must cope with losing its own entry midway.
  next->SetOnComplete([this, &cleared] {
    figure->State().ClearTracks();
    figure->Owner().SetActive(false);
    cleared = true;
  });
  device.Run(1, 0.125);
  EXPECT_TRUE(cleared);
  EXPECT_TRUE(state.Empty());
}

TEST_F(FigureTest, AnUnknownAnimationLogsAndLeavesThePlayingOneAlone) {
  figure->State().SetAnimation(1, "swing", true);
  // A failed lookup still returns an entry, so setters can be chained on it. Its animation is null
  // and its callback does not run, even though the swing completes a loop in the same second.
  auto unknown = figure->State().SetAnimation(1, "KingBlue_Dance", false);
  bool called = false;
  unknown->SetOnComplete([&called] { called = true; });
  device.Run(1, 0.125);
  EXPECT_FALSE(called);
  EXPECT_EQ(unknown->Animation(), nullptr);
  EXPECT_NE(figure->State().Current(1)->Animation(), nullptr);
  auto errors = runtime.Local<engine::Console>().Entries(engine::ConsoleLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].text, "The figure has no animation 'KingBlue_Dance'");
}

TEST_F(FigureTest, DataSwappedAtRunTimeStartsAfresh) {
  figure->State().SetAnimation(1, "swing", true);
  auto other = FigureData::Parse(R"({"bones": [{"name": "only"}], "parts": [{"name": "dot", "bone": "only"}]})");
  ASSERT_TRUE(other.figure);
  figure->SetData(other.figure);
  // Drops the tracks that played the old data and rebuilds the parts. The new part names no
  // opacity and starts at 1, so half opacity gives 0.5.
  figure->Initialize(true);
  EXPECT_TRUE(figure->State().Empty());
  ASSERT_EQ(figure->PosedParts().size(), 1u);
  EXPECT_EQ(figure->PosedParts()[0].name, "dot");
  figure->SetOpacity(0.5f);
  EXPECT_EQ(figure->PosedParts()[0].opacity, 0.5f);
}

}  // namespace
