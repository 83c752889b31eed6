/*
 * Applies a client's requests to the room its session is in and tells the active actors what
 * changed. Each handler starts with Require, checks the request before it touches the room, and
 * ends the request with a refusal on the first failure. The observer hears of property writes and
 * custom events before they are sent out, and the webhooks come last, for requests that ask to be
 * forwarded.
 */
#include <algorithm>

#include "server/rooms/room_service.h"
#include "wire/realtime/limits.h"

// What happens inside a room: property writes and events, in the one order of the room.
namespace server::rooms {

namespace wr = wire::realtime;

// Actor 0 stands for the room itself, so it is never looked up; another number must belong to an
// actor the room can find.
void RoomService::Handle(Session& session, const wr::SetPropertiesRequest& request, std::int64_t nowMs) {
  if (!Require(session, wr::Operation::SetProperties, true)) return;
  Room& room = *session.room;
  Actor* target = request.actor == 0 ? nullptr : room.Find(request.actor);
  if (request.actor != 0 && target == nullptr) {
    Respond(session, wr::Operation::SetProperties, wr::ReturnCode::ActorNotFound, "No such actor");
    return;
  }
  if (request.key.empty()) {
    Respond(session, wr::Operation::SetProperties, wr::ReturnCode::InvalidRequest, "Empty key");
    return;
  }
  wr::Properties& table = target == nullptr ? room.MutableOptions().properties : target->properties;
  // A null value deletes the key, and deleting an absent key is still announced. A full table
  // refuses new keys but lets existing ones be replaced.
  if (request.value.IsNull()) {
    table.erase(request.key);
  } else if (table.contains(request.key) || table.size() < wr::kMaxTableEntries) {
    table[request.key] = request.value;
  } else {
    Respond(session, wr::Operation::SetProperties, wr::ReturnCode::LimitReached, "Too many properties");
    return;
  }
  if (observer_ != nullptr) observer_->PropertySet(room.Name(), request.actor, request.key, request.value, nowMs);
  SendToActive(room, wr::PropertiesChangedEvent{session.actor, request.actor, request.key, request.value},
               session.actor);
  if (request.forward) {
    webhooks_.PropertyForwarded(ForwardedProperty{OriginOf(session), request.actor, request.key, request.value});
  }
}

void RoomService::Handle(Session& session, const wr::SetRoomFlagsRequest& request, std::int64_t /*nowMs*/) {
  if (!Require(session, wr::Operation::SetRoomFlags, true)) return;
  wr::RoomOptions& options = session.room->MutableOptions();
  // A flag left out of the request keeps its value, so the event carries both: with only
  // open=false sent to a visible room it says false, true.
  options.open = request.open.value_or(options.open);
  options.visible = request.visible.value_or(options.visible);
  SendToActive(*session.room, wr::RoomFlagsChangedEvent{session.actor, options.open, options.visible}, session.actor);
}

void RoomService::Handle(Session& session, const wr::RaiseEventRequest& request, std::int64_t nowMs) {
  if (!Require(session, wr::Operation::RaiseEvent, true)) return;
  if (request.code > wr::kMaxCustomEventCode) {
    Respond(session, wr::Operation::RaiseEvent, wr::ReturnCode::InvalidRequest, "Event code reserved");
    return;
  }
  Room& room = *session.room;
  if (observer_ != nullptr) observer_->EventRaised(room.Name(), session.actor, request.code, request.data, nowMs);
  wr::Reply event = wr::CustomEvent{request.code, session.actor, request.data};
  for (const Actor* actor : room.ActiveActors()) {
    const auto& targets = request.targetActors;
    // The sender gets no special case: All includes them while they are active, and Listed does
    // when their number is in the list.
    bool receives = request.receivers == wr::Receivers::All ||
                    (request.receivers == wr::Receivers::Master && actor->number == room.Master()) ||
                    (request.receivers == wr::Receivers::Listed &&
                     std::find(targets.begin(), targets.end(), actor->number) != targets.end());
    if (receives) Send(*actor->client, event);
  }
  if (request.forward) webhooks_.EventForwarded(ForwardedEvent{OriginOf(session), request.code, request.data});
}

}  // namespace server::rooms
