#pragma once

#include <cstdint>
#include <utility>

#include "wire/realtime/messages.h"

namespace platform::realtime {

// A room event as a client hands it on: the service's own (join, leave, property and flag changes)
// and the game's (codes 0 to 200).
class RoomEvent {
 public:
  explicit RoomEvent(wire::realtime::Reply event) : event_(std::move(event)) {}

  std::uint8_t Code() const;
  // The sender of a game event or a write, the actor that joins or leaves; 0 when there is none.
  std::int32_t ActorNumber() const;
  // A game event's custom data; null when it carries none.
  const wire::realtime::EventData* CustomData() const;
  // A join's or leave's actor, with its properties and, where the room shows it, its user id.
  const wire::realtime::ActorSnapshot* Actor() const;
  const wire::realtime::Reply& Wire() const { return event_; }

 private:
  wire::realtime::Reply event_;
};

}  // namespace platform::realtime
