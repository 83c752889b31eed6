#include "engine/assets/sprite.h"

#include <algorithm>

namespace engine {

namespace {
constexpr std::size_t kSizesKept = 4;  // a picture is rarely shown at more sizes at once
}

SpriteRef Sprite::FromBitmap(std::string name, gfx::Bitmap bitmap) {
  auto sprite = std::shared_ptr<Sprite>(new Sprite());
  sprite->name_ = std::move(name);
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
    return nullptr;
  }
  sprite->document_ = std::move(document);
  sprite->elementId_ = std::move(elementId);
  return sprite;
}

SpriteRef Sprite::FromSvgInPlace(std::string name, std::shared_ptr<const gfx::SvgDocument> document,
                                 std::string elementId, gfx::Rect area) {
  if (!document->HasElement(elementId) || area.Empty()) return nullptr;
  auto sprite = std::shared_ptr<Sprite>(new Sprite());
  sprite->name_ = std::move(name);
  sprite->nativeSize_ = {area.width, area.height};
  sprite->document_ = std::move(document);
  sprite->elementId_ = std::move(elementId);
  sprite->area_ = area;
  return sprite;
}

SpriteRef Sprite::WithBorder(glm::vec4 border) const {
  auto copy = std::shared_ptr<Sprite>(new Sprite());
  copy->name_ = name_;
  copy->nativeSize_ = nativeSize_;
  copy->border_ = border;
  copy->bitmap_ = bitmap_;
  copy->document_ = document_;
  copy->elementId_ = elementId_;
  copy->area_ = area_;
  return copy;
}

gfx::BitmapRef Sprite::Raster(glm::ivec2 pixelSize) const {
  if (bitmap_) return bitmap_;
  if (!document_ || pixelSize.x <= 0 || pixelSize.y <= 0) return nullptr;
  std::lock_guard lock(cacheMutex_);
  for (const auto& cached : cache_) {
    if (cached.size == pixelSize) return cached.bitmap;
  }
  auto rendered = area_                ? document_->RenderInPlace(elementId_, *area_, pixelSize.x, pixelSize.y)
                  : elementId_.empty() ? document_->Render(pixelSize.x, pixelSize.y)
                                       : document_->RenderElement(elementId_, pixelSize.x, pixelSize.y);
  if (!rendered) return nullptr;
  auto bitmap = std::make_shared<const gfx::Bitmap>(std::move(*rendered));
  if (cache_.size() >= kSizesKept) cache_.erase(cache_.begin());
  cache_.push_back({pixelSize, bitmap});
  return bitmap;
}

}  // namespace engine
