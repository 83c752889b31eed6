#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "wire/realtime/value.h"

namespace server::rooms {

// Learns what every room did, in the one order in which the room did it: for a log of play that
// can be read beside the devices' own.
class RoomObserver {
 public:
  virtual ~RoomObserver() = default;
  // target 0 is the room itself.
  virtual void PropertySet(const std::string& room, std::int32_t target, const std::string& key,
                           const wire::realtime::Value& value, std::int64_t nowMs) = 0;
  virtual void EventRaised(const std::string& room, std::int32_t actor, std::uint8_t code,
                           const std::optional<wire::realtime::EventData>& data, std::int64_t nowMs) = 0;
  // The actor will not come back.
  virtual void ActorGone(const std::string& room, std::int32_t actor, std::int64_t nowMs) = 0;
};

}  // namespace server::rooms
