#pragma once

#include <functional>
#include <string_view>

#include "engine/core/runtime.h"
#include "platform/device/link_opener.h"

namespace CorbelEngine {

// How this device opens a link: the desktop's opener, unless a test or tool hands in its own.
struct LinkOpening {
  std::function<bool(std::string_view)> open = [](std::string_view url) { return platform::device::OpenLink(url); };

  static LinkOpening& Current() { return engine::Runtime::Current().Local<LinkOpening>(); }
};

}  // namespace CorbelEngine
