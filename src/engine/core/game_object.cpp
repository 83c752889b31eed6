/*
 * Keeps the scene tree and wakes or stops components as objects are shown, hidden and moved. A
 * parent, or the scene for a root, owns its objects, and moving one hands over the owning pointer.
 * Each object caches whether it and all its ancestors are active; UpdateActiveInHierarchy passes a
 * change down the tree and tells the runtime about the components. Awake can change the very
 * object being worked on, so flags and list sizes are read again after it.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace engine {

GameObject::GameObject(Runtime& runtime, std::string name) : Object(runtime), name_(std::move(name)), rect_(*this) {}

GameObject::~GameObject() = default;

// A change to an object that is not shown changes nothing on screen: a spinner that turns while hidden
// must not have a still screen drawn again in every frame. Showing or hiding marks a change of its own.
void GameObject::Touch() {
  ++version_;
  MarkSubtreeChanged();
  if (activeInHierarchy_) GetRuntime().MarkVisualChange();
}

// Climbs to the root, so a change two levels below it raises three counters, and an ancestor's
// counter tells of changes anywhere beneath it.
void GameObject::MarkSubtreeChanged() {
  for (GameObject* at = this; at != nullptr; at = at->parent_) ++at->subtreeVersion_;
}

std::vector<GameObject*> GameObject::Children() const {
  std::vector<GameObject*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

std::vector<Component*> GameObject::Components() const {
  std::vector<Component*> components;
  for (const auto& component : components_) {
    if (!component->destroyed_) components.push_back(component.get());
  }
  return components;
}

Component* GameObject::GetComponent(std::string_view typeName) const {
  for (const auto& component : components_) {
    if (!component->destroyed_ && component->Type().IsA(typeName)) return component.get();
  }
  return nullptr;
}

Component& GameObject::AddComponent(const TypeInfo& type) {
  auto component = type.create();
  Component& result = *component;
  AttachComponent(std::move(component), type);
  return result;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component, const TypeInfo& type) {
  // Until here the component has no owner, type or runtime, so its constructor cannot use them;
  // they must be set before Awake runs.
  component->runtime_ = runtime_;
  component->owner_ = this;
  component->type_ = &type;
  Component& added = *component;
  components_.push_back(std::move(component));
  MarkSubtreeChanged();
  // On a hidden object Awake waits until ActivateComponents runs.
  if (!activeInHierarchy_) return;
  added.awoken_ = true;
  added.Awake();
  // Awake may have disabled or destroyed the component or hidden the object, so all three are
  // checked afterwards.
  if (added.enabled_ && !added.destroyed_ && activeInHierarchy_) GetRuntime().ComponentBecameLive(added);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  activeSelf_ = active;
  // A root has no parent to ask and counts as shown as long as it belongs to a scene.
  bool parentActive = parent_ != nullptr ? parent_->activeInHierarchy_ : scene_ != nullptr;
  UpdateActiveInHierarchy(parentActive);
  Touch();
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
  bool now = parentActive && activeSelf_ && !destroyed_;
  // Descendants depend on what lies above only through this value, so if it stays the same the
  // walk can end here. Switching off a child of a hidden parent stops at this line.
  if (now == activeInHierarchy_) return;
  // Set before the components are told, so that ActiveAndEnabled already gives the new answer
  // inside their callbacks.
  activeInHierarchy_ = now;
  GetRuntime().MarkVisualChange();
  if (now) {
    ActivateComponents();
  } else {
    DeactivateComponents();
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    // Passes the current flag, not the earlier result, because a component may have switched this
    // object again in the meantime.
    if (i < children_.size()) children_[i]->UpdateActiveInHierarchy(activeInHierarchy_);
  }
}

void GameObject::ActivateComponents() {
  // Indexes, not iterators: an Awake may add components.
  for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
    Component& component = *components_[i];
    if (component.destroyed_) continue;
    if (!component.awoken_) {
      // Marked before the call, so that hiding and showing the object from within Awake does not
      // run it a second time.
      component.awoken_ = true;
      component.Awake();
    }
    if (component.enabled_ && !component.destroyed_ && activeInHierarchy_) GetRuntime().ComponentBecameLive(component);
  }
}

void GameObject::DeactivateComponents() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (component.live_) GetRuntime().ComponentLeftLive(component);
    // Done for components that were not live as well, since a disabled one may have started
    // routines.
    component.StopAllRoutines();
  }
}

// Hands ownership to the caller, who must place the object again, because dropping the pointer
// destroys it. An object without a parent must be in a scene, whose root list is searched instead.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
  auto& siblings = parent_ != nullptr ? parent_->children_ : scene_->roots_;
  auto found = std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; });
  // The pointer is moved out first, so erasing the slot removes an empty pointer and not the
  // object.
  std::unique_ptr<GameObject> self = std::move(*found);
  siblings.erase(found);
  if (parent_ != nullptr) parent_->Touch();
  parent_ = nullptr;
  return self;
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
  child->parent_ = this;
  // The whole subtree takes on the scene of its new parent.
  child->SetSceneRecursive(scene_);
  children_.push_back(std::move(child));
  Touch();
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
  // IsDescendantOf counts the object itself, so this also refuses making an object its own parent.
  // A parent from within its own subtree would form a loop cut off from the scene.
  if (parent == parent_ || destroyed_ || (parent != nullptr && parent->IsDescendantOf(*this))) return;
  // Position and scene are noted before the object leaves its old place.
  glm::vec2 world = rect_.Position();
  Scene* scene = scene_;
  std::unique_ptr<GameObject> self = DetachFromParent();
  if (parent != nullptr) {
    parent->AdoptChild(std::move(self));
  } else {
    SetSceneRecursive(scene);
    scene->roots_.push_back(std::move(self));
  }
  rect_.Invalidate();
  if (keepWorldPosition) rect_.SetPosition(world);
  // Comes after the move, when the new parent decides. Between two shown parents nothing changes,
  // so components are neither disabled nor enabled again.
  UpdateActiveInHierarchy(parent_ != nullptr ? parent_->activeInHierarchy_ : scene_ != nullptr);
  Touch();
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
  for (const GameObject* object = this; object != nullptr; object = object->parent_) {
    if (object == &ancestor) return true;
  }
  return false;
}

int GameObject::SiblingIndex() const {
  const auto& siblings = parent_ != nullptr ? parent_->children_ : scene_->roots_;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& siblings = parent_ != nullptr ? parent_->children_ : scene_->roots_;
  int current = SiblingIndex();
  int last = static_cast<int>(siblings.size()) - 1;
  // Any index is accepted: with four siblings, 9 becomes 3 and -1 becomes 0.
  int target = std::clamp(index, 0, last);
  if (current < 0 || current == target) return;
  auto self = std::move(siblings[static_cast<std::size_t>(current)]);
  siblings.erase(siblings.begin() + current);
  // The target counts positions after the removal. Moving A to 2 in A B C D leaves B C D, and
  // inserting there gives B C A D.
  siblings.insert(siblings.begin() + target, std::move(self));
  Touch();
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// Takes one direct child per part of the path: "a/b" finds the first child named a, then b among
// its children. Hidden objects are found too, a missing part gives null, and an empty path gives
// this object.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty() && current != nullptr) {
    auto slash = path.find('/');
    auto name = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& child : current->children_) {
      if (!child->destroyed_ && child->name_ == name) {
        next = child.get();
        break;
      }
    }
    current = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(current);
}

bool GameObject::SendMessage(std::string_view handler, const HandlerArgument& argument) {
  bool handled = false;
  // Components returns a list of its own, so a handler can add components without disturbing this
  // loop. Each enabled component with a matching handler is called, not just the first.
  for (Component* component : Components()) {
    if (!component->Enabled()) continue;
    if (const HandlerInfo* info = component->Type().FindHandler(handler)) {
      info->invoke(*component, argument);
      handled = true;
    }
  }
  return handled;
}

}  // namespace engine
