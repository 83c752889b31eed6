#pragma once

#include "engine/core/event.h"
#include "engine/core/runtime.h"

namespace PlinthPooler {

// What all pools of plain objects on a device share: whether they watch for objects never given back.
struct ObjectPoolGeneral {
  bool detectLeaks = false;
  engine::Event<> onCheckForLeaks;

  static ObjectPoolGeneral& Current() { return engine::Runtime::Current().Local<ObjectPoolGeneral>(); }
  static void CheckForLeaks() { Current().onCheckForLeaks.Raise(); }
};

// Told by a pool of plain objects at each step of an object's life in it.
class IPoolable {
 public:
  virtual ~IPoolable() = default;
  virtual void OnPoolCreate() = 0;
  virtual void OnPoolGet() = 0;
  virtual void OnPoolRelease() = 0;
  virtual void OnPoolReuse() = 0;
};

}  // namespace PlinthPooler
