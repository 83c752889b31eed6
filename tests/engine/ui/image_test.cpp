/*
 * Checks the geometry and textures an image produces for its sliced, filled, vector and override
 * modes. Tests set up an image on a canvas, step a frame, and read the triangles back from the
 * display's last draw list. Expected values are in canvas units with y growing downwards, except
 * texture sizes, which are in pixels.
 */
#include <gtest/gtest.h>

#include "engine/assets/sprite.h"
#include "engine/gfx/svg_document.h"
#include "engine/ui/draw_list_probe.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_test_device.h"

namespace {

using engine::gfx::Color;
using engine::ui::FillMethod;
using engine::ui::Image;
using engine::ui::ImageType;
using ui_testing::Box;

class ImageTest : public ::testing::Test {
 protected:
  Image& Make(glm::vec2 topLeft, glm::vec2 size) { return Box(canvas, "image", topLeft, size).AddComponent<Image>(); }
  std::vector<ui_testing::Triangle> Drawn() {
    // Steps a frame on every call, so setters called just before are included in what is returned.
    device.Step();
    return ui_testing::Triangles(*device.display().last);
  }
  ui_testing::UiDevice device;
  engine::GameObject& canvas = device.MakeCanvas();
};

TEST_F(ImageTest, SlicedDrawsNineQuadsWithCornersAtTheirOwnSize) {
  auto sprite = engine::Sprite::FromBitmap("panel", engine::gfx::Bitmap(30, 30))->WithBorder({10, 10, 10, 10});
  Image& image = Make({0, 0}, {200, 100});
  image.SetSprite(sprite);
  image.SetType(ImageType::Sliced);
  auto triangles = Drawn();
  // Nine quads of two triangles each.
  ASSERT_EQ(triangles.size(), 18u);
  // The first quad is the top-left corner: 10 x 10 on screen, a third of the picture each way.
  auto corner = ui_testing::BoundsOf({triangles[0], triangles[1]});
  EXPECT_EQ(corner.min, glm::vec2(0, 0));
  EXPECT_EQ(corner.max, glm::vec2(10, 10));
  // This corner lies on the quad's right edge, where the 10 pixel border of a 30 pixel bitmap
  // ends: 10 / 30.
  EXPECT_FLOAT_EQ(triangles[1].corners[1].uv.x, 1.0f / 3.0f);
  // The centre stretches over what the borders leave.
  auto centre = ui_testing::BoundsOf({triangles[8], triangles[9]});
  // Quads come row by row, so triangles 8 and 9 form the fifth quad, the middle one. It runs from
  // 10 to 200 - 10 across and from 10 to 100 - 10 down.
  EXPECT_EQ(centre.min, glm::vec2(10, 10));
  EXPECT_EQ(centre.max, glm::vec2(190, 90));
  // The areas must add up to the whole rectangle; a gap or an overlap between the quads would
  // change the sum.
  EXPECT_FLOAT_EQ(ui_testing::Area(triangles), 200 * 100);
}

TEST_F(ImageTest, SlicedBordersShrinkEvenlyWhenTheRectangleIsSmaller) {
  auto sprite = engine::Sprite::FromBitmap("pill", engine::gfx::Bitmap(40, 40))->WithBorder({20, 20, 20, 20});
  Image& image = Make({0, 0}, {20, 100});
  image.SetSprite(sprite);
  image.SetType(ImageType::Sliced);
  auto triangles = Drawn();
  auto corner = ui_testing::BoundsOf({triangles[0], triangles[1]});
  // Left and right borders want 40 units in a width of 20, so both halve to 10. Top and bottom fit
  // into 100 and keep their 20, which shows that each axis shrinks by itself.
  EXPECT_EQ(corner.max, glm::vec2(10, 20));
}

TEST_F(ImageTest, RadialFillCoversItsShareOfTheSquareFromItsOrigin) {
  Image& image = Make({0, 0}, {200, 200});
  image.SetType(ImageType::Filled);
  image.SetFillMethod(FillMethod::Radial360);
  struct Case {
    float amount;
    bool clockwise;
    float area;
  };
  for (Case c : {Case{0.25f, true, 10000}, Case{0.5f, true, 20000}, Case{1, false, 40000}, Case{0, true, 0}}) {
    image.SetFillAmount(c.amount);
    image.SetFillClockwise(c.clockwise);
    // The square is 200 x 200 = 40000, so a quarter is 10000. An amount of 0 may draw nothing at
    // all, which Area() sums to 0 while BoundsOf() would throw.
    EXPECT_NEAR(ui_testing::Area(Drawn()), c.area, 1) << c.amount;
  }
  // From the bottom, a clockwise quarter sweeps to the left; the other way, to the right.
  image.SetFillAmount(0.25f);
  image.SetFillClockwise(true);
  // Compares within a thousandth of a unit, as the sweep's corners need not land on exact floats.
  auto near = [](glm::vec2 a, glm::vec2 b) { return glm::length(a - b) < 1e-3f; };
  auto left = ui_testing::BoundsOf(Drawn());
  // The lower left quadrant: y from 100 to 200 is the bottom half.
  EXPECT_TRUE(near(left.min, {0, 100}) && near(left.max, {100, 200}));
  image.SetFillClockwise(false);
  auto right = ui_testing::BoundsOf(Drawn());
  EXPECT_TRUE(near(right.min, {100, 100}) && near(right.max, {200, 200}));
}

TEST_F(ImageTest, StraightFillsGrowFromTheirOrigin) {
  Image& image = Make({0, 0}, {200, 100});
  image.SetType(ImageType::Filled);
  image.SetFillAmount(0.3f);
  image.SetFillMethod(FillMethod::Horizontal);
  image.SetFillOrigin(1);  // from the right
  auto fromRight = ui_testing::BoundsOf(Drawn());
  // 0.3 of 200 is 60 units, measured back from the right edge: 200 - 60 = 140.
  EXPECT_FLOAT_EQ(fromRight.min.x, 140);
  EXPECT_FLOAT_EQ(fromRight.max.x, 200);
  image.SetFillMethod(FillMethod::Vertical);
  image.SetFillOrigin(0);  // from the bottom
  auto fromBottom = ui_testing::BoundsOf(Drawn());
  // 0.3 of 100 is 30 units up from the bottom edge at 100, so the top is at 70.
  EXPECT_FLOAT_EQ(fromBottom.min.y, 70);
  EXPECT_FLOAT_EQ(fromBottom.max.y, 100);
}

TEST(ImageRasterTest, VectorPicturesAreRasterisedAtTheirSizeOnScreenOnce) {
  ui_testing::UiDevice device({540, 960});  // half a pixel per unit
  auto& canvas = device.MakeCanvas();
  auto loaded = engine::gfx::SvgDocument::Load(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10"><rect width="20" height="10" fill="#f00"/></svg>)");
  ASSERT_TRUE(loaded.document) << loaded.error;
  auto document = std::make_shared<const engine::gfx::SvgDocument>(std::move(*loaded.document));
  Image& image = Box(canvas, "art", {0, 0}, {200, 100}).AddComponent<Image>();
  image.SetSprite(engine::Sprite::FromSvg("art", document));
  device.Step();
  auto texture = ui_testing::Triangles(*device.display().last).at(0).texture;
  ASSERT_TRUE(texture);
  // 200 x 100 units at half a pixel per unit, regardless of the 20 x 10 view box.
  EXPECT_EQ(texture->width, 100);
  EXPECT_EQ(texture->height, 50);
  image.Rect().SetAnchoredPosition({300, 300});
  device.Step();
  // Compares the bitmap references: a move must reuse the same bitmap, not make an equal one.
  EXPECT_EQ(ui_testing::Triangles(*device.display().last).at(0).texture, texture);
  image.Rect().SetSizeDelta({400, 200});
  device.Step();
  // Only a new size calls for another raster: 400 units * 0.5 = 200 pixels.
  EXPECT_EQ(ui_testing::Triangles(*device.display().last).at(0).texture->width, 200);
}

TEST_F(ImageTest, OverrideSpriteShowsInsteadOfTheSprite) {
  auto plain = engine::Sprite::FromBitmap("plain", engine::gfx::Bitmap(4, 4));
  auto special = engine::Sprite::FromBitmap("special", engine::gfx::Bitmap(8, 8));
  Image& image = Make({0, 0}, {100, 100});
  image.SetSprite(plain);
  image.SetOverrideSprite(special);
  // The two bitmaps differ in width, so the width alone tells which sprite was drawn.
  EXPECT_EQ(Drawn().at(0).texture->width, 8);
  image.SetOverrideSprite(nullptr);
  EXPECT_EQ(Drawn().at(0).texture->width, 4);
}

}  // namespace
