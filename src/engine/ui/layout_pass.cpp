/*
 * Keeps the enabled layouts of a device and runs those whose inputs changed, outer objects before
 * inner ones, since a parent's layout may resize the objects below it. Run filters twice: first by
 * a cheap comparison of subtree version, size and mirroring, then by the driver's own signature.
 * ForceRebuildLayout skips both filters and the registered entries, and collects drivers from the
 * tree itself.
 */
#include "engine/ui/layout_pass.h"

#include <algorithm>

namespace engine::ui {

namespace {

int Depth(const GameObject& object) {
  int depth = 0;
  for (const GameObject* above = object.Parent(); above != nullptr; above = above->Parent()) ++depth;
  return depth;
}

template <class Item, class Get>
void SortTopDown(std::vector<Item>& items, Get driverOf) {
  std::vector<std::pair<int, Item>> keyed;
  for (auto& item : items) {
    auto [component, driver] = driverOf(item);
    // Depth decides first and the phase breaks ties on one object: depth 3 with phase 1 gives 7,
    // still before depth 4 with phase 0 at 8. Phases must stay 0 or 1 for this to hold.
    keyed.emplace_back(Depth(component->Owner()) * 2 + driver->LayoutPhase(), item);
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < items.size(); ++i) items[i] = keyed[i].second;
}

}  // namespace

void LayoutPass::Add(Component& component, LayoutDriver& driver) {
  // Adding again replaces the entry, and the new one has not run yet, so the next Run applies it.
  Remove(component);
  entries_.push_back({&component, &driver});
}

void LayoutPass::Remove(Component& component) {
  std::erase_if(entries_, [&](const Entry& entry) { return entry.component == &component; });
}

void LayoutPass::Run() {
  if (entries_.empty()) return;
  SortTopDown(entries_, [](const Entry& entry) { return std::pair{entry.component, entry.driver}; });
  for (auto& entry : entries_) {
    if (entry.ran && InputsOf(*entry.component) == entry.seen) continue;
    std::uint64_t signature = entry.driver->LayoutSignature();
    if (!entry.ran || signature != entry.signature) {
      entry.driver->ApplyLayout();
      // Applying changes children that the signature covers, so it is taken again; the old value
      // would make the layout's own writes look like new input.
      entry.signature = entry.driver->LayoutSignature();
      entry.ran = true;
    }
    entry.seen = InputsOf(*entry.component);
  }
}

LayoutPass::Inputs LayoutPass::InputsOf(const Component& component) {
  const GameObject& owner = component.Owner();
  return {owner.SubtreeVersion(), owner.Rect().LocalRect().size, owner.Rect().Mirrored()};
}

void ForceRebuildLayout(GameObject& object) {
  std::vector<std::pair<Component*, LayoutDriver*>> drivers;
  auto collect = [&drivers](auto& self, GameObject& at) -> void {
    for (Component* component : at.Components()) {
      if (auto* driver = dynamic_cast<LayoutDriver*>(component); driver != nullptr && component->Enabled()) {
        drivers.emplace_back(component, driver);
      }
    }
    for (GameObject* child : at.Children()) {
      // Inactive branches are left out, but the starting object itself is not tested.
      if (child->ActiveSelf()) self(self, *child);
    }
  };
  collect(collect, object);
  SortTopDown(drivers, [](const auto& item) { return item; });
  for (auto& [component, driver] : drivers) driver->ApplyLayout();
}

}  // namespace engine::ui
