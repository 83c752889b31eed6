/*
 * Draws a small two-part figure through a UI device and inspects the triangles and textures of the
 * last presented draw list. The fixture parses the data, starts the figure and steps once, so
 * every test begins with a frame already shown. The 100 by 50 document fills a 200 by 100
 * rectangle at (100, 300), so one document unit is two pixels, and the expected positions follow
 * from that. Counting presents shows whether a frame was drawn at all.
 */
#include <gtest/gtest.h>

#include "engine/figure/figure.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/draw_list_probe.h"
#include "engine/ui/ui_test_device.h"

namespace {

using engine::figure::Figure;
using engine::figure::FigureData;
using ui_testing::Box;

// A red backdrop over the whole area and a blue dot that slides half the area to the right in 1 s.
constexpr std::string_view kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 50">
  <rect id="back" width="100" height="50" fill="#FF0000"/>
  <circle id="dot" cx="10" cy="25" r="8" fill="#0000FF"/>
  <rect id="flag" width="5" height="5"/></svg>)";
// Parts find their shapes in the drawing by id. Only "dot" hangs on the bone that "slide" moves,
// by 50 units in one second, so the backdrop stays put during the animation.
constexpr std::string_view kFigure = R"({
  "bones": [{"name": "root"}, {"name": "dot", "parent": "root"}],
  "parts": [{"name": "back", "bone": "root"}, {"name": "dot", "bone": "dot"},
            {"name": "flag", "bone": "root", "visible": false}],
  "animations": {"slide": {"bones": {"dot": {"translate": [{"time": 0, "x": 0}, {"time": 1, "x": 50}]}}}}})";

class FigureDrawingTest : public ::testing::Test {
 protected:
  FigureDrawingTest() {
    auto svg = engine::gfx::SvgDocument::Load(kSvg);
    auto document = std::make_shared<const engine::gfx::SvgDocument>(std::move(*svg.document));
    auto loaded = FigureData::Parse(kFigure, document);
    // EXPECT and not ASSERT, since the fatal form returns from the function and cannot be used in
    // a constructor.
    EXPECT_EQ(loaded.error, "");
    figure.SetData(loaded.figure);
    figure.Initialize(true);
    device.Step();
  }
  // Needs a presented frame, as it reads the last draw list. Each visible part gives two
  // triangles, in drawing order: 0 and 1 are the backdrop, 2 and 3 the dot.
  std::vector<ui_testing::Triangle> Drawn() { return ui_testing::Triangles(*device.display().last); }

  ui_testing::UiDevice device;  // one canvas unit is one pixel
  engine::GameObject& canvas = device.MakeCanvas();
  engine::GameObject& holder = Box(canvas, "holder", {100, 300}, {200, 100});
  Figure& figure = holder.AddComponent<Figure>();
};

TEST_F(FigureDrawingTest, PartsAreDrawnInOrderEachCutToItsInk) {
  auto triangles = Drawn();
  ASSERT_EQ(triangles.size(), 4u);  // the hidden part draws nothing
  for (const auto& triangle : triangles) ASSERT_TRUE(triangle.texture);
  // The backdrop first, over the whole area at its size on screen.
  const auto& back = *triangles[0].texture;
  EXPECT_EQ(back.width, 200);
  EXPECT_EQ(back.height, 100);
  // Four bytes a pixel: row 50, column 100 of a 200 wide image, first channel, which is red.
  EXPECT_GT(back.pixels[(50 * 200 + 100) * 4], 200);
  EXPECT_EQ(ui_testing::BoundsOf({triangles[0], triangles[1]}).min, glm::vec2(100, 300));
  EXPECT_EQ(ui_testing::BoundsOf({triangles[0], triangles[1]}).max, glm::vec2(300, 400));
  // The dot (document 2..18 by 17..33, two pixels a unit) only where its ink is, blue in the middle.
  const auto& dot = *triangles[2].texture;
  EXPECT_EQ(dot.width, 32);
  EXPECT_EQ(dot.height, 32);
  // Row 16, column 16 is the centre of the dot's raster; the offset 2 selects blue.
  EXPECT_GT(dot.pixels[(16 * 32 + 16) * 4 + 2], 200);
  auto bounds = ui_testing::BoundsOf({triangles[2], triangles[3]});
  // The ink starts at unit (2, 17): 100 + 2 * 2 = 104 and 300 + 17 * 2 = 334. It ends at (18, 33),
  // which gives 136 and 366.
  EXPECT_EQ(bounds.min, glm::vec2(104, 334));
  EXPECT_EQ(bounds.max, glm::vec2(136, 366));
}

TEST_F(FigureDrawingTest, FiguresOfOneDataShareTheirRasters) {
  Figure& twin = Box(device.MakeCanvas(), "twin", {100, 600}, {200, 100}).AddComponent<Figure>();
  twin.SetData(figure.Data());
  twin.Initialize(true);
  device.Step();
  const auto triangles = Drawn();
  ASSERT_EQ(triangles.size(), 8u);
  // Both figures have the same size on screen, so triangle i of the first and i + 4 of the second
  // can use one texture; the handles are compared, not the pixels.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(triangles[i].texture, triangles[i + 4].texture);
}

TEST_F(FigureDrawingTest, TheAreaKeepsItsAspectInTheRectangle) {
  // The area can be only 200 by 100 in a rectangle 200 wide, which leaves 200 of the height over;
  // half of it goes above, so the top moves from 300 to 400.
  holder.Rect().SetSizeDelta({200, 300});
  device.Step();
  auto bounds = ui_testing::BoundsOf(Drawn());
  EXPECT_EQ(bounds.min, glm::vec2(100, 400));
  EXPECT_EQ(bounds.max, glm::vec2(300, 500));
}

TEST_F(FigureDrawingTest, APlayingFigureIsDrawnEveryFrameAnIdleOneNot) {
  const int idle = device.display().presents;
  device.Step();
  device.Step();
  EXPECT_EQ(device.display().presents, idle);

  const auto textures = Drawn();
  figure.State().SetAnimation(0, "slide", false);
  for (int frame = 1; frame <= 4; ++frame) {
    // Four frames of 0.125 s make exactly 0.5 s, as the step has an exact binary value, so the
    // position can be compared without a tolerance.
    device.Step(0.125);
    EXPECT_EQ(device.display().presents, idle + frame);
  }
  auto triangles = Drawn();
  EXPECT_EQ(triangles[2].texture, textures[2].texture);  // moved, not rasterised again
  // Half the slide: 25 document units, 50 pixels.
  EXPECT_EQ(ui_testing::BoundsOf({triangles[2], triangles[3]}).min, glm::vec2(154, 334));
  EXPECT_EQ(ui_testing::BoundsOf({triangles[0], triangles[1]}).min, glm::vec2(100, 300));

  // Eight more frames bring the total to 1.5 s, well past the one second that the animation lasts.
  for (int frame = 0; frame < 8; ++frame) device.Step(0.125);  // ended: holds its last pose and draws no more
  const int ended = device.display().presents;
  device.Step();
  EXPECT_EQ(device.display().presents, ended);
}

TEST_F(FigureDrawingTest, OpacityOfFigurePartAndGroupMultiply) {
  holder.AddComponent<engine::ui::CanvasGroup>().SetAlpha(0.5f);
  figure.SetOpacity(0.5f);
  device.Step();
  // The figure's 0.5 times the group's 0.5 gives 0.25; the parts set no opacity of their own.
  for (const auto& triangle : Drawn()) EXPECT_FLOAT_EQ(triangle.corners[0].color.a, 0.25f);
}

TEST_F(FigureDrawingTest, ADenserScreenRasterisesAtItsOwnPixels) {
  ui_testing::UiDevice dense({2160, 3840});
  Figure& sharp = Box(dense.MakeCanvas(), "holder", {0, 0}, {200, 100}).AddComponent<Figure>();
  // The data is shared with the fixture's figure, whose backdrop raster is 200 by 100, yet this
  // screen must get one of 400 by 200, two pixels to a canvas unit.
  sharp.SetData(figure.Data());
  sharp.Initialize(true);
  dense.Step();
  auto triangles = ui_testing::Triangles(*dense.display().last);
  ASSERT_FALSE(triangles.empty());
  EXPECT_EQ(triangles[0].texture->width, 400);
  EXPECT_EQ(triangles[0].texture->height, 200);
}

}  // namespace
