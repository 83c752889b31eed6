/*
 * Copies a subtree in two passes: CopyStructure builds the objects and blank components and
 * records each original beside its counterpart, then CloneTree copies the declared fields through
 * that record. The fields wait because a reference may point at a part of the tree that the first
 * pass reaches later.
 */
#include "engine/core/clone.h"

#include <unordered_map>
#include <vector>

#include "engine/core/runtime.h"

namespace engine {

namespace {

class TreeMap final : public CloneMap {
 public:
  // An object outside the tree has no entry and comes back unchanged, so copy and original share
  // it.
  Object* Remap(Object* original) const override {
    auto found = copies.find(original);
    return found == copies.end() ? original : found->second;
  }
  std::unordered_map<Object*, Object*> copies;
  std::vector<std::pair<const Component*, Component*>> components;
};

void CopyRect(const RectTransform& from, RectTransform& to) {
  to.SetAnchors(from.AnchorMin(), from.AnchorMax());
  to.SetPivot(from.Pivot());
  to.SetAnchoredPosition(from.AnchoredPosition());
  to.SetSizeDelta(from.SizeDelta());
  to.SetLocalScale(from.LocalScale());
  to.SetRotation(from.Rotation());
}

void CopyStructure(Runtime& runtime, const GameObject& original, GameObject& copy, TreeMap& map) {
  map.copies[const_cast<GameObject*>(&original)] = &copy;
  CopyRect(original.Rect(), copy.Rect());
  for (Component* component : original.Components()) {
    // The root of the copy is switched off by now, so attaching does not run Awake yet.
    Component& made = copy.AddComponent(component->Type());
    made.SetEnabled(component->Enabled());
    map.copies[component] = &made;
    map.components.emplace_back(component, &made);
  }
  for (std::size_t i = 0; i < original.ChildCount(); ++i) {
    const GameObject& child = original.Child(i);
    GameObject& childCopy = runtime.CreateObject(child.Name(), &copy);
    childCopy.SetActive(child.ActiveSelf());
    CopyStructure(runtime, child, childCopy, map);
  }
}

}  // namespace

GameObject& CloneTree(Runtime& runtime, const GameObject& original, GameObject* parent) {
  GameObject& copy = runtime.CreateObject(original.Name(), parent);
  copy.SetActive(false);  // nothing wakes before every field is in place
  TreeMap map;
  CopyStructure(runtime, original, copy, map);
  for (auto [from, to] : map.components) {
    for (const auto& field : from->Type().fields) field.copy(from, to, map);
  }
  // Under an active parent this wakes the finished copy; if the original was switched off, it
  // returns at once and the copy stays asleep.
  copy.SetActive(original.ActiveSelf());
  return copy;
}

}  // namespace engine
