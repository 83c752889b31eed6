/*
 * Builds sprites from a bitmap, from a whole SVG or one of its elements, or from an element placed
 * within a fixed area, and renders the SVG kinds to bitmaps on demand. Raster picks the source by
 * what the factory filled in: the bitmap first, then the area, then the element id. A placed
 * sprite renders just the pixels its ink touches, and PlacedArea says which part of the area they
 * cover, so both must be asked with the same pixel size for the picture to land in the right
 * place.
 */
#include "engine/assets/sprite.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace engine {

namespace {
constexpr std::size_t kSizesKept = 4;  // a picture is rarely shown at more sizes at once

// Rectangles that merely touch along an edge share no area and give nothing.
std::optional<gfx::Rect> Intersection(const gfx::Rect& a, const gfx::Rect& b) {
  const float left = std::max(a.x, b.x);
  const float top = std::max(a.y, b.y);
  const float right = std::min(a.Right(), b.Right());
  const float bottom = std::min(a.Bottom(), b.Bottom());
  if (right <= left || bottom <= top) return std::nullopt;
  return gfx::Rect{left, top, right - left, bottom - top};
}

// The whole pixels of a bitmap of the area that the ink touches: first and last column and row, the
// last ones excluded.
struct PixelSpan {
  glm::ivec2 from;
  glm::ivec2 to;
  glm::ivec2 Size() const { return to - from; }
};

// Rounds outwards so that partly covered pixels are kept, then clamps to the bitmap. With a 100 by
// 50 area at the origin shown at 200 by 100 pixels, ink from (10.3, 5) to (30.3, 15) scales to
// (20.6, 10) and (60.6, 30), so the span runs from (20, 10) to (61, 30).
PixelSpan SpanOf(const gfx::Rect& ink, const gfx::Rect& area, glm::ivec2 areaPixels) {
  const glm::vec2 scale = glm::vec2(areaPixels) / glm::vec2(area.width, area.height);
  const glm::vec2 near = glm::vec2(ink.x - area.x, ink.y - area.y) * scale;
  const glm::vec2 far = glm::vec2(ink.Right() - area.x, ink.Bottom() - area.y) * scale;
  const glm::ivec2 from = glm::clamp(glm::ivec2(glm::floor(near)), glm::ivec2(0), areaPixels);
  const glm::ivec2 to = glm::clamp(glm::ivec2(glm::ceil(far)), glm::ivec2(0), areaPixels);
  return {from, to};
}

// Goes back from whole pixels to units: the span (20, 10) to (61, 30) at two pixels per unit
// becomes x 10, y 5, width 20.5, height 10. That is slightly wider than the ink, but lies exactly
// on the pixel grid.
gfx::Rect AreaOfSpan(const PixelSpan& span, const gfx::Rect& area, glm::ivec2 areaPixels) {
  const glm::vec2 unitsPerPixel = glm::vec2(area.width, area.height) / glm::vec2(areaPixels);
  const glm::vec2 origin = glm::vec2(area.x, area.y) + glm::vec2(span.from) * unitsPerPixel;
  const glm::vec2 size = glm::vec2(span.Size()) * unitsPerPixel;
  return {origin.x, origin.y, size.x, size.y};
}

}  // namespace

SpriteRef Sprite::FromBitmap(std::string name, gfx::Bitmap bitmap) {
  auto sprite = std::shared_ptr<Sprite>(new Sprite());
  sprite->name_ = std::move(name);
  // Read before the bitmap is moved from on the next line.
  sprite->nativeSize_ = {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
  sprite->bitmap_ = std::make_shared<const gfx::Bitmap>(std::move(bitmap));
  return sprite;
}

SpriteRef Sprite::FromSvg(std::string name, std::shared_ptr<const gfx::SvgDocument> document, std::string elementId) {
  auto sprite = std::shared_ptr<Sprite>(new Sprite());
  sprite->name_ = std::move(name);
  if (elementId.empty()) {
    gfx::Rect box = document->ViewBox();
    sprite->nativeSize_ = {box.width, box.height};
  } else if (auto size = document->ElementSize(elementId)) {
    sprite->nativeSize_ = {size->width, size->height};
  } else {
    // An unknown element gives no sprite, which Resources::Sprite turns into a reason.
    return nullptr;
  }
  sprite->document_ = std::move(document);
  sprite->elementId_ = std::move(elementId);
  return sprite;
}

SpriteRef Sprite::FromSvgInPlace(std::string name, std::shared_ptr<const gfx::SvgDocument> document,
                                 std::string elementId, gfx::Rect area) {
  if (!document->HasElement(elementId) || area.Empty()) return nullptr;
  const auto bounds = document->ElementBounds(elementId);
  // Ink outside the area is cut off; an element with no ink inside it gives no sprite.
  const auto ink = bounds ? Intersection(*bounds, area) : std::nullopt;
  if (!ink) return nullptr;
  auto sprite = std::shared_ptr<Sprite>(new Sprite());
  sprite->name_ = std::move(name);
  // The native size is that of the area and not of the ink, so elements placed in the same area
  // keep a common size and scale.
  sprite->nativeSize_ = {area.width, area.height};
  sprite->document_ = std::move(document);
  sprite->elementId_ = std::move(elementId);
  sprite->area_ = area;
  sprite->ink_ = *ink;
  return sprite;
}

// The bitmap or document is shared with the original, but the cache of rendered sizes is not
// copied, so the new sprite renders its own.
SpriteRef Sprite::WithBorder(glm::vec4 border) const {
  auto copy = std::shared_ptr<Sprite>(new Sprite());
  copy->name_ = name_;
  copy->nativeSize_ = nativeSize_;
  copy->border_ = border;
  copy->bitmap_ = bitmap_;
  copy->document_ = document_;
  copy->elementId_ = elementId_;
  copy->area_ = area_;
  copy->ink_ = ink_;
  return copy;
}

std::optional<gfx::Rect> Sprite::PlacedArea(glm::ivec2 areaPixels) const {
  if (!area_ || areaPixels.x <= 0 || areaPixels.y <= 0) return std::nullopt;
  const PixelSpan span = SpanOf(ink_, *area_, areaPixels);
  if (span.Size().x <= 0 || span.Size().y <= 0) return std::nullopt;
  return AreaOfSpan(span, *area_, areaPixels);
}

gfx::BitmapRef Sprite::Raster(glm::ivec2 pixelSize) const {
  // A bitmap sprite comes back at its own size, whatever size was asked for.
  if (bitmap_) return bitmap_;
  if (!document_ || pixelSize.x <= 0 || pixelSize.y <= 0) return nullptr;
  // Held through the rendering, so a second thread asking for the same size waits and then finds
  // it in the cache instead of drawing it again.
  std::lock_guard lock(cacheMutex_);
  for (const auto& cached : cache_) {
    if (cached.size == pixelSize) return cached.bitmap;
  }
  auto rendered = area_                ? RenderPlaced(pixelSize)
                  : elementId_.empty() ? document_->Render(pixelSize.x, pixelSize.y)
                                       : document_->RenderElement(elementId_, pixelSize.x, pixelSize.y);
  if (!rendered) return nullptr;
  auto bitmap = std::make_shared<const gfx::Bitmap>(std::move(*rendered));
  // Drops the size added first; a cache hit does not move an entry back. With four sizes kept, a
  // fifth pushes out the first even if it was just used.
  if (cache_.size() >= kSizesKept) cache_.erase(cache_.begin());
  cache_.push_back({pixelSize, bitmap});
  return bitmap;
}

std::optional<gfx::Bitmap> Sprite::RenderPlaced(glm::ivec2 areaPixels) const {
  const auto placed = PlacedArea(areaPixels);
  if (!placed) return std::nullopt;
  const PixelSpan span = SpanOf(ink_, *area_, areaPixels);
  // The placed rectangle and the span describe the same pixels, so the scale stays that of the
  // full area: 20.5 by 10 units into 41 by 20 pixels is still two pixels per unit.
  return document_->RenderInPlace(elementId_, *placed, span.Size().x, span.Size().y);
}

}  // namespace engine
