#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_node.h"

namespace engine {

// A reusable object tree of the kit: <template params="label color=@cream"> with one <object> (or
// <use>) as its body. "{label}" in the body's attributes stands for a parameter; a parameter given a
// default may be left out by a use. One <slot/> in the body marks where a use's children go.
struct SceneTemplate {
  struct Parameter {
    std::string name;
    std::optional<std::string> defaultValue;
  };
  std::string name;
  std::vector<Parameter> parameters;
  SceneNode body;

  static std::optional<SceneTemplate> Read(std::string name, const SceneNode& root, std::string& error);
  const Parameter* FindParameter(std::string_view parameter) const;
};

}  // namespace engine
