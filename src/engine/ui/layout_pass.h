#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_roles.h"

namespace engine::ui {

// The layouts of one device. Before each drawn frame it runs those whose inputs changed, parents
// before children, so a frame in which no layout changed costs a signature per layout.
class LayoutPass {
 public:
  void Add(Component& component, LayoutDriver& driver);
  void Remove(Component& component);
  void Run();
  LayoutRoles& Roles() { return roles_; }

 private:
  struct Entry {
    Component* component;
    LayoutDriver* driver;
    std::uint64_t signature = 0;
    bool ran = false;
  };
  std::vector<Entry> entries_;
  LayoutRoles roles_;
};

// Lays out an object and everything below it now, without waiting for the frame: for code that
// measures the result at once.
void ForceRebuildLayout(GameObject& object);

}  // namespace engine::ui
