#include "engine/window/target_rework.h"

namespace engine::window {

bool TargetRework::PrepareTexture(int width, int height) {
  if (result_ && width == width_ && height == height_) return true;
  result_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height));
  if (!result_) return false;
  // The result replaces the target's pixels: it is not blended with what it covers.
  SDL_SetTextureBlendMode(result_.get(), SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(result_.get(), SDL_ScaleModeNearest);
  width_ = width;
  height_ = height;
  return true;
}

bool TargetRework::Apply(const std::function<gfx::Bitmap(gfx::Bitmap)>& rework) {
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return false;
  if (SDL_Texture* target = SDL_GetRenderTarget(renderer_)) SDL_QueryTexture(target, nullptr, nullptr, &width, &height);
  if (width <= 0 || height <= 0) return false;
  gfx::Bitmap drawn(width, height);
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, drawn.pixels.data(), width * 4) != 0) {
    return false;
  }
  const gfx::Bitmap result = rework(std::move(drawn));
  // An effect that hands back an image of another size has nothing the target can show.
  if (result.width != width || result.height != height || !PrepareTexture(width, height)) return false;
  if (SDL_UpdateTexture(result_.get(), nullptr, result.pixels.data(), width * 4) != 0) return false;
  return SDL_RenderCopy(renderer_, result_.get(), nullptr, nullptr) == 0;
}

}  // namespace engine::window
