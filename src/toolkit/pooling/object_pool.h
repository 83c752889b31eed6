/*
 * Pools plain objects by forwarding static calls to one Pool per runtime and per T. Add fills the
 * idle stack, Get takes from its top and Release puts back on it. With the cap on, objects handed
 * out also sit in a list from oldest to newest, so that a full pool can reuse the oldest. Without
 * the cap, weak references can watch for objects that were dropped instead of released.
 */
#pragma once

#include <algorithm>
#include <list>
#include <memory>
#include <span>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/assets/console.h"
#include "engine/core/routine.h"
#include "toolkit/pooling/object_pool_general.h"
#include "toolkit/text/composite_format.h"

namespace PlinthPooler {

// A pool of plain objects of one type, per device. Objects are shared: one the caller drops without
// giving it back is what the leak check reports.
template <class T>
class ObjectPool {
 public:
  using Pointer = std::shared_ptr<T>;

  static Pointer Get() { return State().Get(); }
  static void Release(const Pointer& obj) { State().Release(obj); }
  static void ReleaseRange(std::span<const Pointer> objects) {
    for (const Pointer& obj : objects) {
      Release(obj);
    }
  }
  // Counts idle objects only. With 4 idle, a request for 10 adds 6, and a request for 3 gives -1,
  // which Add treats as nothing to do.
  static void PopulatePool(int amount) { AddToPool(amount - AmountInPool()); }
  static engine::Routine PopulatePoolCo(int amount);
  static void AddToPool(int amount) { State().Add(amount); }
  static void IncrementPool() { AddToPool(1); }
  static void Clear() { State().Clear(); }
  static void CheckForLeaks() { State().CheckForLeaks(); }
  static int AmountInPool() { return static_cast<int>(State().pooled.size()); }

  // The knobs, per device: a cap and a map from object to live node for quick release.
  static bool& useCap() { return State().useCap; }
  static int& capAmount() { return State().capAmount; }
  static bool& useDictionaryCache() { return State().useDictionaryCache; }

 private:
  struct Pool {
    // The handler captures this, so the Pool must stay at its address. The subscription is the
    // last member and is therefore destroyed before the lists the handler reads.
    Pool() : leakCheck(ObjectPoolGeneral::Current().onCheckForLeaks.Subscribe([this] { CheckForLeaks(); })) {}

    Pointer Get();
    void Release(const Pointer& obj);
    void Add(int amount);
    void Clear() {
      pooled.clear();
      nodePool.clear();
      liveCache.clear();
      // The watched references go as well, or the next leak check would report the idle objects
      // dropped just above.
      refs.clear();
    }
    void CheckForLeaks();

    bool useCap = false;
    int capAmount = 0;
    bool useDictionaryCache = false;
    int numOfActiveObjs = 0;
    std::vector<Pointer> pooled;
    std::list<Pointer> liveObjs;  // oldest first
    std::list<Pointer> nodePool;  // spare nodes, spliced into liveObjs
    // Holds list iterators, which stay valid while nodes are spliced, so an entry survives the
    // move to the end when its object is reused.
    std::unordered_map<T*, typename std::list<Pointer>::iterator> liveCache;
    std::vector<std::weak_ptr<T>> refs;
    engine::Subscription leakCheck;
  };

  static Pool& State() { return engine::Runtime::Current().Local<Pool>(); }
  template <class F>
  static void Tell(T& obj, F step) {
    // Decided at compile time, so a T that does not implement IPoolable can still be pooled and is
    // simply not told.
    if constexpr (std::is_base_of_v<IPoolable, T>) {
      (static_cast<IPoolable&>(obj).*step)();
    }
  }
};

template <class T>
typename ObjectPool<T>::Pointer ObjectPool<T>::Pool::Get() {
  CheckForLeaks();
  if (pooled.empty()) {
    // With a cap of 3 and 3 objects out, the oldest is handed out again and the active count stays
    // 3. With a cap of 0 nothing is ever live, and the result is null.
    if (useCap && numOfActiveObjs >= capAmount) {
      if (liveObjs.empty()) {
        return nullptr;
      }
      // Moves the node without copying it: [A, B, C] becomes [B, C, A], so the next reuse takes B.
      liveObjs.splice(liveObjs.end(), liveObjs, liveObjs.begin());
      Tell(*liveObjs.back(), &IPoolable::OnPoolReuse);
      return liveObjs.back();
    }
    Add(1);
    if (pooled.empty()) {
      return nullptr;
    }
  }
  Pointer obj = pooled.back();
  pooled.pop_back();
  if (useCap) {
    // Add makes spare nodes only while the cap is on, so they can run out if it was switched on
    // later.
    if (nodePool.empty()) {
      nodePool.emplace_back();
    }
    liveObjs.splice(liveObjs.end(), nodePool, nodePool.begin());
    liveObjs.back() = obj;
    if (useDictionaryCache) {
      liveCache[obj.get()] = std::prev(liveObjs.end());
    }
  }
  ++numOfActiveObjs;
  Tell(*obj, &IPoolable::OnPoolGet);
  return obj;
}

template <class T>
void ObjectPool<T>::Pool::Release(const Pointer& obj) {
  if (!obj) {
    return;
  }
  CheckForLeaks();
  if (useCap) {
    auto node = liveObjs.end();
    if (useDictionaryCache) {
      if (auto cached = liveCache.find(obj.get()); cached != liveCache.end()) {
        node = cached->second;
        liveCache.erase(cached);
      }
    } else {
      node = std::find(liveObjs.begin(), liveObjs.end(), obj);
    }
    // No node is found for an object handed out while the cap was off; it still goes back to the
    // idle stack below.
    if (node != liveObjs.end()) {
      // Empties the node before it becomes a spare, which would otherwise keep a reference to the
      // object.
      node->reset();
      nodePool.splice(nodePool.end(), liveObjs, node);
    }
  }
  pooled.push_back(obj);
  --numOfActiveObjs;
  Tell(*obj, &IPoolable::OnPoolRelease);
}

template <class T>
void ObjectPool<T>::Pool::Add(int amount) {
  CheckForLeaks();
  for (int i = 0; i < amount; ++i) {
    // Idle and active objects both count: with a cap of 5, 2 idle and 2 active, one more is made
    // and the next round stops.
    if (useCap && static_cast<int>(pooled.size()) + numOfActiveObjs >= capAmount) {
      break;
    }
    pooled.push_back(std::make_shared<T>());
    Tell(*pooled.back(), &IPoolable::OnPoolCreate);
    if (useCap) {
      nodePool.emplace_back();
    } else if (ObjectPoolGeneral::Current().detectLeaks) {
      // A weak reference, so that watching an object does not keep it alive.
      refs.push_back(pooled.back());
    }
  }
}

template <class T>
void ObjectPool<T>::Pool::CheckForLeaks() {
  // Idle objects are held by the pool and cannot expire here. An expired entry is erased as it is
  // reported, so each loss is logged once.
  std::erase_if(refs, [](const std::weak_ptr<T>& ref) {
    if (!ref.expired()) {
      return false;
    }
    engine::Runtime::Current().Local<engine::Console>().LogError(
        toolkit::Format("Object {0} was GC'd and not released back to ObjectPool!", typeid(T).name()));
    return true;
  });
}

template <class T>
engine::Routine ObjectPool<T>::PopulatePoolCo(int amount) {
  // The shortfall is taken once: a request for 5 with 2 idle runs 3 steps, one a frame, even if
  // the cap stops Add earlier.
  const int toAdd = amount - AmountInPool();
  for (int added = 0; added < toAdd; ++added) {
    AddToPool(1);
    co_await engine::NextFrame();
  }
}

}  // namespace PlinthPooler
