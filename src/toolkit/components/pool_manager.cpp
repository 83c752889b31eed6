/*
 * Hands out clones and takes them back through a map from template name to pool, so two templates
 * with the same name share one pool. The name is the only link between a clone and its pool: Pop
 * looks up the template's name, and Push cuts the clone's name back to it. Both make the pool when
 * the map has none.
 */
#include "toolkit/components/pool_manager.h"

#include "toolkit/corbel.h"

namespace CorbelEngine::ResourceManagement {

namespace {

// Adds up the rotations of the object and its parents: 30 under a parent at 15 gives 45, and null
// gives 0.
float WorldAngle(const engine::GameObject* object) {
  float angle = 0;
  for (; object != nullptr; object = object->Parent()) angle += object->Rect().Rotation();
  return angle;
}

}  // namespace

// Only the last underscore counts, so "Red_Coin_[3]" gives "Red_Coin". A name without the closing
// bracket, or without an underscore, comes back whole.
std::string PoolNameOf(std::string_view objectName) {
  const std::size_t underscore = objectName.rfind('_');
  if (!objectName.empty() && objectName.back() == ']' && underscore != std::string_view::npos) {
    return std::string(objectName.substr(0, underscore));
  }
  return std::string(objectName);
}

void PoolManager::Awake() {
  clearOnSceneChanged_ = Corbel::onSceneChanged().Subscribe([] { ClearAllPools(); });
}

engine::GameObject& PoolManager::Pop(engine::GameObject& prefab, const ObjectPooler::InitAction& onInit) {
  PoolManager& manager = Instance();
  const std::string& name = prefab.Name();
  auto found = manager.poolers.find(name);
  if (found == manager.poolers.end()) {
    manager.CreatePool(name, std::make_unique<ObjectPooler>(name, prefab, kPoolCapacity));
  } else {
    manager.currentPool = found->second.get();
    // The pool keeps its first template while it lives; one that went with its scene is replaced.
    if (manager.currentPool->Prefab() == nullptr) manager.currentPool->SetPrefab(prefab);
  }
  return manager.currentPool->Pop(onInit);
}

engine::GameObject& PoolManager::Pop(engine::GameObject& prefab, glm::vec2 position, const engine::Quaternion& rotation,
                                     Space space) {
  const float angle = engine::rotation::ScreenAngle(rotation);
  // Placing the clone in the init action means it is already in position when it turns active.
  return Pop(prefab, [position, angle, space](engine::GameObject& clone) {
    if (space == Space::Self) {
      clone.Rect().SetAnchoredPosition(position);
      clone.Rect().SetRotation(angle);
    } else {
      clone.Rect().SetPosition(position);
      // The rotation set here is relative to the parent, so the parents' sum is taken off: a
      // wanted 90 under parents adding up to 30 is set as 60.
      clone.Rect().SetRotation(angle - WorldAngle(clone.Parent()));
    }
  });
}

void PoolManager::Push(engine::GameObject* target) {
  if (target == nullptr) return;
  Instance().Push(PoolNameOf(target->Name()), *target);
}

void PoolManager::Push(const std::string& tag, engine::GameObject& target) {
  auto found = poolers.find(tag);
  if (found == poolers.end()) {
    CreatePool(tag, std::make_unique<ObjectPooler>(tag, target, kPoolCapacity));
    // The iterator from before the insertion still says "not found", so the map is searched again.
    found = poolers.find(tag);
  }
  found->second->Push(&target);
}

void PoolManager::CreatePool(std::string tag, std::unique_ptr<ObjectPooler> pool) {
  // Must come before the move, which leaves the pointer empty; the pool itself keeps its address
  // inside the map.
  currentPool = pool.get();
  poolers.emplace(std::move(tag), std::move(pool));
}

// Logs an error for an unknown name, where FindPool just returns null.
ObjectPooler* PoolManager::GetPool(std::string_view tag) {
  auto found = poolers.find(tag);
  if (found != poolers.end()) return found->second.get();
  Utils::Debugger::LogError("There is no pool for the GameObject {0} ", Owner(), std::string(tag));
  return nullptr;
}

ObjectPooler* PoolManager::FindPool(std::string_view tag) {
  auto& pools = Instance().poolers;
  auto found = pools.find(tag);
  return found == pools.end() ? nullptr : found->second.get();
}

void PoolManager::ResetPoolWithTag(std::string_view tag) {
  if (ObjectPooler* pool = Instance().GetPool(tag)) pool->Reset();
}

void PoolManager::ResetAllPools() {
  for (auto& [name, pool] : Instance().poolers) pool->Reset();
}

void PoolManager::ClearAllPools() {
  for (auto& [name, pool] : Instance().poolers) pool->Clear();
}

}  // namespace CorbelEngine::ResourceManagement
