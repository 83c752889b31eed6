#pragma once

#include <typeinfo>
#include <unordered_map>

#include "engine/core/engine.h"

namespace engine::ui {

// What each type of component is to the layouts, found once per type. Casting across the class
// hierarchy for every component of every laid-out child, in every frame that something moved, cost
// more than all the layouts together.
class LayoutRoles {
 public:
  struct Roles {
    bool source = false;   // a LayoutSource: it has a preferred size
    bool group = false;    // a LayoutGroup
    bool element = false;  // a LayoutElement
  };
  const Roles& Of(const Component& component);

 private:
  // Keyed by the type's identity; a type seen under two identities is only worked out twice.
  std::unordered_map<const std::type_info*, Roles> known_;
};

}  // namespace engine::ui
