/*
 * Puts a keyed cache behind two calls: adding skips null pictures and addresses already present,
 * and entries are stored without expiry.
 */
#include "app/themes/image_cache.h"

#include <utility>

namespace app {

void ImageCache::AddToImageCache(std::string_view aURL, engine::SpriteRef aSprite) {
  if (aSprite == nullptr || _imageCache.hasKey(aURL)) return;
  _imageCache.add(aURL, std::move(aSprite), decltype(_imageCache)::EXPIRES_NEVER);
}

engine::SpriteRef ImageCache::GetFromImageCache(std::string_view aURL) const { return _imageCache.getValue(aURL); }

}  // namespace app
