#pragma once

#include "engine/core/runtime.h"

namespace Kestrune::Ludo::Gameplay {

// What a layer above registers for its device, for the rules to reach; none until it does.
template <class Interface>
class DeviceLink {
 public:
  static void Set(Interface* registered) { engine::Runtime::Current().Local<Slot>().registered = registered; }
  static Interface* Get() { return engine::Runtime::Current().Local<Slot>().registered; }

 private:
  struct Slot {
    Interface* registered = nullptr;
  };
};

}  // namespace Kestrune::Ludo::Gameplay
