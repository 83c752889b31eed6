/*
 * Replays a draw list onto the renderer's current target: background first, then commands in list
 * order, with image effects run between those below the overlay and the overlay itself.
 * PaintCommand sets the texture and clip anew for each command it draws, so none depends on the
 * one before.
 */
#include "engine/window/frame_painter.h"

#include <algorithm>
#include <cmath>

namespace engine::window {

namespace {

Uint8 ToByte(float component) { return static_cast<Uint8>(std::lround(std::clamp(component, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(const gfx::Color& color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

SDL_Vertex ToSdl(const gfx::Vertex& vertex) {
  return {{vertex.position.x, vertex.position.y}, ToSdl(vertex.color), {vertex.uv.x, vertex.uv.y}};
}

}  // namespace

void FramePainter::Paint(const gfx::DrawList& list) {
  Clear(list.background);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // Without effects the split is 0, so the second loop draws everything. The minimum keeps the
  // first loop inside the list.
  const std::size_t overlayFrom = list.imageEffects ? std::min(list.overlayFrom, list.commands.size()) : 0;
  for (std::size_t i = 0; i < overlayFrom; ++i) PaintCommand(list.commands[i]);
  if (list.imageEffects) rework_.Apply(list.imageEffects);
  for (std::size_t i = overlayFrom; i < list.commands.size(); ++i) PaintCommand(list.commands[i]);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void FramePainter::Clear(const gfx::Color& background) {
  const SDL_Color color = ToSdl(background);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderClear(renderer_);
}

void FramePainter::PaintCommand(const gfx::DrawCommand& command) {
  // Leftover vertices that make no whole triangle are cut off: 8 vertices draw as 6.
  const std::size_t triangleVertices = command.vertices.size() / 3 * 3;
  if (triangleVertices == 0) return;
  SDL_Texture* texture = nullptr;
  if (command.texture) {
    texture = textures_.Find(command.texture);
    // A texture that cannot be found skips the command, since a null texture would draw bare
    // coloured triangles.
    if (!texture) return;
  }
  if (command.clip) {
    const auto& clip = *command.clip;
    // An empty clip shows nothing; renderers do not agree on what SDL should make of one.
    if (clip.width <= 0 || clip.height <= 0) return;
    const SDL_Rect rect{clip.x, clip.y, clip.width, clip.height};
    SDL_RenderSetClipRect(renderer_, &rect);
  } else {
    // A clip spanning the whole target, not none: after a clipped batch some renderers keep the old
    // clip when it is merely switched off.
    SDL_Rect whole{0, 0, 0, 0};
    SDL_RenderGetViewport(renderer_, &whole);
    // Clip rectangles are relative to the viewport, so only its size is kept.
    whole.x = 0;
    whole.y = 0;
    SDL_RenderSetClipRect(renderer_, &whole);
  }
  vertices_.resize(triangleVertices);
  std::transform(command.vertices.begin(), command.vertices.begin() + static_cast<std::ptrdiff_t>(triangleVertices),
                 vertices_.begin(), [](const gfx::Vertex& vertex) { return ToSdl(vertex); });
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

}  // namespace engine::window
