/*
 * Turns a stream of input events into calls on widgets. A press picks its press and drag handlers
 * once, in Down, and they stay its targets until Up, wherever the pointer goes. BeginDrag is the
 * one switch from press to drag, and it takes the press away from any other component. Handlers
 * are held as handles and looked up again before each call, because a callback may change them.
 */
#include "engine/ui/pointer_router.h"

#include <type_traits>

#include "engine/ui/draw_order.h"
#include "engine/ui/raycast.h"
#include "engine/ui/text_field.h"

namespace engine::ui {

namespace {

// Climbs from the hit object to the root and takes the first enabled component with the role H. It
// returns the Component, not the H, because handles are kept to components.
template <class H>
Component* FindUp(GameObject* from) {
  for (GameObject* object = from; object != nullptr; object = object->Parent()) {
    for (Component* component : object->Components()) {
      if (component->Enabled() && dynamic_cast<H*>(component) != nullptr) return component;
    }
  }
  return nullptr;
}

template <class H>
H* As(const Handle<Component>& handle) {
  // Casting null gives null, so an empty handle and a component without the role look the same to
  // callers.
  return dynamic_cast<H*>(handle.Get());
}

}  // namespace

void PointerRouter::Route(const std::vector<InputEvent>& events) {
  for (const auto& event : events) {
    std::visit(
        [this](const auto& e) {
          using E = std::decay_t<decltype(e)>;
          if constexpr (std::is_same_v<E, PointerDown>) Down(e.position);
          if constexpr (std::is_same_v<E, PointerMove>) Move(e.position);
          if constexpr (std::is_same_v<E, PointerUp>) Up(e.position);
          if constexpr (std::is_same_v<E, Wheel>) Scroll(e.position, e.lines);
          if constexpr (std::is_same_v<E, KeyDown>) Key(e);
          if constexpr (std::is_same_v<E, TextInput>) Text(e.text);
        },
        event);
  }
}

TextField* PointerRouter::Focused() const { return As<TextField>(focus_); }

void PointerRouter::Focus(TextField* field) {
  if (Focused() == field) return;
  TextField* previous = Focused();
  // The focus moves before EndEdit runs, so code called from there already sees the new field.
  focus_ = field;
  if (previous != nullptr) previous->EndEdit();
  // EndEdit may have moved the focus again; then this field must not start editing.
  if (field != nullptr && Focused() == field) field->BeginEdit();
}

GameObject* PointerRouter::HitObject(glm::vec2 position) {
  Graphic* hit = Raycast(CollectDrawOrder(runtime_), position);
  return hit != nullptr ? &hit->Owner() : nullptr;
}

PointerEventData PointerRouter::EventAt(glm::vec2 position) const {
  return {position, pressPosition_, position - lastPosition_, 0};
}

void PointerRouter::Down(glm::vec2 position) {
  GameObject* hit = HitObject(position);
  held_ = true;
  dragging_ = false;
  // Both positions start equal, so the press event carries a zero delta.
  pressPosition_ = lastPosition_ = position;
  press_ = FindUp<PressHandler>(hit);
  drag_ = FindUp<DragHandler>(hit);
  // A press whose handler is not a text field, or that has no handler, ends the current editing.
  Focus(As<TextField>(press_));
  PointerEventData event = EventAt(position);
  if (auto* press = As<PressHandler>(press_)) press->OnPointerDown(event);
  if (auto* drag = As<DragHandler>(drag_); drag != nullptr && drag->DragsAtOnce()) BeginDrag(event);
}

void PointerRouter::BeginDrag(const PointerEventData& event) {
  dragging_ = true;
  // A component that handles both press and drag keeps its press, so it still gets OnPointerUp and
  // can get a click after dragging.
  if (press_ != drag_) {
    if (auto* press = As<PressHandler>(press_)) press->OnPressCancelled();
    press_ = nullptr;
  }
  if (auto* drag = As<DragHandler>(drag_)) drag->OnBeginDrag(event);
}

void PointerRouter::Move(glm::vec2 position) {
  if (!held_) return;
  PointerEventData event = EventAt(position);
  // The distance is measured from the press, not the last event, so slow drags count too. A move
  // of (12, 16) is exactly 20 and does not start a drag yet.
  if (!dragging_ && drag_ && glm::length(position - pressPosition_) > kDragThreshold) BeginDrag(event);
  if (dragging_) {
    if (auto* drag = As<DragHandler>(drag_)) drag->OnDrag(event);
  }
  lastPosition_ = position;
}

void PointerRouter::Up(glm::vec2 position) {
  if (!held_) return;
  // The release position may be new, so it goes through Move first and can still start or continue
  // a drag. The event made afterwards has a zero delta.
  Move(position);
  held_ = false;
  PointerEventData event = EventAt(position);
  if (dragging_) {
    if (auto* drag = As<DragHandler>(drag_)) drag->OnEndDrag(event);
  }
  // The state is cleared before the last press callbacks, so they find the router idle; the local
  // handle keeps the target.
  Handle<Component> press = press_;
  press_ = nullptr;
  drag_ = nullptr;
  dragging_ = false;
  if (auto* handler = As<PressHandler>(press)) handler->OnPointerUp(event);
  if (!press) return;
  // A click needs the release to resolve to the same handler as the press. The hit test runs after
  // OnPointerUp and sees what that changed.
  if (FindUp<PressHandler>(HitObject(position)) == press.Get()) {
    if (auto* handler = As<PressHandler>(press)) handler->OnPointerClick(event);
  }
}

void PointerRouter::Scroll(glm::vec2 position, float lines) {
  Component* target = FindUp<ScrollHandler>(HitObject(position));
  if (auto* handler = dynamic_cast<ScrollHandler*>(target)) {
    PointerEventData event{position, position, {0, 0}, lines};
    handler->OnScroll(event);
  }
}

void PointerRouter::Key(const KeyDown& key) {
  if (TextField* field = Focused()) field->OnKey(key);
}

void PointerRouter::Text(const std::string& text) {
  if (TextField* field = Focused()) field->OnText(text);
}

}  // namespace engine::ui
