/*
 * Looks up and changes a node's attributes by linear search, and joins place and reason into the
 * text of a scene error.
 */
#include "engine/scene/scene_node.h"

namespace engine {

// The pointer leads into the attributes, so don't keep it across a Set.
const std::string* SceneNode::Find(std::string_view name) const {
  for (const auto& [key, value] : attributes) {
    if (key == name) return &value;
  }
  return nullptr;
}

// Overwriting in place keeps the attribute's position and avoids a second entry, which Find would
// never reach.
void SceneNode::Set(std::string_view name, std::string value) {
  for (auto& [key, existing] : attributes) {
    if (key == name) {
      existing = std::move(value);
      return;
    }
  }
  attributes.emplace_back(std::string(name), std::move(value));
}

std::optional<std::string_view> SceneNode::Attribute(std::string_view name) const {
  const std::string* value = Find(name);
  if (value == nullptr) return std::nullopt;
  return std::string_view(*value);
}

// These point into children, so changing that list can leave them dangling.
std::vector<const FieldNode*> SceneNode::Children() const {
  std::vector<const FieldNode*> nodes;
  nodes.reserve(children.size());
  for (const auto& child : children) nodes.push_back(&child);
  return nodes;
}

std::string SceneError(std::string_view where, std::string_view what) {
  return std::string(where) + ": " + std::string(what);
}

}  // namespace engine
