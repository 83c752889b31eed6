#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace CorbelEngine {

// The clones of one template: idle ones wait inactive on a stack, the last pushed handed out first.
// Clones destroyed from outside are skipped and forgotten, and the container is made again when a
// scene change took it.
class ObjectPooler {
 public:
  using InitAction = std::function<void(engine::GameObject&)>;

  ObjectPooler(std::string name, engine::GameObject& original, int initialCapacity);

  // An active clone; the action sees it while it is still inactive.
  engine::GameObject& Pop(const InitAction& initAction = {});
  // Takes the object back inactive; nothing checks where it came from.
  void Push(engine::GameObject* target);
  // Destroys every clone, idle or handed out.
  void Clear();
  // Every clone this pool made, idle again, the last made on top.
  void Reset();

  engine::GameObject* Prefab() const { return prefab.Get(); }
  void SetPrefab(engine::GameObject& original) { prefab = &original; }
  engine::GameObject* Container() const { return parent.Get(); }
  std::size_t IdleCount() const { return availableGameObjects.size(); }

 protected:
  static void SetActive(engine::GameObject* target, bool value) {
    if (target != nullptr) target->SetActive(value);
  }

 private:
  engine::GameObject& CreateOne();
  engine::GameObject& EnsureContainer();

  std::string name_;
  engine::Handle<engine::GameObject> prefab;
  engine::Handle<engine::GameObject> parent;
  std::vector<engine::Handle<engine::GameObject>> availableGameObjects;  // the top is the back
  std::vector<engine::Handle<engine::GameObject>> allGameObjects;
};

}  // namespace CorbelEngine
