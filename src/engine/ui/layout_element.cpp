#include "engine/ui/layout_element.h"

#include <bit>
#include <cstring>

#include "engine/ui/layout_group.h"

namespace engine::ui {

glm::vec2 PreferredSizeOf(const GameObject& object) {
  glm::vec2 size{-1, -1};
  if (auto* group = object.GetComponent<LayoutGroup>(); group != nullptr && group->Enabled()) {
    size = group->PreferredSize();
  } else {
    for (Component* component : object.Components()) {
      auto* source = dynamic_cast<LayoutSource*>(component);
      if (source != nullptr && component->Enabled()) size = glm::max(size, source->PreferredSize());
    }
  }
  glm::vec2 current = object.Rect().LocalRect().size;
  if (size.x < 0) size.x = current.x;
  if (size.y < 0) size.y = current.y;
  if (auto* element = object.GetComponent<LayoutElement>(); element != nullptr && element->Enabled()) {
    if (element->preferredWidth >= 0) size.x = element->preferredWidth;
    if (element->preferredHeight >= 0) size.y = element->preferredHeight;
  }
  return size;
}

bool IgnoresLayout(const GameObject& object) {
  auto* element = object.GetComponent<LayoutElement>();
  return element != nullptr && element->Enabled() && element->ignoreLayout;
}

Signature& Signature::Add(std::uint64_t value) {
  for (int i = 0; i < 8; ++i) {
    hash_ ^= (value >> (i * 8)) & 0xff;
    hash_ *= 1099511628211ull;
  }
  return *this;
}

Signature& Signature::Add(float value) { return Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value))); }

}  // namespace engine::ui
