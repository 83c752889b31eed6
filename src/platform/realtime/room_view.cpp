/*
 * Keeps one room's state current by applying a snapshot and then events to it. The constructor
 * fills the view, and Apply routes later events to the same small writers that callers may use for
 * their own writes: Upsert for whole actors, SetProperty for single keys, SetFlags for the room's
 * flags. The room's properties and flags live in options_, those of its players in actors_ by
 * number.
 */
#include "platform/realtime/room_view.h"

#include <type_traits>

namespace platform::realtime {

namespace wr = wire::realtime;

// Null means removal, so this function never stores a null; erasing an absent key does nothing.
void SetOrErase(wr::Properties& table, const std::string& key, const wr::Value& value) {
  if (value.IsNull()) {
    table.erase(key);
  } else {
    table[key] = value;
  }
}

RoomView::RoomView(const wr::RoomSnapshot& snapshot, std::int32_t ownActor)
    : name_(snapshot.name),
      lobby_(snapshot.lobby),
      options_(snapshot.options),
      master_(snapshot.master),
      ownActor_(ownActor) {
  for (const wr::ActorSnapshot& actor : snapshot.actors) Upsert(actor);
}

const RoomActor* RoomView::FindActor(std::int32_t number) const {
  auto found = actors_.find(number);
  return found == actors_.end() ? nullptr : &found->second;
}

RoomActor* RoomView::FindActor(std::int32_t number) {
  auto found = actors_.find(number);
  return found == actors_.end() ? nullptr : &found->second;
}

// A number other than 0 is looked up in actors_, and a write to an actor not found there is
// dropped.
void RoomView::SetProperty(std::int32_t actor, const std::string& key, const wr::Value& value) {
  if (actor == 0) {
    SetOrErase(options_.properties, key, value);
  } else if (RoomActor* target = FindActor(actor)) {
    SetOrErase(target->properties, key, value);
  }
}

// An unset flag keeps its value: open = false with visible unset closes the room and leaves its
// visibility alone.
void RoomView::SetFlags(std::optional<bool> open, std::optional<bool> visible) {
  options_.open = open.value_or(options_.open);
  options_.visible = visible.value_or(options_.visible);
}

// Replaces the whole record, so properties and the inactive mark become those of the snapshot,
// with no merging.
void RoomView::Upsert(const wr::ActorSnapshot& actor) {
  actors_[actor.number] = RoomActor{actor.number, actor.userId, actor.nickname, actor.properties, actor.inactive};
}

// Event types without a branch here change nothing.
void RoomView::Apply(const wr::Reply& event) {
  std::visit(
      [this](const auto& e) {
        using Event = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<Event, wr::JoinEvent>) {
          Upsert(e.actor);
          master_ = e.master;
        } else if constexpr (std::is_same_v<Event, wr::LeaveEvent>) {
          // An inactive actor keeps its record and properties: of three actors, PlayerCount stays
          // 3 after such a leave and falls to 2 after a final one. The master is taken over either
          // way.
          if (e.inactive) {
            if (RoomActor* actor = FindActor(e.actor.number)) actor->inactive = true;
          } else {
            actors_.erase(e.actor.number);
          }
          master_ = e.master;
        } else if constexpr (std::is_same_v<Event, wr::PropertiesChangedEvent>) {
          SetProperty(e.actor, e.key, e.value);
        } else if constexpr (std::is_same_v<Event, wr::RoomFlagsChangedEvent>) {
          SetFlags(e.open, e.visible);
        }
      },
      event);
}

}  // namespace platform::realtime
