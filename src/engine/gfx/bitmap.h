#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine::gfx {

// Pixels in straight (not premultiplied) RGBA, 8 bits a channel, rows top to bottom without padding.
// Straight alpha because the software renderer blends premultiplied textures wrongly.
struct Bitmap {
  int width = 0;
  int height = 0;
  // width * height * 4 bytes: R, G, B, A; none once a display holds them (see ReleasePixels)
  mutable std::vector<std::uint8_t> pixels;

  Bitmap() = default;
  Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) {}

  bool Empty() const { return width <= 0 || height <= 0; }
  std::size_t ByteSize() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4; }
  bool HasPixels() const { return !Empty() && pixels.size() >= ByteSize(); }
  // For the display, which copies a shared bitmap into a texture once and afterwards knows it only by
  // its identity: the copy in memory then serves nobody. Size and identity stay. Not for a bitmap that
  // is still read elsewhere, nor one drawn on a second display.
  void ReleasePixels() const { std::vector<std::uint8_t>().swap(pixels); }
  std::uint8_t* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4; }
  const std::uint8_t* Row(int y) const {
    return pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
  }
};

// Bitmaps are shared read-only between the caches that make them and the display that uploads them;
// the display keys its textures on the bitmap's identity, so a new picture is a new Bitmap.
using BitmapRef = std::shared_ptr<const Bitmap>;

}  // namespace engine::gfx
