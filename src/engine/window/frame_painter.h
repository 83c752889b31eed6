#pragma once

#include <vector>

#include <SDL.h>

#include "engine/gfx/draw_list.h"
#include "engine/window/texture_cache.h"

namespace engine::window {

// Draws a frame's commands onto the renderer's current target.
class FramePainter {
 public:
  FramePainter(SDL_Renderer* renderer, TextureCache& textures) : renderer_(renderer), textures_(textures) {}

  void Paint(const gfx::DrawList& list);

 private:
  void PaintCommand(const gfx::DrawCommand& command);
  void Clear(const gfx::Color& background);

  SDL_Renderer* renderer_;
  TextureCache& textures_;
  std::vector<SDL_Vertex> vertices_;  // kept between frames to spare an allocation per command
};

}  // namespace engine::window
