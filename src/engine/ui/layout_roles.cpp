/*
 * Works out by casts which layout roles a component's type has, and remembers the answer for later
 * components of that type.
 */
#include "engine/ui/layout_roles.h"

#include "engine/ui/layout_group.h"

namespace engine::ui {

const LayoutRoles::Roles& LayoutRoles::Of(const Component& component) {
  // On a polymorphic reference typeid gives the most derived type, so each concrete class gets its
  // own entry.
  const std::type_info* type = &typeid(component);
  auto found = known_.find(type);
  if (found != known_.end()) return found->second;
  Roles roles;
  roles.source = dynamic_cast<const LayoutSource*>(&component) != nullptr;
  roles.group = dynamic_cast<const LayoutGroup*>(&component) != nullptr;
  roles.element = dynamic_cast<const LayoutElement*>(&component) != nullptr;
  // References to unordered_map elements survive rehashing, so earlier results stay valid as types
  // are added.
  return known_.emplace(type, roles).first->second;
}

}  // namespace engine::ui
