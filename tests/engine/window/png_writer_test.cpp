/*
 * Checks the PNG writer by saving a small bitmap and loading it again with Cairo, a reader
 * independent of the engine's bitmap code. Cairo hands pixels back with colour premultiplied by
 * alpha, so ReadBack undoes that before the comparison.
 */
#include "engine/window/png_writer.h"

#include <cstdint>
#include <cstring>
#include <filesystem>

#include <cairo.h>
#include <gtest/gtest.h>

namespace engine::window {
namespace {

std::filesystem::path TempFile(const char* name) { return std::filesystem::temp_directory_path() / name; }

// Straight RGBA of a pixel read back through Cairo's own PNG reader.
std::array<int, 4> ReadBack(cairo_surface_t* surface, int x, int y) {
  // Rows are found by the stride, which may be larger than width * 4.
  const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
  std::uint32_t pixel;
  std::memcpy(&pixel, row + x * 4, sizeof pixel);
  const int alpha = static_cast<int>(pixel >> 24);
  // Divides with rounding and skips alpha 0, which would divide by zero. A red of 200 at alpha 128
  // is held as 100 and comes back as (100 * 255 + 64) / 128 = 199.
  const auto unpremultiply = [alpha](std::uint32_t c) {
    return alpha == 0 ? 0 : static_cast<int>((c & 0xFF) * 255 + alpha / 2) / alpha;
  };
  return {unpremultiply(pixel >> 16), unpremultiply(pixel >> 8), unpremultiply(pixel), alpha};
}

TEST(WritePng, WritesStraightAlphaPixelsThatReadBack) {
  gfx::Bitmap bitmap(3, 2);
  // Two rows of three RGBA pixels; the half-transparent one is the first of the second row.
  bitmap.pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 200, 100, 50, 128, 9, 9, 9, 0, 255, 255, 255, 255};
  const auto path = TempFile("window_png_writer_test.png");
  ASSERT_TRUE(WritePng(bitmap, path));

  cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(surface), 3);
  EXPECT_EQ(cairo_image_surface_get_height(surface), 2);
  EXPECT_EQ(ReadBack(surface, 0, 0), (std::array<int, 4>{255, 0, 0, 255}));
  EXPECT_EQ(ReadBack(surface, 2, 0), (std::array<int, 4>{0, 0, 255, 255}));
  const auto half = ReadBack(surface, 0, 1);
  // Premultiplying in eight bits loses a little, hence the tolerance; alpha itself stays exact.
  EXPECT_NEAR(half[0], 200, 2);
  EXPECT_NEAR(half[1], 100, 2);
  EXPECT_NEAR(half[2], 50, 2);
  EXPECT_EQ(half[3], 128);
  // Only alpha is checked, as a fully transparent pixel keeps no colour when premultiplied.
  EXPECT_EQ(ReadBack(surface, 1, 1)[3], 0);
  cairo_surface_destroy(surface);
  std::filesystem::remove(path);
}

TEST(WritePng, RefusesAnEmptyBitmapOrAnUnwritablePath) {
  EXPECT_FALSE(WritePng(gfx::Bitmap{}, TempFile("window_png_writer_empty.png")));
  EXPECT_FALSE(WritePng(gfx::Bitmap(1, 1), "/nonexistent-folder/shot.png"));
}

}  // namespace
}  // namespace engine::window
