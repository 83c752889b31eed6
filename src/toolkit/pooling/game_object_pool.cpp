#include "toolkit/pooling/game_object_pool.h"

#include "engine/assets/console.h"
#include "engine/core/engine.h"
#include "toolkit/pooling/poolable_game_object.h"
#include "toolkit/text/composite_format.h"

namespace PlinthPooler {
namespace {

struct PoolSettings {
  bool verboseLogging = false;
};

PoolableGameObject* PoolOf(engine::GameObject& obj, std::string_view operation) {
  auto* pool = obj.GetComponent<PoolableGameObject>();
  if (pool == nullptr) {
    obj.GetRuntime().Local<engine::Console>().LogError(
        toolkit::Format(GameObjectPool::REQUIRES_COMP, obj.Name(), operation));
  }
  return pool;
}

engine::Routine AddOneEachFrame(engine::Handle<PoolableGameObject> pool, int toAdd) {
  for (int added = 0; added < toAdd && pool; ++added) {
    pool->AddToPool(1);
    co_await engine::NextFrame();
  }
}

}  // namespace

bool GameObjectPool::VerboseLogging() { return engine::Runtime::Current().Local<PoolSettings>().verboseLogging; }

void GameObjectPool::SetVerboseLogging(bool verbose) {
  engine::Runtime::Current().Local<PoolSettings>().verboseLogging = verbose;
}

engine::GameObject* GameObjectPool::Get(engine::GameObject& obj) {
  PoolableGameObject* pool = PoolOf(obj, "Get");
  PoolableGameObject* clone = pool != nullptr ? pool->Get() : nullptr;
  return clone != nullptr ? &clone->Owner() : nullptr;
}

void GameObjectPool::Release(engine::GameObject& obj) {
  if (PoolableGameObject* pool = PoolOf(obj, "Release")) {
    pool->Release();
  }
}

void GameObjectPool::PopulatePool(engine::GameObject& obj, int amount) {
  if (PoolableGameObject* pool = PoolOf(obj, "PopulatePool")) {
    pool->PopulatePool(amount);
  }
}

engine::Routine GameObjectPool::PopulatePoolCo(engine::GameObject& obj, int amount) {
  PoolableGameObject* pool = PoolOf(obj, "PopulatePool");
  const int toAdd = pool != nullptr ? amount - pool->AmountInPool() : 0;
  return AddOneEachFrame(pool, toAdd);
}

void GameObjectPool::AddToPool(engine::GameObject& obj, int amount) {
  if (PoolableGameObject* pool = PoolOf(obj, "AddToPool")) {
    pool->AddToPool(amount);
  }
}

void GameObjectPool::IncrementPool(engine::GameObject& obj) {
  if (PoolableGameObject* pool = PoolOf(obj, "IncrementPool")) {
    pool->IncrementPool();
  }
}

}  // namespace PlinthPooler
