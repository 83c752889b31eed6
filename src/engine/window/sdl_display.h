#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/core/display.h"
#include "engine/window/event_translator.h"
#include "engine/window/frame_painter.h"
#include "engine/window/sdl_handles.h"
#include "engine/window/texture_cache.h"
#include "engine/window/video_subsystem.h"
#include "engine/window/window_options.h"

namespace engine::window {

// A window drawn with SDL's renderer. Each frame is drawn into a texture of the drawable's size and
// then shown, so that a screenshot can read back exactly what was last shown.
class SdlDisplay final : public Display {
 public:
  // Nothing, with one line in error saying why, when no window can be opened.
  static std::unique_ptr<SdlDisplay> Open(const WindowOptions& options, std::string& error);
  ~SdlDisplay() override = default;

  glm::ivec2 PixelSize() const override;
  bool Visible() const override;
  void PollEvents(std::vector<InputEvent>& events) override;
  void Present(const gfx::DrawList& list) override;
  gfx::Bitmap Screenshot() override;
  void WaitForEvent(double timeoutSeconds) override;
  std::string ClipboardText() const override;
  void SetClipboardText(const std::string& text) override;
  void SetTextInputActive(bool active) override;

  // Whether Present waits for the screen's refresh; without it the caller caps its frame rate.
  bool VsyncEnabled() const { return vsync_; }
  std::size_t TextureCount() const { return textures_.Count(); }
  // SDL's id of the window, for events that tests and tools make up.
  Uint32 WindowId() const { return SDL_GetWindowID(window_.get()); }

 private:
  SdlDisplay(VideoSubsystem video, SdlPtr<SDL_Window> window, SdlPtr<SDL_Renderer> renderer);

  SurfaceScale Scale() const;
  bool PrepareFrameTarget();
  void Translate(const SDL_Event& event, std::vector<InputEvent>& events);

  VideoSubsystem video_;
  SdlPtr<SDL_Window> window_;
  SdlPtr<SDL_Renderer> renderer_;
  bool vsync_ = false;
  TextureCache textures_;
  FramePainter painter_;
  SdlPtr<SDL_Texture> frame_;
  glm::ivec2 frameSize_{0, 0};
  bool framePresented_ = false;
  EventTranslator translator_;
  std::optional<SDL_Event> waited_;  // taken off SDL's queue while waiting, handed out by the next poll
};

}  // namespace engine::window
