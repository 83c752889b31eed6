#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/input_event.h"
#include "engine/gfx/bitmap.h"
#include "engine/gfx/draw_list.h"

namespace engine {

// The screen of one device. The game hands a runtime a window; tests hand it none, or an offscreen one.
class Display {
 public:
  virtual ~Display() = default;
  Display() = default;
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // Size of what is drawn, in pixels (window size times pixel density).
  virtual glm::ivec2 PixelSize() const = 0;
  // False while minimised or hidden: nothing is drawn then, while the game goes on.
  virtual bool Visible() const = 0;
  // Appends every event since the last call.
  virtual void PollEvents(std::vector<InputEvent>& events) = 0;
  // Draws the list and shows it.
  virtual void Present(const gfx::DrawList& list) = 0;
  // What the last Present showed.
  virtual gfx::Bitmap Screenshot() = 0;
  // Blocks until an event arrives or the timeout passes; lets an idle game sleep instead of spin.
  virtual void WaitForEvent(double timeoutSeconds) = 0;

  virtual std::string ClipboardText() const = 0;
  virtual void SetClipboardText(const std::string& text) = 0;
  // Whether typed text arrives as TextInput events (shows a keyboard on a phone).
  virtual void SetTextInputActive(bool active) = 0;
};

}  // namespace engine
