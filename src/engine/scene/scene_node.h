#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/field_source.h"

namespace engine {

// One element of a scene or template file, as read and after templates are expanded: its tag, its
// attributes in order, its text, its child elements and the "file:line" it was written at. Plain
// data, so that a background thread can read and expand a scene without touching scene objects.
struct SceneNode final : FieldNode {
  std::string tag;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::string text;
  std::vector<SceneNode> children;
  std::string where;

  const std::string* Find(std::string_view name) const;
  void Set(std::string_view name, std::string value);

  std::optional<std::string_view> Attribute(std::string_view name) const override;
  std::vector<const FieldNode*> Children() const override;
  std::string_view Tag() const override { return tag; }
  std::string_view Text() const override { return text; }
  std::string Where() const override { return where; }
};

// "where: what", the one form every scene error takes.
std::string SceneError(std::string_view where, std::string_view what);

}  // namespace engine
