#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/field_source.h"
#include "engine/core/handle.h"
#include "engine/scene/scene_node.h"

namespace engine {

class Component;
class GameObject;
class Runtime;
struct TypeInfo;

using SceneIds = std::unordered_map<std::string, Handle<GameObject>>;

// Makes scene objects from an expanded tree, on the main thread. Every object and component exists
// before any field is read, so a reference may point forward; nothing wakes before every field is
// set. On an error, everything made so far is destroyed again before anything woke.
class SceneBuilder final : public ParseContext {
 public:
  SceneBuilder(Runtime& runtime, Resources& resources) : runtime_(runtime), resources_(resources) {}

  // The objects among `container`'s children, under the parent or at the active scene's roots.
  bool Build(const SceneNode& container, GameObject* parent, std::string& error);
  const std::vector<GameObject*>& Roots() const { return roots_; }
  // Every object that was given an id.
  SceneIds TakeIds() { return std::move(ids_); }

  GameObject* FindObject(std::string_view id) const override;
  Resources& Assets() const override { return resources_; }

 private:
  struct Pending {
    const SceneNode* node;
    Component* component;
  };
  bool CreateObject(const SceneNode& node, GameObject* parent, bool top);
  bool ApplyObjectAttributes(const SceneNode& node, GameObject& object, bool top);
  bool AddComponent(const SceneNode& node, GameObject& object);
  bool SetFields(const Pending& pending);
  bool SetField(const TypeInfo& type, Component& component, const SceneNode& node, std::string_view field,
                const FieldInput& input);
  bool Fail(std::string_view where, std::string_view what);
  void Undo();

  Runtime& runtime_;
  Resources& resources_;
  std::vector<GameObject*> roots_;
  std::vector<std::pair<GameObject*, bool>> activeFlags_;  // roots only; the rest wait beneath them
  std::vector<Pending> pending_;
  SceneIds ids_;
  std::string error_;
};

}  // namespace engine
