/*
 * Forwards pool operations to the PoolableGameObject found on the object passed in, and holds no
 * clones itself. When the lookup fails it logs an error, and the operation then does nothing or
 * returns null. Population can also run as a routine that spreads the work over frames.
 */
#include "toolkit/pooling/game_object_pool.h"

#include "engine/assets/console.h"
#include "engine/core/engine.h"
#include "toolkit/pooling/poolable_game_object.h"
#include "toolkit/text/composite_format.h"

namespace PlinthPooler {
namespace {

// Kept per runtime through Local, so the setting of one device does not affect another.
struct PoolSettings {
  bool verboseLogging = false;
};

// The operation name only fills the message: for an object named Row and Get it ends in "Row
// requires a PoolableGameObject component for Get()".
PoolableGameObject* PoolOf(engine::GameObject& obj, std::string_view operation) {
  auto* pool = obj.GetComponent<PoolableGameObject>();
  if (pool == nullptr) {
    obj.GetRuntime().Local<engine::Console>().LogError(
        toolkit::Format(GameObjectPool::REQUIRES_COMP, obj.Name(), operation));
  }
  return pool;
}

// The pool is looked up and its shortfall counted when the routine starts, not when it is made.
engine::Routine PopulateOneEachFrame(engine::Handle<engine::GameObject> obj, int amount) {
  PoolableGameObject* found = obj ? PoolOf(*obj, "PopulatePool") : nullptr;
  if (found == nullptr) {
    co_await engine::NextFrame();
    co_return;
  }
  const engine::Handle<PoolableGameObject> pool(found);
  // Measured once: a request for 10 with 4 idle runs 6 steps, and clones taken out meanwhile are
  // not made up for.
  const int toAdd = amount - found->AmountInPool();
  // The handle is tested again after each frame, since the pool may be destroyed while the routine
  // waits.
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
  // Null is a possible result even with a pool present: a capped pool may have no live clone to
  // hand out again.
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
  return PopulateOneEachFrame(&obj, amount);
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
