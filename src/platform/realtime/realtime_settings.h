#pragma once

#include <string>

namespace platform::realtime {

// Where the room service is. Every region's master server answers at this one address for now; the
// regions are kept apart by the service itself.
struct RealtimeSettings {
  std::string serverAddress = "rooms.tumbleyard.test:7000";  // "host:port"
};

}  // namespace platform::realtime
