#pragma once

#include <functional>

#include <SDL.h>

#include "engine/gfx/bitmap.h"
#include "engine/window/sdl_handles.h"

namespace engine::window {

// Reads back what the renderer's current target holds, hands it to a rework and draws the result
// over the whole target. The texture that carries the result is kept from frame to frame.
class TargetRework {
 public:
  explicit TargetRework(SDL_Renderer* renderer) : renderer_(renderer) {}

  // False, leaving the target as it was, when the target cannot be read or the result not shown.
  bool Apply(const std::function<gfx::Bitmap(gfx::Bitmap)>& rework);

 private:
  bool PrepareTexture(int width, int height);

  SDL_Renderer* renderer_;
  SdlPtr<SDL_Texture> result_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine::window
