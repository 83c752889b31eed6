#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/type_info.h"

namespace engine {

class Scene;

// A scene object: a name, a rectangle, an active flag, children in sibling order, and components.
// Scenes own their root objects, objects own their children and components; everything else holds
// handles. Create objects through the Runtime.
class GameObject final : public Object {
 public:
  GameObject(Runtime& runtime, std::string name);
  ~GameObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  RectTransform& Rect() { return rect_; }
  const RectTransform& Rect() const { return rect_; }
  Scene* GetScene() const { return scene_; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  GameObject* Parent() const { return parent_; }
  // Moves the object under another parent (or to its scene's roots), as the last sibling.
  void SetParent(GameObject* parent, bool keepWorldPosition = false);
  std::size_t ChildCount() const { return children_.size(); }
  GameObject& Child(std::size_t index) const { return *children_[index]; }
  std::vector<GameObject*> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // A descendant by a path of names separated by '/', e.g. "Panel/Title".
  GameObject* Find(std::string_view path) const;
  bool IsDescendantOf(const GameObject& ancestor) const;

  template <class T>
  T& AddComponent();
  Component& AddComponent(const TypeInfo& type);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  Component* GetComponent(std::string_view typeName) const;
  std::vector<Component*> Components() const;

  // Calls the handler of that name on every enabled component of this object that declares one.
  // True when one was found.
  bool SendMessage(std::string_view handler, const HandlerArgument& argument = {});

  // A counter that grows with every change to what the object shows; renderers compare it.
  std::uint64_t Version() const { return version_; }
  void Touch();
  // A counter that grows with every touch of the object or of anything below it, and with every
  // component added, enabled or disabled there: what is built from a whole subtree is kept while it
  // stays the same.
  std::uint64_t SubtreeVersion() const { return subtreeVersion_; }
  void MarkSubtreeChanged();

 private:
  friend class Runtime;
  friend class Scene;
  friend class RectTransform;
  void AttachComponent(std::unique_ptr<Component> component, const TypeInfo& type);
  void UpdateActiveInHierarchy(bool parentActive);
  void ActivateComponents();
  void DeactivateComponents();
  std::unique_ptr<GameObject> DetachFromParent();
  void AdoptChild(std::unique_ptr<GameObject> child);
  void SetSceneRecursive(Scene* scene);

  std::string name_;
  RectTransform rect_;
  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyed_ = false;
  std::uint64_t version_ = 0;
  std::uint64_t subtreeVersion_ = 0;
};

}  // namespace engine
