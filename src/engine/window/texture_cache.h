#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>

#include <SDL.h>

#include "engine/gfx/bitmap.h"
#include "engine/window/sdl_handles.h"

namespace engine::window {

// One texture per distinct bitmap, uploaded on first use, after which the bitmap's pixels are let go.
// A bitmap is known by its identity and held weakly, so the cache never keeps a picture alive; its
// texture goes at the next sweep after it dies.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Null when the bitmap is empty or the renderer refuses it (too large, out of memory).
  SDL_Texture* Find(const gfx::BitmapRef& bitmap);
  void SweepDead();
  std::size_t Count() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const gfx::Bitmap> owner;
    SdlPtr<SDL_Texture> texture;
  };

  SdlPtr<SDL_Texture> Upload(const gfx::Bitmap& bitmap) const;

  SDL_Renderer* renderer_;
  std::unordered_map<const gfx::Bitmap*, Entry> entries_;
};

}  // namespace engine::window
