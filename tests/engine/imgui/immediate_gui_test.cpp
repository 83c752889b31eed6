#include "engine/imgui/immediate_gui.h"

#include <gtest/gtest.h>

#include "support/test_device.h"

namespace {

TEST(ImmediateGuiTest, EachFrameShowsOnlyWhatItsPassesDrew) {
  testing_support::TestDevice device;
  engine::Runtime::Scope scope(device.runtime());
  auto& gui = engine::imgui::ImmediateGui::Of(device.runtime());
  bool showing = true;
  auto pass = gui.OnGui([&] {
    if (showing) gui.Box({10, 20, 100, 40}, "Hello", engine::imgui::GuiStyle{});
  });
  device.Step();
  ASSERT_EQ(gui.Boxes().size(), 1U);
  EXPECT_EQ(gui.Boxes()[0].text, "Hello");
  EXPECT_TRUE(device.runtime().TakeVisualChange());
  device.Step();
  EXPECT_FALSE(device.runtime().TakeVisualChange());  // the same boxes again: nothing to redraw
  showing = false;
  device.Step();
  EXPECT_TRUE(gui.Boxes().empty());
  pass.Disconnect();
}

TEST(ImmediateGuiTest, BoxesAreMeasuredWithTheirPaddingAndDrawnOverTheCanvas) {
  testing_support::TestDevice device;
  engine::Runtime::Scope scope(device.runtime());
  auto& gui = engine::imgui::ImmediateGui::Of(device.runtime());
  engine::imgui::GuiStyle style;
  style.fontSize = 18;
  const glm::vec2 bare = gui.CalcSize(style, "Wait");
  style.padding = {10, 10, 3, 3};
  const glm::vec2 padded = gui.CalcSize(style, "Wait");
  EXPECT_GT(bare.x, 0);
  EXPECT_FLOAT_EQ(padded.x - bare.x, 12);
  EXPECT_FLOAT_EQ(padded.y - bare.y, -2);
  EXPECT_GT(gui.CalcSize(style, "Wait a little longer").x, padded.x);

  auto pass = gui.OnGui([&] { gui.Box({0, 0, padded.x, padded.y}, "Wait", style); });
  device.Step();
  engine::gfx::DrawList list;
  gui.Emit(list);
  ASSERT_EQ(list.commands.size(), 2U);  // the box, then its text
  EXPECT_EQ(list.commands[0].texture, nullptr);
  EXPECT_NE(list.commands[1].texture, nullptr);
}

TEST(ImmediateGuiTest, TheSkinsBoxStyleIsShared) {
  testing_support::TestDevice device;
  engine::Runtime::Scope scope(device.runtime());
  auto& gui = engine::imgui::ImmediateGui::Of(device.runtime());
  auto style = gui.SkinBox();
  style->fontSize = 31;
  EXPECT_EQ(gui.SkinBox()->fontSize, 31);
}

}  // namespace
