/*
 * Finds a component by type name, depth first, with an object's own component before those of its
 * children. An inactive object ends the search of its whole subtree. Scenes and roots are tried in
 * the order the runtime gives them; the first match wins, and null means none.
 */
#include "match/ui/component_search.h"

#include "engine/core/runtime.h"

namespace Kestrune::Tumbleyard::UI {

engine::Component* FindInActiveTree(const engine::GameObject& root, std::string_view typeName) {
  if (!root.ActiveInHierarchy()) return nullptr;
  if (engine::Component* own = root.GetComponent(typeName)) return own;
  for (std::size_t i = 0; i < root.ChildCount(); ++i) {
    if (engine::Component* inner = FindInActiveTree(root.Child(i), typeName)) return inner;
  }
  return nullptr;
}

engine::Component* FindInLoadedScenes(engine::Runtime& runtime, std::string_view typeName) {
  for (engine::Scene* scene : runtime.LoadedScenes()) {
    for (engine::GameObject* root : scene->Roots()) {
      if (engine::Component* found = FindInActiveTree(*root, typeName)) return found;
    }
  }
  return nullptr;
}

}  // namespace Kestrune::Tumbleyard::UI
