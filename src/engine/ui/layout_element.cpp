/*
 * Works out the size a layout should give an object, and hashes the values a layout depends on.
 * PreferredSizeOf and IgnoresLayout look up each component's roles in the table kept by the UI
 * system's layouts, and both go by the first LayoutElement they find, even if a later one is
 * enabled.
 */
#include "engine/ui/layout_element.h"

#include <bit>
#include <cstring>

#include "engine/ui/layout_group.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

glm::vec2 PreferredSizeOf(const GameObject& object) {
  LayoutRoles& roles = UiSystem::Of(object.GetRuntime()).Layouts().Roles();
  const std::vector<Component*> components = object.Components();
  const LayoutGroup* group = nullptr;
  const LayoutElement* element = nullptr;
  for (Component* component : components) {
    const LayoutRoles::Roles& role = roles.Of(*component);
    if (role.group && group == nullptr) group = static_cast<const LayoutGroup*>(component);
    if (role.element && element == nullptr) element = static_cast<const LayoutElement*>(component);
  }
  glm::vec2 size{-1, -1};
  // A disabled group is passed over, and the object's enabled sources are asked instead.
  if (group != nullptr && group->Enabled()) {
    size = group->PreferredSize();
  } else {
    for (Component* component : components) {
      if (!roles.Of(*component).source || !component->Enabled()) continue;
      // The larger wish wins on each side: (120, -1) and (80, 40) give (120, 40). LayoutSource is
      // not derived from Component, so the cast has to be dynamic.
      size = glm::max(size, dynamic_cast<const LayoutSource*>(component)->PreferredSize());
    }
  }
  glm::vec2 current = object.Rect().LocalRect().size;
  if (size.x < 0) size.x = current.x;
  if (size.y < 0) size.y = current.y;
  if (element != nullptr && element->Enabled()) {
    if (element->preferredWidth >= 0) size.x = element->preferredWidth;
    if (element->preferredHeight >= 0) size.y = element->preferredHeight;
  }
  return size;
}

bool IgnoresLayout(const GameObject& object) {
  LayoutRoles& roles = UiSystem::Of(object.GetRuntime()).Layouts().Roles();
  for (Component* component : object.Components()) {
    if (!roles.Of(*component).element) continue;
    const auto* element = static_cast<const LayoutElement*>(component);
    return element->Enabled() && element->ignoreLayout;
  }
  return false;
}

Signature& Signature::Add(std::uint64_t value) {
  for (int i = 0; i < 8; ++i) {
    // FNV-1a, one byte at a time from the lowest, so the order in which values are added matters.
    hash_ ^= (value >> (i * 8)) & 0xff;
    hash_ *= 1099511628211ull;
  }
  return *this;
}

// Hashes the bits rather than the number, so 0 and -0 give different signatures.
Signature& Signature::Add(float value) { return Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value))); }

}  // namespace engine::ui
