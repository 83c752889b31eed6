#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/input_event.h"

namespace engine {

// The input of the current frame, as polled state: what the pointer and keys did since the last one.
class Input {
 public:
  const std::vector<InputEvent>& Events() const { return events_; }
  bool KeyDown(Key key) const;
  bool PointerHeld() const { return pointerHeld_; }
  glm::vec2 PointerPosition() const { return pointer_; }  // canvas units

  // The runtime feeds each frame's events here, already in canvas units.
  void BeginFrame(std::vector<InputEvent> events);

 private:
  std::vector<InputEvent> events_;
  glm::vec2 pointer_{0, 0};
  bool pointerHeld_ = false;
};

}  // namespace engine
