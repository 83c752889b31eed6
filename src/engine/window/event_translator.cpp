/*
 * Drops SDL events meant for other windows and turns the rest into at most one input event each.
 * Translate checks the window first, then picks a converter by event type. Two fields carry state
 * between calls: mouseHeld_ and finger_ are set by a press and cleared by its release, so moves
 * and releases without a matching press yield nothing. Pointer positions come out in drawable
 * pixels.
 */
#include "engine/window/event_translator.h"

#include "engine/window/key_mapping.h"

namespace engine::window {

namespace {

// For positions SDL gives in window points: (100, 50) at 2 pixels per point becomes (200, 100).
glm::vec2 ToPixels(float x, float y, const SurfaceScale& scale) { return glm::vec2(x, y) * scale.pixelsPerPoint; }

// The window id sits in a different member of the SDL_Event union for each kind, so it may be read
// only after the type is known. A type without a case here counts as having no window and passes
// ForOtherWindow.
std::optional<Uint32> WindowOf(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return event.button.windowID;
    case SDL_MOUSEMOTION:
      return event.motion.windowID;
    case SDL_MOUSEWHEEL:
      return event.wheel.windowID;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return event.tfinger.windowID;
    case SDL_KEYDOWN:
      return event.key.windowID;
    case SDL_TEXTINPUT:
      return event.text.windowID;
    case SDL_WINDOWEVENT:
      return event.window.windowID;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<InputEvent> EventTranslator::Translate(const SDL_Event& event, const SurfaceScale& scale) {
  if (ForOtherWindow(event)) return std::nullopt;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return FromMouseButton(event.button, scale);
    case SDL_MOUSEMOTION:
      return FromMouseMotion(event.motion, scale);
    case SDL_MOUSEWHEEL:
      return FromWheel(event.wheel, scale);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return FromFinger(event.tfinger, scale);
    case SDL_KEYDOWN:
      return FromKey(event.key);
    case SDL_TEXTINPUT:
      if (event.text.text[0] == '\0') return std::nullopt;
      return TextInput{event.text.text};
    case SDL_WINDOWEVENT:
      return FromWindow(event.window);
    // Quit carries no window id and asks for the same thing as closing the window.
    case SDL_QUIT:
      return WindowEvent{WindowChange::CloseRequested};
    default:
      return std::nullopt;
  }
}

bool EventTranslator::ForOtherWindow(const SDL_Event& event) const {
  const auto window = WindowOf(event);
  // Zero is SDL's "no particular window", as with a finger on a touch pad.
  return window && *window != 0 && *window != windowId_;
}

std::optional<InputEvent> EventTranslator::FromMouseButton(const SDL_MouseButtonEvent& button,
                                                           const SurfaceScale& scale) {
  // A touch also reaches SDL's mouse events under this id; FromFinger already reports it, so
  // taking both would press twice.
  if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return std::nullopt;
  const glm::vec2 position = ToPixels(static_cast<float>(button.x), static_cast<float>(button.y), scale);
  if (button.type == SDL_MOUSEBUTTONDOWN) {
    mouseHeld_ = true;
    return PointerDown{position};
  }
  // A release whose press was never taken, such as one begun outside the window, must not end a
  // press that was not reported.
  if (!mouseHeld_) return std::nullopt;
  mouseHeld_ = false;
  return PointerUp{position};
}

std::optional<InputEvent> EventTranslator::FromMouseMotion(const SDL_MouseMotionEvent& motion,
                                                           const SurfaceScale& scale) const {
  // A finger has no hover, and the game is made for fingers.
  if (motion.which == SDL_TOUCH_MOUSEID || !mouseHeld_) return std::nullopt;
  return PointerMove{ToPixels(static_cast<float>(motion.x), static_cast<float>(motion.y), scale)};
}

std::optional<InputEvent> EventTranslator::FromFinger(const SDL_TouchFingerEvent& finger, const SurfaceScale& scale) {
  if (finger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
  // SDL gives finger positions as fractions of the window, so they scale by the whole drawable:
  // (0.5, 0.25) on 1080 by 1920 pixels is (540, 480).
  const glm::vec2 position = glm::vec2(finger.x, finger.y) * scale.pixelSize;
  if (finger.type == SDL_FINGERDOWN) {
    // The first finger stays the pointer until it lifts; others that land meanwhile are ignored.
    if (finger_) return std::nullopt;
    finger_ = finger.fingerId;
    return PointerDown{position};
  }
  // An empty optional equals no id, so this drops other fingers as well as moves and lifts while
  // none is tracked.
  if (finger_ != finger.fingerId) return std::nullopt;
  if (finger.type == SDL_FINGERMOTION) return PointerMove{position};
  finger_.reset();
  return PointerUp{position};
}

std::optional<InputEvent> EventTranslator::FromWheel(const SDL_MouseWheelEvent& wheel, const SurfaceScale& scale) {
  // SDL counts away from the user as positive, which brings the start of the content into view.
  float towardsEnd = -wheel.preciseY;
  // A flipped wheel reports its values with the opposite sign. A preciseY of 1 gives -1 normally
  // and 1 when flipped.
  if (wheel.direction == SDL_MOUSEWHEEL_FLIPPED) towardsEnd = -towardsEnd;
  // A purely sideways scroll has no vertical part and ends here.
  if (towardsEnd == 0) return std::nullopt;
  return Wheel{ToPixels(static_cast<float>(wheel.mouseX), static_cast<float>(wheel.mouseY), scale), towardsEnd};
}

std::optional<InputEvent> EventTranslator::FromKey(const SDL_KeyboardEvent& key) {
  const Key mapped = MapKey(key.keysym.sym, key.keysym.mod);
  // Holding the back key must not close one screen after another.
  if (key.repeat != 0 && mapped == Key::Back) return std::nullopt;
  // Keys without a mapping still go out, as Key::Other, and keys other than Back keep their
  // repeats.
  return KeyDown{mapped, (key.keysym.mod & KMOD_SHIFT) != 0};
}

std::optional<InputEvent> EventTranslator::FromWindow(const SDL_WindowEvent& window) {
  switch (window.event) {
    // SDL sends this for every change of size, and SDL_WINDOWEVENT_RESIZED in addition for some;
    // leaving that one to the default reports a resize once.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return WindowEvent{WindowChange::Resized};
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return WindowEvent{WindowChange::Minimized};
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      return WindowEvent{WindowChange::Restored};
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return WindowEvent{WindowChange::FocusGained};
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return WindowEvent{WindowChange::FocusLost};
    case SDL_WINDOWEVENT_EXPOSED:
      return WindowEvent{WindowChange::Exposed};
    case SDL_WINDOWEVENT_CLOSE:
      return WindowEvent{WindowChange::CloseRequested};
    default:
      return std::nullopt;
  }
}

}  // namespace engine::window
