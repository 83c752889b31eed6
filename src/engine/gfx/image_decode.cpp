/*
 * Decodes PNG or JPEG bytes into an RGBA Bitmap within given limits, or returns the reason for
 * refusing them. DecodeImage checks the byte count and the signature, then feeds a gdk-pixbuf
 * loader; during the write the loader calls OnSizePrepared with the header's dimensions, and a
 * HeaderCheck carries the verdict back. Pixels are copied only after the loader has closed without
 * error, the embedded orientation is applied and the layout is known to fit.
 */
#include "engine/gfx/image_decode.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstring>

#include "engine/gfx/gobject_ptr.h"

namespace engine::gfx {

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8\xff";

// Lives on DecodeImage's stack and reaches the signal handler as an untyped pointer, so it has to
// stay in place while the loader is being written and closed.
struct HeaderCheck {
  const ImageLimits* limits;
  bool tooLarge = false;
  int width = 0;
  int height = 0;
};

// Asking the loader for a 0 x 0 result makes the PNG and JPEG loaders stop with an error before they
// allocate anything, which is what turns a hostile header into a cheap refusal.
void OnSizePrepared(GdkPixbufLoader* loader, int width, int height, gpointer data) {
  auto* check = static_cast<HeaderCheck*>(data);
  // Recorded before the test, as TooLargeReason quotes the size.
  check->width = width;
  check->height = height;
  if (check->limits->Allows(width, height)) return;
  check->tooLarge = true;
  gdk_pixbuf_loader_set_size(loader, 0, 0);
}

DecodedImage Refuse(std::string reason) { return {std::nullopt, std::move(reason)}; }

std::string TooLargeReason(const HeaderCheck& check) {
  return "image of " + std::to_string(check.width) + " x " + std::to_string(check.height) +
         " pixels is beyond the size limit";
}

std::string Message(const GErrorPtr& error, const char* fallback) {
  return error ? std::string(error->message) : std::string(fallback);
}

Bitmap ToBitmap(GdkPixbuf* pixbuf) {
  Bitmap bitmap(gdk_pixbuf_get_width(pixbuf), gdk_pixbuf_get_height(pixbuf));
  const int channels = gdk_pixbuf_get_n_channels(pixbuf);
  const int stride = gdk_pixbuf_get_rowstride(pixbuf);
  const guint8* data = gdk_pixbuf_read_pixels(pixbuf);
  for (int y = 0; y < bitmap.height; ++y) {
    const guint8* source = data + static_cast<std::ptrdiff_t>(y) * stride;
    std::uint8_t* target = bitmap.Row(y);
    for (int x = 0; x < bitmap.width; ++x, source += channels, target += 4) {
      // gdk-pixbuf already holds straight alpha in R, G, B order, so the colours are copied as
      // they are; three-channel images become opaque.
      std::memcpy(target, source, 3);
      target[3] = channels == 4 ? source[3] : 255;
    }
  }
  return bitmap;
}

// ToBitmap copies three bytes and perhaps a fourth from each pixel, which is right only for this
// layout, so this must be checked before it.
bool IsSupportedLayout(GdkPixbuf* pixbuf) {
  const int channels = gdk_pixbuf_get_n_channels(pixbuf);
  return gdk_pixbuf_get_colorspace(pixbuf) == GDK_COLORSPACE_RGB && gdk_pixbuf_get_bits_per_sample(pixbuf) == 8 &&
         (channels == 3 || channels == 4);
}

}  // namespace

bool ImageLimits::Allows(int width, int height) const {
  // The product is taken in 64 bits because 70000 x 70000 is 4,900,000,000, more than a 32-bit int
  // holds.
  return width > 0 && height > 0 && width <= maxSide && height <= maxSide &&
         std::int64_t{width} * std::int64_t{height} <= maxPixels;
}

std::optional<ImageFormat> SniffImageFormat(std::string_view bytes) {
  if (bytes.starts_with(kPngSignature)) return ImageFormat::Png;
  if (bytes.starts_with(kJpegSignature)) return ImageFormat::Jpeg;
  return std::nullopt;
}

DecodedImage DecodeImage(std::string_view bytes, const ImageLimits& limits) {
  if (bytes.size() > limits.maxBytes) return Refuse("image data is beyond the byte limit");
  const auto format = SniffImageFormat(bytes);
  if (!format) return Refuse("not a PNG or JPEG image");

  // Naming the loader keeps gdk-pixbuf's other decoders (and their attack surface) out of reach.
  GError* loaderError = nullptr;
  GObjectPtr<GdkPixbufLoader> loader(
      gdk_pixbuf_loader_new_with_type(*format == ImageFormat::Png ? "png" : "jpeg", &loaderError));
  // Takes ownership of the error, if there is one; it is null when the loader was made.
  GErrorPtr error(loaderError);
  if (!loader) return Refuse(Message(error, "no decoder for this image type"));

  HeaderCheck check{&limits};
  g_signal_connect_data(loader.get(), "size-prepared", reinterpret_cast<GCallback>(&OnSizePrepared), &check, nullptr,
                        GConnectFlags{});
  GError* writeError = nullptr;
  const bool written =
      gdk_pixbuf_loader_write(loader.get(), reinterpret_cast<const guchar*>(bytes.data()), bytes.size(), &writeError);
  // Closing is needed even after a failed write, and it is where truncation shows.
  GError* closeError = nullptr;
  // After a failed write the close gets no place for an error, so the write's error, the first
  // cause, is the one kept and there is just one to free.
  const bool closed = gdk_pixbuf_loader_close(loader.get(), written ? &closeError : nullptr);
  error.reset(written ? closeError : writeError);
  // Comes before the general failure test, because a refused size also makes the loader fail and
  // would otherwise be reported as corrupt data.
  if (check.tooLarge) return Refuse(TooLargeReason(check));
  if (!written || !closed) return Refuse(Message(error, "corrupt image data"));

  // This pixbuf still belongs to the loader and is not released here. The orientation call returns
  // a reference of its own, which `oriented` owns.
  GdkPixbuf* decoded = gdk_pixbuf_loader_get_pixbuf(loader.get());
  if (!decoded) return Refuse("corrupt image data");
  GObjectPtr<GdkPixbuf> oriented(gdk_pixbuf_apply_embedded_orientation(decoded));
  if (!oriented || !IsSupportedLayout(oriented.get())) return Refuse("unsupported pixel layout");
  return {ToBitmap(oriented.get()), {}};
}

}  // namespace engine::gfx
