/*
 * Owns an off-screen Cairo image and copies it out as a Bitmap. Cairo reports failures through a
 * status and not by null pointers, so Ok asks both the surface and the context.
 */
#include "engine/gfx/cairo_canvas.h"

#include <cstdint>
#include <cstring>

namespace engine::gfx {

namespace {

// Adding half of alpha rounds to the nearest value: channel 64 at alpha 128 is 127.5 and gives
// 128. Alpha must not be 0, which ToBitmap skips beforehand.
std::uint8_t Unpremultiply(std::uint32_t channel, std::uint32_t alpha) {
  return static_cast<std::uint8_t>((channel * 255 + alpha / 2) / alpha);
}

}  // namespace

CairoCanvas::CairoCanvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      context_(cairo_create(surface_.get())) {}

bool CairoCanvas::Ok() const {
  return cairo_surface_status(surface_.get()) == CAIRO_STATUS_SUCCESS &&
         cairo_status(context_.get()) == CAIRO_STATUS_SUCCESS;
}

Bitmap CairoCanvas::ToBitmap() const {
  cairo_surface_t* surface = surface_.get();
  // Finishes any pending drawing before the pixels are read straight from memory.
  cairo_surface_flush(surface);
  Bitmap bitmap(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < bitmap.height; ++y) {
    // Steps by Cairo's stride, which may be larger than width * 4, while the Bitmap's rows have no
    // padding.
    const unsigned char* source = data + static_cast<std::ptrdiff_t>(y) * stride;
    std::uint8_t* target = bitmap.Row(y);
    for (int x = 0; x < bitmap.width; ++x, source += 4, target += 4) {
      // ARGB32 is one native-endian 32-bit word a pixel.
      std::uint32_t pixel;
      std::memcpy(&pixel, source, sizeof pixel);
      const std::uint32_t alpha = pixel >> 24;
      if (alpha == 0) continue;  // the Bitmap starts out zeroed
      target[0] = Unpremultiply((pixel >> 16) & 0xff, alpha);
      target[1] = Unpremultiply((pixel >> 8) & 0xff, alpha);
      target[2] = Unpremultiply(pixel & 0xff, alpha);
      target[3] = static_cast<std::uint8_t>(alpha);
    }
  }
  return bitmap;
}

}  // namespace engine::gfx
