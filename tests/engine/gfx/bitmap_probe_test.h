#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>

#include "engine/gfx/bitmap.h"

namespace engine::gfx {

struct Rgba {
  int r = 0;
  int g = 0;
  int b = 0;
  int a = 0;
};

struct PixelBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Every pixel of the box within a small tolerance of the colour (channels other than alpha are only
// compared where the pixel shows).
inline ::testing::AssertionResult RegionIs(const Bitmap& bitmap, const PixelBox& box, const Rgba& expected,
                                           int tolerance = 6) {
  for (int y = box.y; y < box.y + box.height; ++y) {
    for (int x = box.x; x < box.x + box.width; ++x) {
      if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) {
        return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is outside the bitmap";
      }
      const std::uint8_t* p = bitmap.Row(y) + x * 4;
      const bool alphaMatches = std::abs(p[3] - expected.a) <= tolerance;
      const bool colourMatches =
          expected.a == 0 || (std::abs(p[0] - expected.r) <= tolerance && std::abs(p[1] - expected.g) <= tolerance &&
                              std::abs(p[2] - expected.b) <= tolerance);
      if (!alphaMatches || !colourMatches) {
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << int{p[0]} << "," << int{p[1]}
                                             << "," << int{p[2]} << "," << int{p[3]};
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// The smallest box holding every pixel with alpha above the threshold; nothing for a blank bitmap.
inline std::optional<PixelBox> InkBox(const Bitmap& bitmap, int threshold = 32) {
  int left = bitmap.width, top = bitmap.height, right = -1, bottom = -1;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.Row(y)[x * 4 + 3] <= threshold) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return std::nullopt;
  return PixelBox{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace engine::gfx
