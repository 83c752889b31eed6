/*
 * Runs one SDL window: its events go through the translator into input events, and its draw lists
 * go through the painter into a texture, frame_, that is then copied to the window. Present and
 * Screenshot share that texture, with framePresented_ telling whether it holds a shown frame.
 * WaitForEvent and PollEvents share waited_, which carries an event from the one to the other.
 */
#include "engine/window/sdl_display.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/window/window_creation.h"

namespace engine::window {

namespace {

bool PresentWaitsForRefresh(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_PRESENTVSYNC) == 0) return false;
  // These drivers accept a swap interval and then present at once: there is no screen to wait for.
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
}

}  // namespace

std::unique_ptr<SdlDisplay> SdlDisplay::Open(const WindowOptions& options, std::string& error) {
  // Each step needs the one before it; on failure the owners release what was already opened.
  auto video = VideoSubsystem::Acquire(error);
  if (!video) return nullptr;
  auto window = CreateSdlWindow(options, error);
  if (!window) return nullptr;
  auto renderer = CreateSdlRenderer(window.get(), error);
  if (!renderer) return nullptr;
  return std::unique_ptr<SdlDisplay>(new SdlDisplay(std::move(*video), std::move(window), std::move(renderer)));
}

// Members are destroyed in reverse order of declaration, so frame_ and textures_ go before the
// renderer, the renderer before the window, and the window before video_. Keep that order in the
// header.
SdlDisplay::SdlDisplay(VideoSubsystem video, SdlPtr<SDL_Window> window, SdlPtr<SDL_Renderer> renderer)
    : video_(std::move(video)),
      window_(std::move(window)),
      renderer_(std::move(renderer)),
      textures_(renderer_.get()),
      painter_(renderer_.get(), textures_),
      translator_(SDL_GetWindowID(window_.get())) {
  vsync_ = PresentWaitsForRefresh(renderer_.get());
  // SDL starts with text input on; the game asks for it only while a text field is focused.
  SDL_StopTextInput();
}

glm::ivec2 SdlDisplay::PixelSize() const {
  glm::ivec2 size{0, 0};
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return size;
}

bool SdlDisplay::Visible() const {
  return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

SurfaceScale SdlDisplay::Scale() const {
  glm::ivec2 points{0, 0};
  SDL_GetWindowSize(window_.get(), &points.x, &points.y);
  const glm::vec2 pixels = PixelSize();
  // A window without area would divide by zero below. Otherwise 400 by 300 points on an 800 by 600
  // drawable give a scale of 2.
  if (points.x <= 0 || points.y <= 0) return {{1, 1}, pixels};
  return {pixels / glm::vec2(points), pixels};
}

void SdlDisplay::Translate(const SDL_Event& event, std::vector<InputEvent>& events) {
  if (auto translated = translator_.Translate(event, Scale())) events.push_back(std::move(*translated));
}

void SdlDisplay::PollEvents(std::vector<InputEvent>& events) {
  // The held event left the queue before those still in it, so it goes first to keep the order.
  if (waited_) Translate(*std::exchange(waited_, std::nullopt), events);
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Translate(event, events);
}

void SdlDisplay::WaitForEvent(double timeoutSeconds) {
  // A second wait before the next poll returns at once, since waiting again could overwrite the
  // held event.
  if (waited_) return;
  // Rounding up keeps a short wait from becoming none: 0.0004 seconds waits 1 millisecond. The
  // upper limit keeps the value within an int.
  const double milliseconds = std::clamp(std::ceil(timeoutSeconds * 1000.0), 0.0, 1.0e9);
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, static_cast<int>(milliseconds)) != 0) waited_ = event;
}

bool SdlDisplay::PrepareFrameTarget() {
  const glm::ivec2 size = PixelSize();
  if (size.x <= 0 || size.y <= 0) return false;
  if (frame_ && size == frameSize_) return true;
  // The new texture has no frame in it yet, so Screenshot returns an empty bitmap until the next
  // Present.
  framePresented_ = false;
  frame_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
  if (!frame_) return false;
  // The frame replaces what the window held instead of blending with it, whatever alpha the
  // drawing left.
  SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(frame_.get(), SDL_ScaleModeNearest);
  frameSize_ = size;
  return true;
}

void SdlDisplay::Present(const gfx::DrawList& list) {
  // Done before the early return, so the sweep happens even when nothing can be drawn.
  textures_.SweepDead();
  // Some platforms block a minimised window's present until it shows again.
  if (!Visible() || !PrepareFrameTarget()) return;
  SDL_SetRenderTarget(renderer_.get(), frame_.get());
  painter_.Paint(list);
  // A null target is the window itself; the copy below must go there, not into the texture it
  // reads from.
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  SDL_RenderCopy(renderer_.get(), frame_.get(), nullptr, nullptr);
  SDL_RenderPresent(renderer_.get());
  framePresented_ = true;
}

gfx::Bitmap SdlDisplay::Screenshot() {
  if (!framePresented_) return {};
  gfx::Bitmap shot(frameSize_.x, frameSize_.y);
  // Pixels are read from the current target, so the frame texture is bound for the read and
  // released again before the result is checked.
  SDL_SetRenderTarget(renderer_.get(), frame_.get());
  const int result =
      SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, shot.pixels.data(), shot.width * 4);
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  if (result != 0) return {};
  return shot;
}

std::string SdlDisplay::ClipboardText() const {
  char* text = SDL_GetClipboardText();
  if (!text) return {};
  std::string copy(text);
  // SDL allocated this text, so SDL_free has to release it, after the copy is made.
  SDL_free(text);
  return copy;
}

void SdlDisplay::SetClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void SdlDisplay::SetTextInputActive(bool active) {
  if (active) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

}  // namespace engine::window
