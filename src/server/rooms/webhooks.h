#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "wire/realtime/value.h"

namespace server::rooms {

// Where a forwarded write or event happened and who made it.
struct ForwardOrigin {
  std::string appId;
  std::string appVersion;
  std::string region;
  std::string room;
  std::string userId;  // the sender's
  std::int32_t actor = 0;
  // The room as it stood when the write or event was applied, so that the backend can tell who may
  // rule there: serial is unique among the rooms of the service while it runs.
  std::uint64_t roomSerial = 0;
  std::int32_t master = 0;
  std::map<std::int32_t, std::string> members;  // actor number to user id, inactive actors included
  wire::realtime::Properties roomProperties;
};

struct ForwardedEvent {
  ForwardOrigin origin;
  std::uint8_t code = 0;
  std::optional<wire::realtime::EventData> data;
};

struct ForwardedProperty {
  ForwardOrigin origin;
  std::int32_t target = 0;  // 0: the room
  std::string key;
  wire::realtime::Value value;
};

// A room that is gone for good: nothing more is forwarded from it.
struct ClosedRoom {
  std::string appId;
  std::string appVersion;
  std::string region;
  std::uint64_t roomSerial = 0;
};

// The backend's side of forwarding, called in the order the room applied things.
class Webhooks {
 public:
  virtual ~Webhooks() = default;
  virtual void EventForwarded(const ForwardedEvent& event) = 0;
  virtual void PropertyForwarded(const ForwardedProperty& property) = 0;
  virtual void RoomClosed(const ClosedRoom& room) = 0;
};

}  // namespace server::rooms
