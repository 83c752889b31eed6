/*
 * Answers questions about a room event by looking at which type its variant holds. The pointers it
 * hands out lead into the event itself and last only as long as it does.
 */
#include "platform/realtime/room_event.h"

#include <type_traits>

namespace platform::realtime {

namespace wr = wire::realtime;

std::uint8_t RoomEvent::Code() const {
  return std::visit(
      [](const auto& e) -> std::uint8_t {
        using Event = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<Event, wr::JoinEvent>) return static_cast<std::uint8_t>(wr::EventCode::Join);
        if constexpr (std::is_same_v<Event, wr::LeaveEvent>) return static_cast<std::uint8_t>(wr::EventCode::Leave);
        if constexpr (std::is_same_v<Event, wr::PropertiesChangedEvent>) {
          return static_cast<std::uint8_t>(wr::EventCode::PropertiesChanged);
        }
        if constexpr (std::is_same_v<Event, wr::RoomFlagsChangedEvent>) {
          return static_cast<std::uint8_t>(wr::EventCode::RoomFlagsChanged);
        }
        if constexpr (std::is_same_v<Event, wr::CustomEvent>) return e.code;
        // Reached by an operation response, and by a type added to the variant without a branch
        // above. A game event may carry code 0 too, so 0 alone does not tell them apart.
        return 0;
      },
      event_);
}

std::int32_t RoomEvent::ActorNumber() const {
  return std::visit(
      [](const auto& e) -> std::int32_t {
        using Event = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<Event, wr::JoinEvent> || std::is_same_v<Event, wr::LeaveEvent>) {
          return e.actor.number;
        } else if constexpr (std::is_same_v<Event, wr::OperationResponse>) {
          return 0;
        } else {
          // Compiled for all remaining types, so a type added without a sender member fails to
          // build here.
          return e.sender;
        }
      },
      event_);
}

const wr::EventData* RoomEvent::CustomData() const {
  const auto* custom = std::get_if<wr::CustomEvent>(&event_);
  // Null for the other event types as well as for a game event without data.
  return custom != nullptr && custom->data ? &*custom->data : nullptr;
}

const wr::ActorSnapshot* RoomEvent::Actor() const {
  if (const auto* join = std::get_if<wr::JoinEvent>(&event_)) return &join->actor;
  if (const auto* leave = std::get_if<wr::LeaveEvent>(&event_)) return &leave->actor;
  return nullptr;
}

}  // namespace platform::realtime
