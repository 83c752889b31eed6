/*
 * Drives a scroll view with wheel turns, drags and flings, and reads the result from the top edge
 * of its content in canvas units. The fixture's view covers 100 to 500 on both axes and its
 * content is 1200 tall, so the top travels from 100 at the start to 500 - 1200 = -700 at the end.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_test_device.h"

namespace {

using ui_testing::Box;

class ScrollViewTest : public ::testing::Test {
 protected:
  ScrollViewTest() {
    auto& view = Box(canvas, "view", {100, 100}, {400, 400});
    view.AddComponent<engine::ui::Image>();
    view.AddComponent<engine::ui::RectMask>();
    scroll = &view.AddComponent<engine::ui::ScrollView>();
    content = &Box(view, "content", {0, 0}, {400, 1200});
    auto& item = Box(*content, "item", {0, 0}, {400, 200});
    item.AddComponent<engine::ui::Image>();
    subscription = item.AddComponent<engine::ui::Button>().OnClick().Subscribe([this] { ++clicks; });
    scroll->SetContent(content);
    device.Step();
  }
  float ContentTop() const { return content->Rect().WorldBounds().min.y; }

  ui_testing::UiDevice device;
  engine::GameObject& canvas = device.MakeCanvas();
  engine::ui::ScrollView* scroll = nullptr;
  engine::GameObject* content = nullptr;
  engine::Subscription subscription;
  int clicks = 0;
};

TEST_F(ScrollViewTest, TheWheelScrollsAndStopsAtTheEnd) {
  // The normalized position runs from 1 at the top to 0 at the end.
  EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1);
  device.Queue(engine::Wheel{device.ToPixels({300, 300}), 2});
  device.Step();
  // Two lines move the content by 160 units, 80 for each line.
  EXPECT_FLOAT_EQ(ContentTop(), 100 - 160);
  device.Queue(engine::Wheel{device.ToPixels({300, 300}), 100});
  device.Step();
  // A hundred lines would go far past the 800 units there are, so the content stops with its lower
  // edge on the view's.
  EXPECT_FLOAT_EQ(ContentTop(), 500 - 1200);
  EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 0);
  device.Queue(engine::Wheel{device.ToPixels({800, 800}), -3});  // not over the view
  device.Step();
  EXPECT_FLOAT_EQ(ContentTop(), 500 - 1200);
}

TEST_F(ScrollViewTest, ADragScrollsWithoutClickingWhatItStartedOn) {
  device.Drag({300, 400}, {300, 200}, 4);
  EXPECT_EQ(clicks, 0);
  // The finger travels 200 units; the bound asks for more than 140 of them and leaves the rest for
  // the part before the drag began.
  EXPECT_LT(ContentTop(), 100 - 140);  // it follows the finger once the press has become a drag
  // Back to the top, so that the tap at y 150 hits the item, which then covers 100 to 300.
  scroll->SetNormalizedPosition({0, 1});
  device.Step();
  device.Tap({300, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, PastAnEndItStretchesAndSpringsBack) {
  device.Down({300, 200});
  device.Step();
  device.MoveTo({300, 250});  // the press becomes a drag here
  device.Step();
  device.MoveTo({300, 400});
  device.Step();
  float stretched = ContentTop() - 100;
  EXPECT_GT(stretched, 10);
  // The finger moved another 150 units after the drag began, but past an end the content follows
  // by less than that.
  EXPECT_LT(stretched, 150);
  device.Up({300, 400});
  // Sixty frames are one second, enough for the content to settle exactly at its start.
  for (int i = 0; i < 60; ++i) device.Step();
  EXPECT_FLOAT_EQ(ContentTop(), 100);
}

TEST_F(ScrollViewTest, AFlingGlidesOnAndSlowsDownWithinTheEnds) {
  device.Down({300, 450});
  device.Step();
  // Three moves of 40 units, one a frame, give the content speed before the finger lifts at 330.
  for (int i = 1; i <= 3; ++i) {
    device.MoveTo({300, 450 - 40.0f * static_cast<float>(i)});
    device.Step();
  }
  device.Up({300, 330});
  device.Step();
  float released = ContentTop();
  device.Step();
  // No finger is down any more, so this movement comes from the velocity alone.
  EXPECT_LT(ContentTop(), released - 5);
  for (int i = 0; i < 600; ++i) device.Step();
  EXPECT_EQ(scroll->Velocity(), glm::vec2(0, 0));
  EXPECT_GE(ContentTop(), 500 - 1200 - 0.5f);
  EXPECT_LT(ContentTop(), released);
}

}  // namespace
