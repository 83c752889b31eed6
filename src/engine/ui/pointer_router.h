#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/input_event.h"
#include "engine/ui/pointer_handlers.h"

namespace engine::ui {

class TextField;

// Hands one device's pointer, wheel and keys to the widgets: presses and clicks to the nearest
// press handler at or above what the finger touched, drags to the nearest drag handler, the wheel
// to the nearest scroll handler, keys and typed text to the focused text field. A press that moves
// further than kDragThreshold inside something that drags becomes that drag and clicks nothing.
class PointerRouter {
 public:
  static constexpr float kDragThreshold = 20;  // canvas units

  explicit PointerRouter(Runtime& runtime) : runtime_(runtime) {}
  void Route(const std::vector<InputEvent>& events);

  TextField* Focused() const;
  // Ends the editing of the focused field, if any, and starts the new one's.
  void Focus(TextField* field);

 private:
  void Down(glm::vec2 position);
  void Move(glm::vec2 position);
  void Up(glm::vec2 position);
  void Scroll(glm::vec2 position, float lines);
  void Key(const KeyDown& key);
  void Text(const std::string& text);
  GameObject* HitObject(glm::vec2 position);
  PointerEventData EventAt(glm::vec2 position) const;
  void BeginDrag(const PointerEventData& event);

  Runtime& runtime_;
  Handle<Component> press_;
  Handle<Component> drag_;
  Handle<Component> focus_;
  bool held_ = false;
  bool dragging_ = false;
  glm::vec2 pressPosition_{0, 0};
  glm::vec2 lastPosition_{0, 0};
};

}  // namespace engine::ui
