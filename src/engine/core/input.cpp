/*
 * Keeps one frame's events and folds the pointer events among them into a position and a held
 * flag. Both carry over to later frames, while key queries see the current list alone.
 */
#include "engine/core/input.h"

#include <type_traits>

namespace engine {

void Input::BeginFrame(std::vector<InputEvent> events) {
  events_ = std::move(events);
  for (const auto& event : events_) {
    std::visit(
        [this](const auto& e) {
          using E = std::decay_t<decltype(e)>;
          if constexpr (std::is_same_v<E, PointerDown>) {
            pointer_ = e.position;
            pointerHeld_ = true;
          } else if constexpr (std::is_same_v<E, PointerMove>) {
            pointer_ = e.position;
          } else if constexpr (std::is_same_v<E, PointerUp>) {
            pointer_ = e.position;
            pointerHeld_ = false;
          }
        },
        event);
  }
}

bool Input::KeyDown(Key key) const {
  for (const auto& event : events_) {
    // The qualified name is needed because inside this class KeyDown means the method.
    if (const auto* down = std::get_if<::engine::KeyDown>(&event); down != nullptr && down->key == key) return true;
  }
  return false;
}

}  // namespace engine
