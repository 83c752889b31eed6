#include "platform/device/outside_screens.h"

#include <utility>

namespace platform {

void OutsideScreens::Opened(engine::GameObject& root, std::function<void()> cancel) {
  open_.push_back({&root, std::move(cancel)});
}

bool OutsideScreens::CancelTop() {
  std::erase_if(open_, [](const Open& screen) { return !screen.root; });
  if (open_.empty()) return false;
  std::function<void()> cancel = std::move(open_.back().cancel);
  open_.pop_back();
  if (cancel) cancel();
  return true;
}

}  // namespace platform
