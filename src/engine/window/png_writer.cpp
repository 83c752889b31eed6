/*
 * Writes a bitmap as a PNG by copying its RGBA bytes into a Cairo surface, which then encodes the
 * file.
 */
#include "engine/window/png_writer.h"

#include <cstdint>
#include <cstring>
#include <memory>

#include <cairo.h>

namespace engine::window {

namespace {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Cairo keeps premultiplied ARGB in native-endian words.
std::uint32_t ToCairoPixel(const std::uint8_t* rgba) {
  const std::uint32_t alpha = rgba[3];
  // Adding 127 rounds to the nearest value: channel 200 at alpha 128 is 25727 / 255, which gives
  // 100. Full alpha leaves a channel unchanged.
  const auto premultiply = [alpha](std::uint32_t channel) { return (channel * alpha + 127) / 255; };
  return alpha << 24 | premultiply(rgba[0]) << 16 | premultiply(rgba[1]) << 8 | premultiply(rgba[2]);
}

void CopyPixels(const gfx::Bitmap& bitmap, cairo_surface_t* surface) {
  // Cairo needs a flush before its pixels are touched directly, and the mark_dirty below once they
  // have changed.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < bitmap.height; ++y) {
    const std::uint8_t* source = bitmap.Row(y);
    // Rows are found by stride, which may be larger than width * 4.
    unsigned char* target = data + static_cast<std::ptrdiff_t>(y) * stride;
    for (int x = 0; x < bitmap.width; ++x) {
      const std::uint32_t pixel = ToCairoPixel(source + x * 4);
      std::memcpy(target + x * 4, &pixel, sizeof pixel);
    }
  }
  cairo_surface_mark_dirty(surface);
}

}  // namespace

bool WritePng(const gfx::Bitmap& bitmap, const std::filesystem::path& path) {
  // A pixel buffer shorter than its stated size would be read past its end. The cast makes the
  // product a size_t, beyond the range of int.
  if (bitmap.Empty() || bitmap.pixels.size() < static_cast<std::size_t>(bitmap.width) * bitmap.height * 4) return false;
  SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height));
  // Cairo reports a failed creation through the status of the surface, not with a null pointer.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return false;
  CopyPixels(bitmap, surface.get());
  return cairo_surface_write_to_png(surface.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace engine::window
