#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/runtime.h"

namespace CorbelEngine::Localization {

// The components of one kind that registered at their start, in that order, on this device.
template <class T>
struct LocalizedRegistry {
  std::vector<engine::Handle<T>> members;

  static LocalizedRegistry& Current() { return engine::Runtime::Current().Local<LocalizedRegistry>(); }

  void Add(T& component) {
    const engine::Handle<T> handle(&component);
    if (std::find(members.begin(), members.end(), handle) == members.end()) {
      members.push_back(handle);
    }
  }

  // A refresh may register or destroy components, so the walk goes by index over the live list.
  void RefreshAll() {
    for (std::size_t i = 0; i < members.size();) {
      if (T* member = members[i].Get()) {
        member->Refresh();
        ++i;
      } else {
        members.erase(members.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
  }
};

}  // namespace CorbelEngine::Localization
