#pragma once

#include <vector>

#include <SDL.h>

#include "engine/gfx/draw_list.h"
#include "engine/window/target_rework.h"
#include "engine/window/texture_cache.h"

namespace engine::window {

// Draws a frame's commands onto the renderer's current target, with the list's image effects run
// once the commands below the overlay are drawn.
class FramePainter {
 public:
  FramePainter(SDL_Renderer* renderer, TextureCache& textures)
      : renderer_(renderer), textures_(textures), rework_(renderer) {}

  void Paint(const gfx::DrawList& list);

 private:
  void PaintCommand(const gfx::DrawCommand& command);
  void Clear(const gfx::Color& background);

  SDL_Renderer* renderer_;
  TextureCache& textures_;
  TargetRework rework_;
  std::vector<SDL_Vertex> vertices_;  // kept between frames to spare an allocation per command
};

}  // namespace engine::window
