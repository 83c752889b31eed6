/*
 * Builds a labelled switch on a canvas and checks that its On and Off objects take turns being
 * active, at start and when the toggle changes.
 */
#include "match/widgets/toggle_effect.h"

#include <gtest/gtest.h>

#include "match/support/screen_device.h"

namespace {

class ToggleEffectTest : public match_testing::ScreenTest {};

TEST_F(ToggleEffectTest, ShowsTheLabelOfTheToggleStateAtStartAndOnEveryChange) {
  engine::GameObject& canvas = MakeCanvas();
  engine::GameObject& object =
      Build("kit/switch-labels", canvas, {{"key", "sound"}, {"on", "Sounds on"}, {"off", "Sounds off"}});
  auto* toggle = object.GetComponent<engine::ui::Toggle>();
  ASSERT_NE(toggle, nullptr);
  // The first labels are read after one step, whereas SetIsOn below switches them at once.
  Step();
  engine::GameObject& on = *object.Find("On");
  engine::GameObject& off = *object.Find("Off");
  EXPECT_TRUE(on.ActiveSelf());
  EXPECT_FALSE(off.ActiveSelf());
  toggle->SetIsOn(false);
  EXPECT_FALSE(on.ActiveSelf());
  EXPECT_TRUE(off.ActiveSelf());
}

}  // namespace
