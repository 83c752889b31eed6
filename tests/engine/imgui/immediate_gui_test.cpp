/*
 * Runs the immediate-mode GUI through whole device frames. A test registers a pass with OnGui,
 * calls Step so that the pass runs, and then looks at the recorded boxes, the runtime's
 * visual-change flag or the draw list filled by Emit. The object OnGui returns keeps the pass
 * registered, so it has to stay alive across the Step.
 */
#include "engine/imgui/immediate_gui.h"

#include <gtest/gtest.h>

#include "support/test_device.h"

namespace {

class ImmediateGuiTest : public ::testing::Test {
 protected:
  testing_support::TestDevice device;
  // Made from the device's runtime, so it is declared after the device and is gone before it.
  engine::Runtime::Scope scope{device.runtime()};
  engine::imgui::ImmediateGui& gui = engine::imgui::ImmediateGui::Of(device.runtime());
};

TEST_F(ImmediateGuiTest, EachFrameShowsOnlyWhatItsPassesDrew) {
  bool showing = true;
  auto pass = gui.OnGui([&] {
    if (showing) gui.Box({10, 20, 100, 40}, "Hello", engine::imgui::GuiStyle{});
  });
  device.Step();
  ASSERT_EQ(gui.Boxes().size(), 1U);
  EXPECT_EQ(gui.Boxes()[0].text, "Hello");
  // Taking the flag also clears it, so the check after the next Step sees only what that frame
  // changed.
  EXPECT_TRUE(device.runtime().TakeVisualChange());
  device.Step();
  EXPECT_FALSE(device.runtime().TakeVisualChange());  // the same boxes again: nothing to redraw
  // The pass stays registered and still runs, but draws nothing. The list must then be empty,
  // because boxes are not carried over from the frame before.
  showing = false;
  device.Step();
  EXPECT_TRUE(gui.Boxes().empty());
  pass.Disconnect();
}

TEST_F(ImmediateGuiTest, BoxesAreMeasuredWithTheirPaddingAndDrawnOverTheCanvas) {
  engine::imgui::GuiStyle style;
  style.fontSize = 18;
  const glm::vec2 bare = gui.CalcSize(style, "Wait");
  style.padding = {10, 10, 3, 3};
  const glm::vec2 padded = gui.CalcSize(style, "Wait");
  EXPECT_GT(bare.x, 0);
  // The new padding takes 10 + 10 = 20 across and 3 + 3 = 6 down. Differences of 12 and -2
  // therefore mean that the default style pads 8 in total each way.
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

// A box as tall as its font is too short for descenders: clipped, they are cut off; overflowing,
// the whole line shows, from the top of the box or centred on it by the style's row.
TEST_F(ImmediateGuiTest, OverflowingTextIsDrawnWholeWhereItsRowPutsIt) {
  engine::imgui::GuiStyle style;
  style.fontSize = 20;
  style.padding = {0, 0, 0, 0};
  const engine::gfx::Rect box{0, 100, 300, 20};
  // Changes the shared style, draws one frame and returns the rectangle of the text. The pass is
  // local, so it ends with the call; if it lingered, the next call would find more than two
  // commands.
  auto textQuad = [&](engine::imgui::TextClipping clipping, engine::imgui::TextAnchor alignment) {
    style.clipping = clipping;
    style.alignment = alignment;
    auto pass = gui.OnGui([&] { gui.Box(box, "gypsy (60 fps)", style); });
    device.Step();
    engine::gfx::DrawList list;
    gui.Emit(list);
    EXPECT_EQ(list.commands.size(), 2U);
    const auto& vertices = list.commands.back().vertices;
    // Vertices 0 and 2 are opposite corners, so their difference is the quad's size.
    return engine::gfx::Rect{vertices[0].position.x, vertices[0].position.y,
                             vertices[2].position.x - vertices[0].position.x,
                             vertices[2].position.y - vertices[0].position.y};
  };
  using engine::imgui::TextAnchor;
  using engine::imgui::TextClipping;
  const engine::gfx::Rect clipped = textQuad(TextClipping::Clip, TextAnchor::UpperRight);
  EXPECT_FLOAT_EQ(clipped.y, box.y);
  EXPECT_FLOAT_EQ(clipped.height, box.height);
  const engine::gfx::Rect whole = textQuad(TextClipping::Overflow, TextAnchor::UpperRight);
  EXPECT_FLOAT_EQ(whole.y, box.y);
  EXPECT_GT(whole.height, box.height) << "the descenders reach below the box";
  EXPECT_FLOAT_EQ(whole.width, box.width) << "still laid out across the box, so it can sit at its right";
  const engine::gfx::Rect centred = textQuad(TextClipping::Overflow, TextAnchor::MiddleCenter);
  // The box runs from 100 to 120, so both centres are at 110 and the taller text sticks out
  // equally above and below.
  EXPECT_FLOAT_EQ(centred.y + centred.height / 2, box.y + box.height / 2);
}

TEST_F(ImmediateGuiTest, TheSkinsBoxStyleIsShared) {
  auto style = gui.SkinBox();
  style->fontSize = 31;
  EXPECT_EQ(gui.SkinBox()->fontSize, 31);
}

}  // namespace
