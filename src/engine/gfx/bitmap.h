#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::gfx {

// Pixels in straight (not premultiplied) RGBA, 8 bits a channel, rows top to bottom without padding.
// Straight alpha because the software renderer blends premultiplied textures wrongly.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes: R, G, B, A

  Bitmap() = default;
  Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) {}

  bool Empty() const { return width <= 0 || height <= 0; }
  std::uint8_t* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4; }
  const std::uint8_t* Row(int y) const {
    return pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
  }
};

// Bitmaps are shared read-only between the caches that make them and the display that uploads them;
// the display keys its textures on the bitmap's identity, so a new picture is a new Bitmap.
using BitmapRef = std::shared_ptr<const Bitmap>;

}  // namespace engine::gfx
