#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/gfx/bitmap.h"
#include "engine/gfx/svg_document.h"

namespace engine {

// A picture that widgets draw at any size. Raster pictures keep their pixels; vector ones (an SVG,
// or one element of it) are rasterised at the size they are shown, once per size.
class Sprite {
 public:
  static std::shared_ptr<const Sprite> FromBitmap(std::string name, gfx::Bitmap bitmap);
  static std::shared_ptr<const Sprite> FromSvg(std::string name, std::shared_ptr<const gfx::SvgDocument> document,
                                               std::string elementId = {});
  // One element drawn where its document places it, over a shared area: the parts of a figure.
  static std::shared_ptr<const Sprite> FromSvgInPlace(std::string name,
                                                      std::shared_ptr<const gfx::SvgDocument> document,
                                                      std::string elementId, gfx::Rect area);

  const std::string& Name() const { return name_; }
  // Size in canvas units when shown at its natural size.
  glm::vec2 NativeSize() const { return nativeSize_; }
  // Left, top, right, bottom insets that stay unscaled when the picture is sliced, in canvas units.
  glm::vec4 Border() const { return border_; }
  std::shared_ptr<const Sprite> WithBorder(glm::vec4 border) const;
  bool IsVector() const { return document_ != nullptr; }

  // The picture as pixels for a size on screen. Raster pictures ignore the size. A part drawn in place
  // is given the size of the whole shared area, and gives only the piece that PlacedArea names.
  gfx::BitmapRef Raster(glm::ivec2 pixelSize) const;
  // For a part drawn in place: the piece of the shared area (document units) that its raster for that
  // area size covers. Only the part's own ink is rasterised, on the area's pixel grid, rather than
  // the whole area with the part somewhere in it.
  std::optional<gfx::Rect> PlacedArea(glm::ivec2 areaPixels) const;

 private:
  Sprite() = default;
  std::optional<gfx::Bitmap> RenderPlaced(glm::ivec2 areaPixels) const;
  std::string name_;
  glm::vec2 nativeSize_{0, 0};
  glm::vec4 border_{0, 0, 0, 0};
  gfx::BitmapRef bitmap_;
  std::shared_ptr<const gfx::SvgDocument> document_;
  std::string elementId_;
  std::optional<gfx::Rect> area_;
  gfx::Rect ink_;  // of a part drawn in place, within its area
  struct Cached {
    glm::ivec2 size;
    gfx::BitmapRef bitmap;
  };
  mutable std::mutex cacheMutex_;  // scenes load in the background
  mutable std::vector<Cached> cache_;
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace engine
