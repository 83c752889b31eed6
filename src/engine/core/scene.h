#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

// A loaded scene: the root objects it owns, in sibling order.
class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  std::size_t RootCount() const { return roots_.size(); }
  GameObject& Root(std::size_t index) const { return *roots_[index]; }
  std::vector<GameObject*> Roots() const;

 private:
  friend class GameObject;
  friend class Runtime;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
