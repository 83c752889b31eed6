/*
 * Lists a scene's roots as borrowed pointers; the scene still owns them.
 */
#include "engine/core/scene.h"

namespace engine {

std::vector<GameObject*> Scene::Roots() const {
  std::vector<GameObject*> roots;
  roots.reserve(roots_.size());
  for (const auto& root : roots_) roots.push_back(root.get());
  return roots;
}

}  // namespace engine
