/*
 * Checks that fades reach the drawn vertices, not just the component that stores them. One test
 * tweens a group above the image, the other the image's own colour. Both step the device by fixed
 * times and compare the stored alpha with the first vertex of the last frame.
 */
#include <gtest/gtest.h>

#include "engine/tween/object_tweens.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/draw_list_probe.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_test_device.h"

namespace {

using engine::tween::TweenAnimation;
using engine::tween::TweenKind;
using ui_testing::Box;

class FadeTest : public ::testing::Test {
 protected:
  void Frames(int count, double seconds) {
    for (int i = 0; i < count; ++i) device.Step(seconds);
  }
  // What the last frame drew.
  float DrawnAlpha() {
    auto triangles = ui_testing::Triangles(*device.display().last);
    // A frame without triangles counts as alpha 0.
    return triangles.empty() ? 0.0f : triangles.front().corners[0].color.a;
  }

  ui_testing::UiDevice device;
  engine::GameObject& canvas = device.MakeCanvas();
  engine::GameObject& panel = Box(canvas, "panel", {0, 0}, {100, 100});
  engine::ui::Image& image = Box(panel, "art", {0, 0}, {100, 100}).AddComponent<engine::ui::Image>();
};

TEST_F(FadeTest, AGroupFadesOutAndBackwardsBackIn) {
  auto& group = panel.AddComponent<engine::ui::CanvasGroup>();
  auto& fade = panel.AddComponent<TweenAnimation>();
  fade.kind = TweenKind::Fade;
  fade.useFrom = true;
  fade.from = {1, 0, 0};
  fade.to = {0.2f, 0, 0};
  fade.duration = 0.4f;
  fade.ease = engine::tween::Ease::Linear;
  fade.autoPlay = false;
  device.Step();

  fade.DORestart();
  device.Step(0.2);
  // Halfway through 0.4 s: 1 + (0.2 - 1) * 0.5 = 0.6.
  EXPECT_NEAR(group.Alpha(), 0.6f, 1e-4f);
  EXPECT_NEAR(DrawnAlpha(), group.Alpha(), 1e-4f);  // the group's alpha reaches what its children draw
  // Brings the total to 0.6 s, past the end, so the value must stop at exactly 0.2.
  Frames(4, 0.1);
  EXPECT_FLOAT_EQ(group.Alpha(), 0.2f);
  EXPECT_TRUE(fade.IsComplete());

  fade.DOPlayBackwards();
  Frames(6, 0.1);
  EXPECT_FLOAT_EQ(group.Alpha(), 1);
  EXPECT_FLOAT_EQ(DrawnAlpha(), 1);
}

TEST_F(FadeTest, AGraphicFadesThroughItsColour) {
  image.SetColor({1, 0, 0, 1});
  device.Step();
  engine::tween::FadeTo(image.Owner(), 0.25f, 0.5f)->SetEase(engine::tween::Ease::Linear);
  // 0.75 s for a 0.5 s fade; red must survive while alpha alone changes.
  Frames(3, 0.25);
  EXPECT_EQ(image.Color(), (engine::gfx::Color{1, 0, 0, 0.25f}));
  EXPECT_FLOAT_EQ(DrawnAlpha(), 0.25f);
}

}  // namespace
