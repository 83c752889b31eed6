#pragma once

#include <glm/vec2.hpp>

namespace engine::ui {

// One pointer as the widgets see it, in canvas units.
struct PointerEventData {
  glm::vec2 position{0, 0};
  glm::vec2 pressPosition{0, 0};
  glm::vec2 delta{0, 0};  // since the last event of this press
  float wheelLines = 0;   // positive scrolls towards the content's end
};

// Widgets that take presses and clicks. The router finds the nearest one at or above what was hit.
class PressHandler {
 public:
  virtual ~PressHandler() = default;
  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  virtual void OnPointerClick(const PointerEventData&) {}
  // The press turned into a drag of something else (a scroll): no click follows.
  virtual void OnPressCancelled() {}
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  // True for widgets that follow the finger from the first touch (sliders, text selection); others
  // wait until the finger has moved a little, so that a tap stays a tap.
  virtual bool DragsAtOnce() const { return false; }
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}
};

class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(const PointerEventData&) = 0;
};

}  // namespace engine::ui
