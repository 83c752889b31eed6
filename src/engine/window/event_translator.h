#pragma once

#include <optional>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "engine/core/input_event.h"

namespace engine::window {

// How window coordinates map onto the drawable, which is larger on a dense screen.
struct SurfaceScale {
  glm::vec2 pixelsPerPoint{1, 1};
  glm::vec2 pixelSize{0, 0};
};

// Turns SDL's events for one window into the game's. The mouse's left button and the first finger on
// the screen are both the one pointer; SDL's own copies of one as the other are dropped.
class EventTranslator {
 public:
  explicit EventTranslator(Uint32 windowId) : windowId_(windowId) {}

  std::optional<InputEvent> Translate(const SDL_Event& event, const SurfaceScale& scale);

 private:
  bool ForOtherWindow(const SDL_Event& event) const;
  std::optional<InputEvent> FromMouseButton(const SDL_MouseButtonEvent& button, const SurfaceScale& scale);
  std::optional<InputEvent> FromMouseMotion(const SDL_MouseMotionEvent& motion, const SurfaceScale& scale) const;
  std::optional<InputEvent> FromFinger(const SDL_TouchFingerEvent& finger, const SurfaceScale& scale);
  static std::optional<InputEvent> FromWheel(const SDL_MouseWheelEvent& wheel, const SurfaceScale& scale);
  static std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& key);
  static std::optional<InputEvent> FromWindow(const SDL_WindowEvent& window);

  Uint32 windowId_;
  bool mouseHeld_ = false;
  std::optional<SDL_FingerID> finger_;
};

}  // namespace engine::window
