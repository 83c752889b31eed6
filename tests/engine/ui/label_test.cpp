/*
 * Checks how labels turn text into bitmaps: their size in pixels, when a bitmap is reused, how
 * text fits and wraps, and that malformed input still draws. The fixture's label is 600 x 100
 * units on a screen with half a pixel per unit. Reuse is tested by comparing bitmap references
 * across frames.
 */
#include <gtest/gtest.h>

#include "engine/gfx/bitmap_probe_test.h"
#include "engine/ui/draw_list_probe.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_test_device.h"

namespace {

using engine::ui::Label;
using ui_testing::Box;

class LabelTest : public ::testing::Test {
 protected:
  // Steps a frame first, then returns the bitmap of the first triangle drawn, or null when nothing
  // was drawn.
  engine::gfx::BitmapRef Texture() {
    device.Step();
    auto triangles = ui_testing::Triangles(*device.display().last);
    return triangles.empty() ? nullptr : triangles.front().texture;
  }
  ui_testing::UiDevice device{{540, 960}};
  engine::GameObject& canvas = device.MakeCanvas();
  Label& label = Box(canvas, "label", {0, 0}, {600, 100}).AddComponent<Label>();
};

TEST_F(LabelTest, RendersAtItsSizeOnScreenAndOnlyAgainWhenItsTextChanges) {
  label.SetText("Play");
  label.SetOutline(40 * 0.17f, {0, 0, 0, 1});
  auto first = Texture();
  ASSERT_TRUE(first);
  // 600 x 100 units at half a pixel per unit; the outline does not enlarge the bitmap.
  EXPECT_EQ(first->width, 300);
  EXPECT_EQ(first->height, 50);
  label.Rect().SetAnchoredPosition({20, 30});
  EXPECT_EQ(Texture(), first);
  label.SetColor(engine::gfx::Color::White().WithAlpha(0.5f));  // a fade re-renders nothing
  EXPECT_EQ(Texture(), first);
  // The alpha travels in the vertex colour, which is why the bitmap can stay the same.
  EXPECT_EQ(ui_testing::Triangles(*device.display().last).at(0).corners[0].color.a, 0.5f);
  label.SetText("Play again");
  EXPECT_NE(Texture(), first);
}

// A count in a box made for it keeps inside it at any scale on screen, and its ink runs no wider
// than the text font sets it.
TEST_F(LabelTest, ACountFitsItsBoxAtEveryScale) {
  // Full scale, half scale, and a size that gives an uneven scale, where rounding shows most.
  for (glm::ivec2 window : {glm::ivec2(1080, 1920), glm::ivec2(540, 960), glm::ivec2(389, 691)}) {
    ui_testing::UiDevice screen(window);
    Label& count = Box(screen.MakeCanvas(), "count", {0, 0}, {200, 52}).AddComponent<Label>();
    count.SetText("66/100");
    count.SetFontSize(36);
    count.SetWrap(false);
    count.SetAlignment(engine::gfx::TextAlign::Start, engine::gfx::VerticalAlign::Middle);
    screen.Step();
    auto triangles = ui_testing::Triangles(*screen.display().last);
    ASSERT_FALSE(triangles.empty());
    auto ink = engine::gfx::InkBox(*triangles.front().texture);
    ASSERT_TRUE(ink);
    const float pixelScale = count.PixelScale();
    // The ink is measured in bitmap pixels, so the box's 200 units are scaled first: 100 pixels at
    // half scale.
    EXPECT_LT(ink->x + ink->width, 200 * pixelScale) << window.x;
    // Allows a tenth either way: at half scale 60 pixels, give or take 6.
    EXPECT_NEAR(ink->width, 120 * pixelScale, 12 * pixelScale) << window.x;  // "66/100" in Quicksand at 36
  }
}

TEST_F(LabelTest, BrokenTextAndMarkupShowHarmlessly) {
  // Invalid UTF-8, an unclosed tag, a stray closing tag with loose brackets, and a sequence cut
  // short. Each must still yield a bitmap.
  for (const char* text : {"\xff\xfe broken", "<b>unclosed", "</i>&amp;<<", "\xf0\x9f\x98"}) {
    label.SetText(text);
    EXPECT_TRUE(Texture()) << text;
  }
  label.SetRichText(true);
  // With markup on, a well-formed tag is followed by one whose value is no number and which is
  // never closed.
  label.SetText("<color=#ff0000>red</color> <size=oops>");
  EXPECT_TRUE(Texture());
}

TEST_F(LabelTest, PreferredSizeFollowsTheText) {
  label.SetWrap(false);
  label.SetText("Hi");
  glm::vec2 shortText = label.PreferredSize();
  label.SetText("Hi there, neighbour");
  glm::vec2 longText = label.PreferredSize();
  EXPECT_GT(longText.x, shortText.x * 3);
  // Without wrapping both texts stay on one line, so only the width may grow.
  EXPECT_NEAR(longText.y, shortText.y, 2);
  label.SetWrap(true);  // wraps at its 600 units instead
  label.SetText("Hi there, neighbour, hi there, neighbour, hi there, neighbour");
  EXPECT_LE(label.PreferredSize().x, 600);
  // More than one and a half single lines high means the text really broke onto another line.
  EXPECT_GT(label.PreferredSize().y, shortText.y * 1.5f);
}

TEST_F(LabelTest, RendersThroughTheDeviceCacheSoEqualLabelsShareABitmap) {
  label.SetText("Same");
  Label& twin = Box(canvas, "twin", {0, 200}, {600, 100}).AddComponent<Label>();
  twin.SetText("Same");
  device.Step();
  auto triangles = ui_testing::Triangles(*device.display().last);
  // Two triangles per label, so 0 and 2 are the first of each.
  ASSERT_EQ(triangles.size(), 4u);
  EXPECT_EQ(triangles[0].texture, triangles[2].texture);
  EXPECT_EQ(engine::ui::UiSystem::Of(device.runtime()).TextCache().Count(), 1u);
}

}  // namespace
