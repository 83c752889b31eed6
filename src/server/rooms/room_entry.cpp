/*
 * Checks requests to create, join, rejoin or leave a room, then changes the room and the session
 * together. Each way in ends in Enter, which ties the session to its actor, settles the master,
 * answers the client and tells the active actors. A refused request gets one reply and leaves room
 * and session as they were. Leaving goes through Depart, which undoes the tie.
 */
#include <algorithm>
#include <memory>

#include "server/rooms/room_service.h"
#include "wire/realtime/limits.h"

// Entering and leaving rooms.
namespace server::rooms {

namespace wr = wire::realtime;

namespace {

// A maxPlayers of 0 passes and makes the room use the wire limit; both times to live may be 0 but
// not negative.
bool ValidOptions(const wr::RoomOptions& options) {
  auto ttlValid = [](std::int32_t ms) { return ms >= 0 && ms <= wr::kMaxTimeToLiveMs; };
  return options.maxPlayers <= wr::kMaxActors && ttlValid(options.playerTtlMs) && ttlValid(options.emptyRoomTtlMs);
}

}  // namespace

void RoomService::Handle(Session& session, const wr::CreateRoomRequest& request, std::int64_t /*nowMs*/) {
  if (!Require(session, wr::Operation::CreateRoom, false)) return;
  if (request.room.empty() || !ValidOptions(request.options)) {
    Respond(session, wr::Operation::CreateRoom, wr::ReturnCode::InvalidRequest, "Bad room name or options");
    return;
  }
  Realm& realm = RealmOf(session);
  if (realm.rooms.contains(request.room)) {
    Respond(session, wr::Operation::CreateRoom, wr::ReturnCode::RoomExists, "Room exists");
    return;
  }
  // Has to come before the lookup below, which inserts an entry for the new name.
  if (realm.rooms.size() >= settings_.maxRoomsPerRealm) {
    Respond(session, wr::Operation::CreateRoom, wr::ReturnCode::LimitReached, "Too many rooms");
    return;
  }
  auto& room = realm.rooms[request.room];
  // Sessions keep plain pointers to their room, so it lives behind a unique_ptr, at an address
  // that does not move when the map changes. The serial is used up only once every check has
  // passed.
  room = std::make_unique<Room>(request.room, request.lobby, request.options, nextSerial_++);
  Enter(session, *room, room->Add(session, request.actor), wr::Operation::CreateRoom);
}

void RoomService::Handle(Session& session, const wr::JoinRoomRequest& request, std::int64_t /*nowMs*/) {
  if (!Require(session, wr::Operation::JoinRoom, false)) return;
  Realm& realm = RealmOf(session);
  auto found = realm.rooms.find(request.room);
  if (found == realm.rooms.end()) {
    Respond(session, wr::Operation::JoinRoom, wr::ReturnCode::RoomNotFound, "No such room");
    return;
  }
  Room& room = *found->second;
  wr::ReturnCode refusal = wr::ReturnCode::Ok;
  // The first reason that applies is the one reported: a room both closed and full answers
  // RoomClosed.
  if (!room.Options().open) {
    refusal = wr::ReturnCode::RoomClosed;
  } else if (room.IsFull()) {
    refusal = wr::ReturnCode::RoomFull;
  } else if (room.Options().checkUserOnJoin && room.FindUser(session.userId) != nullptr) {
    refusal = wr::ReturnCode::UserAlreadyInRoom;
  }
  if (refusal != wr::ReturnCode::Ok) {
    Respond(session, wr::Operation::JoinRoom, refusal, "Cannot join");
    return;
  }
  Enter(session, room, room.Add(session, request.actor), wr::Operation::JoinRoom);
}

void RoomService::Handle(Session& session, const wr::JoinRandomRoomRequest& request, std::int64_t /*nowMs*/) {
  if (!Require(session, wr::Operation::JoinRandomRoom, false)) return;
  Room* best = nullptr;
  for (auto& [name, room] : RealmOf(session).rooms) {
    // Matches already leaves out closed, hidden and full rooms, so the room chosen can take the
    // actor without another check.
    if (room->Lobby() != request.lobby || !room->Matches(request.expected, request.maxPlayers)) continue;
    if (room->Options().checkUserOnJoin && room->FindUser(session.userId) != nullptr) continue;
    // With fillRoom the fuller room wins and the older one breaks a tie; without it the oldest
    // wins. Given serial 1 with 3 actors and serial 2 with 5, fillRoom picks serial 2, otherwise
    // serial 1.
    bool better = best == nullptr || (request.fillRoom && room->ActorCount() != best->ActorCount()
                                          ? room->ActorCount() > best->ActorCount()
                                          : room->Serial() < best->Serial());
    if (better) best = room.get();
  }
  if (best == nullptr) {
    Respond(session, wr::Operation::JoinRandomRoom, wr::ReturnCode::NoMatchFound, "No match found");
    return;
  }
  Enter(session, *best, best->Add(session, request.actor), wr::Operation::JoinRandomRoom);
}

void RoomService::Handle(Session& session, const wr::RejoinRoomRequest& request, std::int64_t /*nowMs*/) {
  if (!Require(session, wr::Operation::RejoinRoom, false)) return;
  Realm& realm = RealmOf(session);
  auto found = realm.rooms.find(request.room);
  if (found == realm.rooms.end()) {
    Respond(session, wr::Operation::RejoinRoom, wr::ReturnCode::RoomNotFound, "No such room");
    return;
  }
  Room& room = *found->second;
  // Only an inactive actor can be taken over. It kept its place in the count, so neither fullness
  // nor the open flag is looked at, and its number, nickname and properties carry on.
  Actor* actor = room.FindUser(session.userId, true);
  if (actor == nullptr) {
    // Tells a user whose actor is still connected from one who has none here, perhaps because its
    // time to live ran out.
    bool active = room.FindUser(session.userId) != nullptr;
    Respond(session, wr::Operation::RejoinRoom,
            active ? wr::ReturnCode::UserAlreadyInRoom : wr::ReturnCode::ActorNotFound, "Nothing to rejoin");
    return;
  }
  // Setting the address makes the actor active again, which also keeps Expire from taking it.
  actor->client = session.address;
  actor->role = session.role;
  Enter(session, room, *actor, wr::Operation::RejoinRoom);
}

void RoomService::Handle(Session& session, const wr::LeaveRoomRequest& request, std::int64_t nowMs) {
  if (!Require(session, wr::Operation::LeaveRoom, true)) return;
  // Depart clears the session's room but not its address, so the reply below still finds its
  // client.
  Depart(session, request.becomeInactive, nowMs);
  Respond(session, wr::Operation::LeaveRoom, wr::ReturnCode::Ok);
}

void RoomService::Enter(Session& session, Room& room, Actor& actor, wr::Operation operation) {
  session.room = &room;
  session.actor = actor.number;
  // Comes before the snapshot and the events, as both carry the master; the first user to enter a
  // new room is already master in its own reply.
  room.ElectMaster();
  wr::OperationResponse response;
  response.operation = operation;
  response.room = room.Snapshot(actor.number);
  response.ownActor = actor.number;
  Send(session.address, std::move(response));
  // The newcomer is active by now and gets its own join event, after the response queued above.
  // Snapshots are made per viewer because user ids may be hidden from others.
  for (const Actor* viewer : room.ActiveActors()) {
    Send(*viewer->client, wr::JoinEvent{room.SnapshotOf(actor, viewer->number), room.Master()});
  }
}

}  // namespace server::rooms
