#include "engine/window/video_subsystem.h"

#include <SDL.h>

namespace engine::window {

std::optional<VideoSubsystem> VideoSubsystem::Acquire(std::string& error) {
  // Closing the window is reported as a window event; SDL_QUIT is kept for signals, so one close is
  // not reported twice.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot open a window: no display available (") + SDL_GetError() +
            "); set DISPLAY, or SDL_VIDEODRIVER=offscreen to draw without a screen";
    return std::nullopt;
  }
  return VideoSubsystem();
}

VideoSubsystem::~VideoSubsystem() {
  if (held_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine::window
