/*
 * Places an object three levels deep, applies a series of changes to what lies above it, and
 * compares its size and canvas bounds after each one. Every comparison also reads the rectangle,
 * so the next change has to replace a value that is already kept. The changes add up, which makes
 * the order of the cases part of the expected numbers.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "support/test_device.h"

namespace {

using engine::GameObject;

// Rectangles are kept between reads; each change below must reach every object placed from it,
// however far down, and nothing else.
class KeptRectangles : public ::testing::Test {
 protected:
  KeptRectangles() {
    Place(outer, {100, 100}, {400, 300});
    Place(other, {600, 100}, {200, 200});
    // The middle and the inner objects fill their parents, 10 units in from each edge.
    for (GameObject* inset : {&middle, &inner}) {
      inset->Rect().SetAnchors({0, 0}, {1, 1});
      // With anchors stretched over the parent, the delta is added to the parent's size: 400 by
      // 300 gives 380 by 280 for the middle and 360 by 260 for the inner one.
      inset->Rect().SetSizeDelta({-20, -20});
    }
  }
  static void Place(GameObject& object, glm::vec2 topLeft, glm::vec2 size) {
    object.Rect().SetAnchors({0, 0}, {0, 0});
    object.Rect().SetPivot({0, 0});
    object.Rect().SetAnchoredPosition(topLeft);
    object.Rect().SetSizeDelta(size);
  }

  testing_support::TestDevice device;
  engine::Runtime::Scope scope{device.runtime()};
  GameObject& outer = device.runtime().CreateObject("outer");
  GameObject& middle = device.runtime().CreateObject("middle", &outer);
  GameObject& inner = device.runtime().CreateObject("inner", &middle);
  GameObject& other = device.runtime().CreateObject("other");
};

TEST_F(KeptRectangles, FollowEveryChangeAboveThem) {
  struct Case {
    const char* change;
    std::function<void()> apply;
    engine::Rect2 inner;  // the inner object's bounds on the canvas afterwards
  };
  // Right to left mirrors across the canvas: a left edge at 660 with width 80 ends up at width -
  // 660 - 80, which is width - 740.
  const float width = device.runtime().CanvasSize().x;
  const Case cases[] = {
      {"nothing", [] {}, {{120, 120}, {360, 260}}},
      {"the outer one resized",
       [&] {
         outer.Rect().SetSizeDelta({200, 100});
       },
       {{120, 120}, {160, 60}}},
      {"the outer one moved",
       [&] {
         outer.Rect().SetAnchoredPosition({0, 50});
       },
       {{20, 70}, {160, 60}}},
      {"the middle one narrowed",
       [&] {
         // The outer one is 200 wide here, so the middle becomes 100 wide, centred at x 50 to 150,
         // and the inner one spans 60 to 140.
         middle.Rect().SetSizeDelta({-100, -20});
       },
       {{60, 70}, {80, 60}}},
      {"the middle one moved under another parent", [&] { middle.SetParent(&other); }, {{660, 120}, {80, 160}}},
      {"everything read right to left",
       [&] { device.runtime().SetRightToLeft(true); },
       {{width - 740, 120}, {80, 160}}},
  };
  for (const Case& c : cases) {
    c.apply();
    EXPECT_EQ(inner.Rect().LocalRect().size, c.inner.size) << c.change;
    const engine::Rect2 bounds = inner.Rect().WorldBounds();
    EXPECT_EQ(bounds.min, c.inner.min) << c.change;
    EXPECT_EQ(bounds.size, c.inner.size) << c.change;
  }
}

}  // namespace
