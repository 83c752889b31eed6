/*
 * Keeps a list of handles to toggles and switches the others off when one comes on. Toggles enter
 * and leave the list themselves, and a handle may outlive its toggle, so the loops test it before
 * use.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace engine::ui {

void ToggleGroup::Register(Toggle& toggle) {
  Handle<Toggle> handle(&toggle);
  if (std::find(toggles_.begin(), toggles_.end(), handle) == toggles_.end()) toggles_.push_back(handle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
  Handle<Toggle> handle(&toggle);
  // Entries whose toggle is gone are swept out in the same pass.
  std::erase_if(toggles_, [&](const Handle<Toggle>& kept) { return !kept || kept == handle; });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const auto& toggle : toggles_) {
    if (toggle && toggle->IsOn()) on.push_back(toggle.Get());
  }
  return on;
}

void ToggleGroup::TurnedOn(Toggle& toggle, bool notify) {
  // Looping over a copy keeps the iterators valid if a listener registers or unregisters toggles.
  auto others = toggles_;
  for (auto& other : others) {
    if (!other || other.Get() == &toggle) continue;
    if (notify)
      other->SetIsOn(false);
    else
      other->SetIsOnWithoutNotify(false);
  }
}

void ToggleGroup::SetAllTogglesOff() {
  auto toggles = toggles_;
  for (auto& toggle : toggles) {
    if (toggle) toggle->SetIsOn(false);
  }
}

}  // namespace engine::ui
