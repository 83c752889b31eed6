/*
 * Keeps finished interpolations for reuse, in one pool per value type that is created when that
 * type is first asked for. Popping takes an idle object, or makes one if none is left, and resets
 * it to the new ends, duration and setter; pushing returns it to the idle stack. Pools sit behind
 * a common base so that one map can hold them all, keyed by type.
 */
#pragma once

#include <memory>
#include <stack>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "toolkit/interpolation/interpolation.h"

namespace CorbelEngine::Interpolations {

class IInterpolationPool {
 public:
  // The map destroys pools through this base, so the destructor must be virtual.
  virtual ~IInterpolationPool() = default;
  virtual void Clear() = 0;
};

// The idle interpolations of each value type, reused last in, first out, so that once a pool has
// reached the peak number running at once no new one is made.
class InterpolationManager {
 public:
  // The first request for a type makes five and hands one out, leaving four idle; a sixth held at
  // the same time is made singly.
  static constexpr int kInitialCapacity = 5;

  template <class T>
  class InterpolationPool final : public IInterpolationPool {
   public:
    explicit InterpolationPool(int initialCapacity) {
      for (int i = 0; i < initialCapacity; ++i) MakeOne();
    }
    std::shared_ptr<Interpolation<T>> Pop(T starts, T ends, float duration, typename Interpolation<T>::Setter setter) {
      if (availables.empty()) MakeOne();
      std::shared_ptr<Interpolation<T>> popped = std::move(availables.top());
      availables.pop();
      // Reset also advances the run number, so a routine left from the object's previous use stops
      // driving it.
      popped->Reset(std::move(starts), std::move(ends), duration, std::move(setter));
      return popped;
    }
    // Duplicates are not detected: each popped object must come back at most once, or two callers
    // would be handed the same one.
    void Push(std::shared_ptr<Interpolation<T>> interpolation) { availables.push(std::move(interpolation)); }
    // Objects still in use survive through their other owners and may be pushed back later,
    // without being listed in all again.
    void Clear() override {
      all.clear();
      availables = {};
    }
    std::size_t IdleCount() const { return availables.size(); }
    std::size_t CreatedCount() const { return all.size(); }

   private:
    void MakeOne() {
      auto made = std::make_shared<Interpolation<T>>(T{}, T{}, 0.0f, nullptr);
      all.push_back(made);
      availables.push(std::move(made));
    }
    std::stack<std::shared_ptr<Interpolation<T>>, std::vector<std::shared_ptr<Interpolation<T>>>> availables;
    // Shares ownership of each object made since the last Clear, so one that is popped and never
    // pushed back stays alive until then.
    std::vector<std::shared_ptr<Interpolation<T>>> all;
  };

  template <class T>
  std::shared_ptr<Interpolation<T>> Pop(T starts, T ends, float duration, typename Interpolation<T>::Setter setter) {
    auto& pool = pools[typeid(T)];
    if (!pool) pool = std::make_unique<InterpolationPool<T>>(kInitialCapacity);
    // The downcast holds because the entry under typeid(T) is only ever filled with an
    // InterpolationPool<T>; Find relies on this too.
    return static_cast<InterpolationPool<T>&>(*pool).Pop(std::move(starts), std::move(ends), duration,
                                                         std::move(setter));
  }
  // Dropped when no pool of that type was ever made.
  template <class T>
  void Push(std::shared_ptr<Interpolation<T>> interpolation) {
    if (auto* pool = Find<T>()) pool->Push(std::move(interpolation));
  }
  // Every pool empties; the pools stay.
  void Clear() {
    for (auto& [type, pool] : pools) pool->Clear();
  }
  template <class T>
  InterpolationPool<T>* Find() {
    auto found = pools.find(typeid(T));
    return found == pools.end() ? nullptr : static_cast<InterpolationPool<T>*>(found->second.get());
  }

 private:
  std::unordered_map<std::type_index, std::unique_ptr<IInterpolationPool>> pools;
};

}  // namespace CorbelEngine::Interpolations
