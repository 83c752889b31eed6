#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/scene_node.h"

namespace engine {

// The named colours every screen shares, written "@name" in a scene's attributes. Read from
// <palette><color name="ink" value="#3A2620"/>...</palette>.
class Palette {
 public:
  static std::optional<Palette> Read(const SceneNode& root, std::string& error);

  std::optional<std::string> Find(std::string_view name) const;
  // The value with a palette name ("@ink") replaced by its colour; other values as they are.
  std::optional<std::string> Resolve(const std::string& value, std::string_view where, std::string& error) const;

 private:
  std::map<std::string, std::string, std::less<>> colors_;
};

}  // namespace engine
