/*
 * Covers the test for a tall screen and two widgets that depend on it. Each case builds its own
 * device, because the pixel size is given at construction. The widgets are configured between
 * being added and the first Step, since they read their settings when they start.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/ui_test_device.h"
#include "match/widgets/iphonex_notch_positioner.h"
#include "match/widgets/iphonex_scaler.h"
#include "match/widgets/tall_screen.h"

namespace {

using Kestrune::Tumbleyard::UI::IPhoneXNotchPositioner;
using Kestrune::Tumbleyard::UI::IPhoneXScaler;
using Kestrune::Tumbleyard::UI::IsTallScreen;

TEST(TallScreenTest, ATallScreenIsAtLeastOnePointNineTimesAsHighAsWide) {
  struct Case {
    glm::ivec2 pixels;
    bool tall;
  };
  // The limit itself counts as tall: 2052 / 1080 is exactly 1.9, while 2040 / 1080 is about 1.89.
  // Height is divided by width, so 1920x1080 on its side gives 0.56.
  for (const Case& c : std::vector<Case>{{{1080, 2052}, true},
                                         {{1080, 2040}, false},
                                         {{1080, 2400}, true},
                                         {{1080, 1920}, false},
                                         {{1920, 1080}, false}}) {
    SCOPED_TRACE(testing::Message() << c.pixels.x << "x" << c.pixels.y);
    ui_testing::UiDevice device(c.pixels);
    EXPECT_EQ(IsTallScreen(device.runtime()), c.tall);
  }
}

// The positioners act once, when they start, and only on a tall screen.
class TallScreenWidgetsTest : public testing::Test {
 protected:
  // The cases below take the position {100, 300} as their starting point.
  engine::GameObject& Place(ui_testing::UiDevice& device) {
    engine::GameObject& canvas = device.MakeCanvas();
    return ui_testing::Box(canvas, "widget", {100, 300}, {200, 100});
  }
};

TEST_F(TallScreenWidgetsTest, TheNotchPositionerMovesOnlyWhenAskedToCheckAndOnATallScreen) {
  struct Case {
    glm::ivec2 pixels;
    bool check;
    bool local;
    glm::vec2 expected;
  };
  // The offsets are subtracted: 100 - 10 = 90 and 300 - 40 = 260. The local setting makes no
  // difference for this widget, and without the check or on a 1920-high screen it stays put.
  const std::vector<Case> cases = {
      {{1080, 2340}, true, true, {90, 260}},
      {{1080, 2340}, true, false, {90, 260}},
      {{1080, 2340}, false, true, {100, 300}},
      {{1080, 1920}, true, true, {100, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pixels.y << (c.check ? " checking" : "") << (c.local ? " local" : ""));
    ui_testing::UiDevice device(c.pixels);
    engine::Runtime::Scope scope(device.runtime());
    engine::GameObject& widget = Place(device);
    auto& positioner = widget.AddComponent<IPhoneXNotchPositioner>();
    positioner.m_bCheckForOtherAspect = c.check;
    positioner.ChangeLocalPosition = c.local;
    positioner.TopOffset = 40;
    positioner.LeftOffset = 10;
    device.Step();
    // A second frame shows that the move is not repeated, which would have led to {80, 220}.
    device.Step();
    EXPECT_EQ(widget.Rect().AnchoredPosition(), c.expected);
  }
}

TEST_F(TallScreenWidgetsTest, TheScalerTakesTheTallScaleUnlessItIsZero) {
  struct Case {
    glm::ivec2 pixels;
    glm::vec3 tallScale;
    bool onlyOtherPhones;
    glm::vec3 expected;
  };
  // A zero tall scale means "not set" and falls back to the 0.8 scale given below. With the
  // restricting flag on, or at 1920 / 1080 = 1.78, the widget keeps its scale of 1.
  const std::vector<Case> cases = {
      {{1080, 2340}, {0.9f, 0.9f, 1}, false, {0.9f, 0.9f, 1}},
      {{1080, 2340}, {0, 0, 0}, false, {0.8f, 0.8f, 1}},
      {{1080, 2340}, {0.9f, 0.9f, 1}, true, {1, 1, 1}},
      {{1080, 1920}, {0.9f, 0.9f, 1}, false, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    ui_testing::UiDevice device(c.pixels);
    engine::Runtime::Scope scope(device.runtime());
    engine::GameObject& widget = Place(device);
    auto& scaler = widget.AddComponent<IPhoneXScaler>();
    scaler.m_iPhoneXScale = {0.8f, 0.8f, 1};
    scaler.m_1Point9Scale = c.tallScale;
    scaler.m_biPhoneXOnly = c.onlyOtherPhones;
    device.Step();
    EXPECT_EQ(widget.Rect().LocalScale(), c.expected);
  }
}

}  // namespace
