/*
 * Checks what the UI draws by stepping a device with a recording display and reading back the last
 * draw list it was given. Each test builds boxes on a canvas, gives them plain colours and steps a
 * frame; the colours then serve as keys to find an object's triangles again. Covered are when a
 * frame is presented at all, the mapping to pixels, and how group alpha, masks, sorting and the
 * active state shape the list.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/draw_list_probe.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_test_device.h"

namespace {

using engine::gfx::Color;
using engine::ui::Image;
using ui_testing::Box;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};

Image& Paint(engine::GameObject& object, Color color) {
  auto& image = object.AddComponent<Image>();
  image.SetColor(color);
  return image;
}

class RenderTest : public ::testing::Test {
 protected:
  ui_testing::UiDevice device;
  // Must stay below device, because members are initialised in order and the canvas is created by
  // the device's runtime.
  engine::GameObject& canvas = device.MakeCanvas();
  // Valid only once a frame has been presented, since the display holds no list before that.
  const engine::gfx::DrawList& Drawn() { return *device.display().last; }
};

TEST_F(RenderTest, PresentsOnlyFramesInWhichSomethingChanged) {
  Image& image = Paint(Box(canvas, "a", {0, 0}, {100, 100}), kRed);
  device.Step();
  ASSERT_EQ(device.display().presents, 1);
  EXPECT_EQ(Drawn().background, Color::FromBytes(0x08, 0x2E, 0x33));
  // Two frames without a change must leave the count at 1.
  device.Step();
  device.Step();
  EXPECT_EQ(device.display().presents, 1);
  image.SetColor(kBlue);
  device.Step();
  // The second step has nothing new to show, so one colour change adds one present, not two.
  device.Step();
  EXPECT_EQ(device.display().presents, 2);
  image.Rect().SetAnchoredPosition({10, 10});
  device.Step();
  EXPECT_EQ(device.display().presents, 3);
  EXPECT_EQ(ui_testing::BoundsOf(ui_testing::Triangles(Drawn(), kBlue)).min, glm::vec2(10, 10));
}

TEST_F(RenderTest, AHiddenDisplayIsNotDrawnButCatchesUpWhenShown) {
  Image& image = Paint(Box(canvas, "a", {0, 0}, {100, 100}), kRed);
  device.Step();
  device.display().visible = false;
  image.SetColor(kBlue);
  // The change is made while hidden, so this frame must neither present nor forget that a redraw
  // is due.
  device.Step();
  EXPECT_EQ(device.display().presents, 1);
  device.display().visible = true;
  device.Step();
  EXPECT_EQ(device.display().presents, 2);
  // An image is one quad, hence two triangles.
  EXPECT_EQ(ui_testing::Triangles(Drawn(), kBlue).size(), 2u);
}

TEST_F(RenderTest, MapsCanvasUnitsToWindowPixels) {
  ui_testing::UiDevice wide({1000, 960});  // wider than the canvas: scaled by 0.5 and centred
  auto& root = wide.MakeCanvas();
  Paint(Box(root, "a", {100, 200}, {300, 400}), kRed);
  wide.Step();
  auto bounds = ui_testing::BoundsOf(ui_testing::Triangles(*wide.display().last, kRed));
  // At half scale the 1080 unit canvas is 540 pixels wide, which leaves 230 on either side. The
  // box spans 100 to 400 units across, so it lands on pixels 280 to 430.
  float left = (1000 - 540) / 2.0f;
  EXPECT_EQ(bounds.min, glm::vec2(left + 50, 100));
  EXPECT_EQ(bounds.max, glm::vec2(left + 200, 300));
}

TEST_F(RenderTest, GroupAlphaMultipliesThroughNestedGroups) {
  auto& outer = Box(canvas, "outer", {0, 0}, {500, 500});
  outer.AddComponent<engine::ui::CanvasGroup>().SetAlpha(0.5f);
  auto& inner = Box(outer, "inner", {0, 0}, {500, 500});
  inner.AddComponent<engine::ui::CanvasGroup>().SetAlpha(0.5f);
  Paint(Box(inner, "image", {0, 0}, {100, 100}), kRed.WithAlpha(0.8f));
  Paint(Box(outer, "beside", {200, 0}, {100, 100}), kBlue);
  device.Step();
  // The image's own alpha passes through both groups: 0.8 * 0.5 * 0.5 = 0.2. The blue box sits
  // only in the outer group and gets 1 * 0.5.
  for (const auto& triangle : ui_testing::Triangles(Drawn(), kRed)) {
    for (const auto& corner : triangle.corners) EXPECT_FLOAT_EQ(corner.color.a, 0.2f);
  }
  EXPECT_FLOAT_EQ(ui_testing::Triangles(Drawn(), kBlue).at(0).corners[0].color.a, 0.5f);
}

TEST_F(RenderTest, MasksClipTheirSubtreeAndNestedMasksIntersect) {
  auto& outer = Box(canvas, "outer", {100, 100}, {200, 200});
  outer.AddComponent<engine::ui::RectMask>();
  Paint(Box(outer, "big", {-100, -100}, {1000, 1000}), kRed);
  auto& inner = Box(outer, "inner", {150, 50}, {500, 100});
  inner.AddComponent<engine::ui::RectMask>();
  Paint(Box(inner, "deep", {0, 0}, {500, 100}), kBlue);
  Paint(Box(canvas, "free", {0, 0}, {50, 50}), kGreen);
  device.Step();
  auto big = ui_testing::Triangles(Drawn(), kRed).at(0).clip;
  ASSERT_TRUE(big.has_value());
  // The image reaches far beyond the mask on all sides, so its clip is the mask's own rectangle.
  EXPECT_EQ((std::array{big->x, big->y, big->width, big->height}), (std::array{100, 100, 200, 200}));
  auto deep = ui_testing::Triangles(Drawn(), kBlue).at(0).clip;
  ASSERT_TRUE(deep.has_value());
  // The inner mask starts at 100 + 150 = 250 across and 100 + 50 = 150 down. It would run on to
  // 750, but the outer mask ends at 300, which leaves a width of 50; its height of 100 fits whole.
  EXPECT_EQ((std::array{deep->x, deep->y, deep->width, deep->height}), (std::array{250, 150, 50, 100}));
  EXPECT_FALSE(ui_testing::Triangles(Drawn(), kGreen).at(0).clip.has_value());
}

TEST_F(RenderTest, HigherSortingOrderDrawsOnTopWhateverTheHierarchy) {
  auto& front = device.MakeCanvas(5);
  Paint(Box(front, "red", {0, 0}, {100, 100}), kRed);
  Paint(Box(canvas, "blue", {0, 0}, {100, 100}), kBlue);
  auto& nested = Box(canvas, "nested", {0, 0}, {100, 100});
  nested.AddComponent<engine::ui::Canvas>();  // without override: part of its parent's drawing
  Paint(nested, kGreen);
  device.Step();
  // Lists colours from the first drawn to the last, so the topmost comes last. Neighbouring
  // triangles of one colour are merged, which turns the two triangles of a quad into one name.
  auto order = [&] {
    std::vector<std::string> names;
    for (const auto& triangle : ui_testing::Triangles(Drawn())) {
      auto c = triangle.corners[0].color;
      std::string name = c.r > 0.5f ? "red" : c.g > 0.5f ? "green" : "blue";
      if (names.empty() || names.back() != name) names.push_back(name);
    }
    return names;
  };
  EXPECT_EQ(order(), (std::vector<std::string>{"blue", "green", "red"}));
  // With the override the nested canvas sorts by its own order, and 10 puts it above the front
  // canvas at 5.
  nested.GetComponent<engine::ui::Canvas>()->SetOverrideSorting(true);
  nested.GetComponent<engine::ui::Canvas>()->SetSortingOrder(10);
  device.Step();
  EXPECT_EQ(order(), (std::vector<std::string>{"blue", "red", "green"}));
}

TEST_F(RenderTest, InactiveObjectsAndDisabledGraphicsAreNotDrawn) {
  auto& hidden = Box(canvas, "hidden", {0, 0}, {100, 100});
  Paint(hidden, kRed);
  Image& off = Paint(Box(canvas, "off", {0, 0}, {100, 100}), kBlue);
  hidden.SetActive(false);
  off.SetEnabled(false);
  device.Step();
  // The first frame is presented even when it holds no commands, which is why there is a list to
  // look at.
  EXPECT_TRUE(Drawn().commands.empty());
  off.SetEnabled(true);
  device.Step();
  EXPECT_EQ(device.display().presents, 2);
  EXPECT_EQ(ui_testing::Triangles(Drawn()).size(), 2u);
}

}  // namespace
