#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/engine.h"
#include "engine/math/rotation.h"
#include "toolkit/components/object_pooler.h"
#include "toolkit/singleton.h"

namespace CorbelEngine::ResourceManagement {

enum class Space { World, Self };

// One pool of clones per template name, made on first use with ten clones. A scene change through
// the hub empties every pool; the pools stay registered under their names.
class PoolManager : public DesignPatterns::Singleton<PoolManager> {
 public:
  static constexpr std::string_view kTypeName = "PoolManager";
  static constexpr std::string_view kFullTypeName = "CorbelEngine.ResourceManagement.PoolManager";
  static constexpr std::string_view kMenuPath = "CorbelEngine/Pool Manager";
  static void Describe(engine::TypeBuilder<PoolManager>& /*t*/) {}
  static constexpr int kPoolCapacity = 10;

  static engine::GameObject& Pop(engine::GameObject& prefab, const ObjectPooler::InitAction& onInit);
  // Placed relative to the pool's container (Self) or on the canvas (World).
  static engine::GameObject& Pop(engine::GameObject& prefab, glm::vec2 position, const engine::Quaternion& rotation,
                                 Space space = Space::World);
  static engine::GameObject& Pop(engine::GameObject& prefab) {
    return Pop(prefab, {0, 0}, engine::rotation::Identity(), Space::World);
  }
  [[deprecated("Use the version of the function which takes a prefab as first argument")]] static engine::GameObject*
  Pop(std::string_view /*tag*/) {
    return nullptr;
  }

  // Back to the pool its name tells ("Coin_[3]" to "Coin"); an unknown name makes a pool of it.
  static void Push(engine::GameObject* target);
  static void ResetPoolWithTag(std::string_view tag);
  static void ResetAllPools();
  static void ClearAllPools();

  static ObjectPooler* FindPool(std::string_view tag);

  void Awake() override;

 private:
  void CreatePool(std::string tag, std::unique_ptr<ObjectPooler> pool);
  ObjectPooler* GetPool(std::string_view tag);
  void Push(const std::string& tag, engine::GameObject& target);

  std::map<std::string, std::unique_ptr<ObjectPooler>, std::less<>> poolers;
  ObjectPooler* currentPool = nullptr;
  engine::Subscription clearOnSceneChanged_;
};

// The pool a clone's name belongs to: the part before the last underscore of a name that ends in "]".
std::string PoolNameOf(std::string_view objectName);

}  // namespace CorbelEngine::ResourceManagement
