#pragma once

#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace platform {

// The screens that outside parties put over the game: a store's purchase sheet, a social network's
// dialog. As system dialogs do, they take the device's back key before the game does, and it cancels
// the one on top. One list per device: `runtime.Local<OutsideScreens>()`.
class OutsideScreens {
 public:
  // Kept while its object lives; cancelling must close it.
  void Opened(engine::GameObject& root, std::function<void()> cancel);
  // Cancels the screen on top; false when none is open, and the key is the game's.
  bool CancelTop();

 private:
  struct Open {
    engine::Handle<engine::GameObject> root;
    std::function<void()> cancel;
  };
  std::vector<Open> open_;
};

}  // namespace platform
