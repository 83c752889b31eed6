#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/gfx/bitmap.h"

namespace engine::gfx {

// What a downloaded or shipped picture may cost. The pixel limits are checked against the header,
// before the decoder allocates the image.
struct ImageLimits {
  std::size_t maxBytes = 32u << 20;
  int maxSide = 4096;
  std::int64_t maxPixels = std::int64_t{16} << 20;

  bool Allows(int width, int height) const;
};

// A bitmap, or the reason there is none.
struct DecodedImage {
  std::optional<Bitmap> bitmap;
  std::string error;
};

enum class ImageFormat { Png, Jpeg };

// Judged by the leading signature bytes, not by a name or a declared type.
std::optional<ImageFormat> SniffImageFormat(std::string_view bytes);

// Decodes PNG or JPEG bytes; anything else, anything corrupt or truncated, and anything beyond the
// limits is refused. JPEG orientation tags are applied.
DecodedImage DecodeImage(std::string_view bytes, const ImageLimits& limits = {});

}  // namespace engine::gfx
