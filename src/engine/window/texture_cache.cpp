#include "engine/window/texture_cache.h"

namespace engine::window {

namespace {

bool SameOwner(const std::weak_ptr<const gfx::Bitmap>& known, const gfx::BitmapRef& bitmap) {
  return !known.owner_before(bitmap) && !bitmap.owner_before(known);
}

}  // namespace

SDL_Texture* TextureCache::Find(const gfx::BitmapRef& bitmap) {
  if (!bitmap || bitmap->Empty()) return nullptr;
  auto found = entries_.find(bitmap.get());
  // A dead bitmap's address may already belong to a new one; the owner tells them apart.
  if (found != entries_.end() && SameOwner(found->second.owner, bitmap)) return found->second.texture.get();
  auto texture = Upload(*bitmap);
  if (!texture) return nullptr;
  SDL_Texture* raw = texture.get();
  entries_.insert_or_assign(bitmap.get(), Entry{bitmap, std::move(texture)});
  // The texture lives as long as the bitmap and is never uploaded again: the driver's copy is the
  // one that is drawn.
  bitmap->ReleasePixels();
  return raw;
}

void TextureCache::SweepDead() {
  std::erase_if(entries_, [](const auto& item) { return item.second.owner.expired(); });
}

SdlPtr<SDL_Texture> TextureCache::Upload(const gfx::Bitmap& bitmap) const {
  if (!bitmap.HasPixels()) return nullptr;
  const auto rowBytes = static_cast<std::size_t>(bitmap.width) * 4;
  SdlPtr<SDL_Texture> texture(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
  if (!texture) return nullptr;
  if (SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), static_cast<int>(rowBytes)) != 0) return nullptr;
  // Straight alpha with normal blending: premultiplied blending is wrong on the software renderer.
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

}  // namespace engine::window
