#pragma once

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"

namespace PlinthPooler {

// What list screens call: each operation finds the pool component on the template (or on the clone,
// for Release) and forwards; an object without one gets an error in the engine console.
class GameObjectPool {
 public:
  static constexpr std::string_view REQUIRES_COMP =
      "ObjectPool - {0} requires a PoolableGameObject component for {1}()";

  // An idle copy, active and counted; a new one when none is idle; the oldest live one when capped and full.
  static engine::GameObject* Get(engine::GameObject& obj);
  static void Release(engine::GameObject& obj);
  static void PopulatePool(engine::GameObject& obj, int amount);
  // The same, one clone a frame.
  static engine::Routine PopulatePoolCo(engine::GameObject& obj, int amount);
  static void AddToPool(engine::GameObject& obj, int amount);
  static void IncrementPool(engine::GameObject& obj);

  static bool VerboseLogging();
  static void SetVerboseLogging(bool verbose);
};

}  // namespace PlinthPooler
