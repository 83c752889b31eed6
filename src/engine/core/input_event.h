#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include <glm/vec2.hpp>

namespace engine {

// Positions are in window pixels (the drawable's, so already multiplied by the pixel density).
struct PointerDown {
  glm::vec2 position;
};
struct PointerMove {
  glm::vec2 position;
};
struct PointerUp {
  glm::vec2 position;
};
struct Wheel {
  glm::vec2 position;
  float lines = 0;  // positive scrolls the content down (towards its end)
};

enum class Key : std::uint8_t {
  Back,  // the device's back key: Escape on a keyboard
  Enter,
  Backspace,
  Delete,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  Tab,
  SelectAll,
  Copy,
  Cut,
  Paste,
  Other,
};
struct KeyDown {
  Key key = Key::Other;
  bool shift = false;
};
// Text typed or composed by the platform's input method, UTF-8.
struct TextInput {
  std::string text;
};

enum class WindowChange : std::uint8_t {
  Resized,
  Minimized,
  Restored,
  FocusGained,
  FocusLost,
  Exposed,
  CloseRequested
};
struct WindowEvent {
  WindowChange change = WindowChange::Exposed;
};

using InputEvent = std::variant<PointerDown, PointerMove, PointerUp, Wheel, KeyDown, TextInput, WindowEvent>;

}  // namespace engine
