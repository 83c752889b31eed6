#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_roles.h"

namespace engine::ui {

// The layouts of one device. Before each drawn frame it runs those whose inputs changed, parents
// before children. Everything a layout reads lies in its object's subtree, but for the size and
// the mirroring that its object has from above, so while those and the subtree stay as they were,
// the layout is not even asked for its signature.
class LayoutPass {
 public:
  void Add(Component& component, LayoutDriver& driver);
  void Remove(Component& component);
  void Run();
  LayoutRoles& Roles() { return roles_; }

 private:
  struct Inputs {
    std::uint64_t subtree = 0;
    glm::vec2 size{0, 0};
    bool mirrored = false;
    bool operator==(const Inputs&) const = default;
  };
  struct Entry {
    Component* component;
    LayoutDriver* driver;
    std::uint64_t signature = 0;
    Inputs seen{};
    bool ran = false;
  };
  static Inputs InputsOf(const Component& component);
  std::vector<Entry> entries_;
  LayoutRoles roles_;
};

// Lays out an object and everything below it now, without waiting for the frame: for code that
// measures the result at once.
void ForceRebuildLayout(GameObject& object);

}  // namespace engine::ui
