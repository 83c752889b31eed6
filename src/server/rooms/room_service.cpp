/*
 * Turns each client message into changes of sessions and rooms, and collects the replies in an
 * outbox until TakeOutgoing. Receive finds the session by connection and client and picks the
 * matching Handle overload; most of these pass Require first. Drop, Tick and Depart take actors
 * out again and close rooms that have been empty long enough. A session points at its room only
 * while it has an active actor there, and a room closes only when it holds no actors, so closing
 * leaves no session pointing at it.
 */
#include "server/rooms/room_service.h"

#include <algorithm>
#include <utility>

#include "wire/realtime/codec.h"

namespace server::rooms {

namespace wr = wire::realtime;

RoomService::RoomService(Authenticator& authenticator, Webhooks& webhooks, RoomServiceSettings settings)
    : authenticator_(authenticator), webhooks_(webhooks), settings_(std::move(settings)) {}

void RoomService::Receive(ConnectionId connection, const wr::ClientMessage& message, std::int64_t nowMs) {
  ClientAddress address{connection, message.client};
  // The first message from an address creates its session, not yet signed in. Several clients can
  // share one connection, each with a session of its own.
  Session& session = sessions_[address];
  session.address = address;
  std::visit([&](const auto& request) { Handle(session, request, nowMs); }, message.request);
}

bool RoomService::ReceiveBytes(ConnectionId connection, std::span<const std::uint8_t> bytes, std::int64_t nowMs) {
  wr::Decoded<wr::ClientMessage> decoded = wr::DecodeClientMessage(bytes);
  if (!decoded.message) return false;
  Receive(connection, *decoded.message, nowMs);
  return true;
}

void RoomService::Drop(ConnectionId connection, std::int64_t nowMs) {
  // Relies on addresses sorting by connection before client, so that all sessions of one
  // connection lie side by side from client 0 on.
  auto it = sessions_.lower_bound(ClientAddress{connection, 0});
  while (it != sessions_.end() && it->first.connection == connection) {
    // Has to come before the erase, as Depart reads the session to find the actor and the realm.
    if (it->second.room != nullptr) Depart(it->second, true, nowMs);
    it = sessions_.erase(it);
  }
}

void RoomService::Tick(std::int64_t nowMs) {
  for (auto realm = realms_.begin(); realm != realms_.end();) {
    auto& rooms = realm->second.rooms;
    for (auto it = rooms.begin(); it != rooms.end();) {
      Room& room = *it->second;
      // These actors were announced as inactive when their client went; this second event says
      // they are gone for good.
      for (const Actor& gone : room.Expire(nowMs)) AnnounceLeave(room, gone, false, nowMs);
      // With emptyRoomTtlMs 0, a room whose last actor expired just above closes in this same
      // tick. A room without an empty time counts as empty for 0 ms.
      bool over = room.IsEmpty() && nowMs - room.EmptySinceMs().value_or(nowMs) >= room.Options().emptyRoomTtlMs;
      // Moves on first, because CloseRoom erases the entry the iterator stands on.
      ++it;
      if (over) CloseRoom(realm->first, realm->second, room.Name());
    }
    // Realms are dropped here only, including those that RealmOf created for a request that was
    // then refused.
    realm = rooms.empty() ? realms_.erase(realm) : std::next(realm);
  }
}

// Leaves an empty outbox behind, so each message is handed out once, in the order it was queued.
std::vector<Outgoing> RoomService::TakeOutgoing() { return std::exchange(outbox_, {}); }

std::size_t RoomService::RoomCount() const {
  std::size_t count = 0;
  for (const auto& [key, realm] : realms_) count += realm.rooms.size();
  return count;
}

void RoomService::Handle(Session& session, const wr::AuthenticateRequest& request, std::int64_t /*nowMs*/) {
  // One sign-in per session: its realm and user stay fixed until it is erased, which the realm
  // lookup in Depart depends on.
  if (session.authenticated) {
    Respond(session, wr::Operation::Authenticate, wr::ReturnCode::NotAllowedNow, "Already signed in");
    return;
  }
  const auto& versions = settings_.appVersions;
  if (!versions.empty() && std::find(versions.begin(), versions.end(), request.appVersion) == versions.end()) {
    Respond(session, wr::Operation::Authenticate, wr::ReturnCode::AuthenticationFailed, "Version not served");
    return;
  }
  // Returns the first value under that name, or null if there is none.
  auto parameter = [&](const std::string& name) -> const std::string* {
    for (const auto& [key, value] : request.parameters) {
      if (key == name) return &value;
    }
    return nullptr;
  };
  const std::string* username = parameter("username");
  const std::string* token = parameter("token");
  bool named = !request.appId.empty() && !request.region.empty() && !request.userId.empty();
  // The authenticator is asked only after the cheaper checks pass, and the username parameter must
  // equal the user id the session will carry. A failed try changes nothing in the session, so the
  // client may try again.
  if (!named || username == nullptr || *username != request.userId || token == nullptr ||
      !authenticator_.Verify(request.appId, request.userId, *token)) {
    Respond(session, wr::Operation::Authenticate, wr::ReturnCode::AuthenticationFailed, "Authentication failed");
    return;
  }
  session.authenticated = true;
  session.appId = request.appId;
  session.appVersion = request.appVersion;
  session.region = request.region;
  session.userId = request.userId;
  session.role = request.role;
  Respond(session, wr::Operation::Authenticate, wr::ReturnCode::Ok);
}

// Only acknowledged: the session keeps no lobby, and joins at random name theirs in the request.
void RoomService::Handle(Session& session, const wr::JoinLobbyRequest& /*request*/, std::int64_t /*nowMs*/) {
  if (!Require(session, wr::Operation::JoinLobby, false)) return;
  Respond(session, wr::Operation::JoinLobby, wr::ReturnCode::Ok);
}

void RoomService::Handle(Session& session, const wr::DisconnectRequest& /*request*/, std::int64_t nowMs) {
  // False means the actor is removed at once, even in a room whose playerTtlMs would let it wait.
  if (session.room != nullptr) Depart(session, false, nowMs);
  Respond(session, wr::Operation::Disconnect, wr::ReturnCode::Ok);
  // Copied, since the original is part of the session being erased; the session reference is dead
  // after the next line.
  ClientAddress address = session.address;
  sessions_.erase(address);
}

bool RoomService::Require(Session& session, wr::Operation operation, bool inRoom) {
  if (!session.authenticated) {
    Respond(session, operation, wr::ReturnCode::NotAllowedNow, "Not signed in");
    return false;
  }
  // A session in a room asking to join gives true != false and is refused, as is one outside
  // asking to leave, false != true.
  if ((session.room != nullptr) != inRoom) {
    Respond(session, operation, wr::ReturnCode::NotAllowedNow, inRoom ? "Not in a room" : "Already in a room");
    return false;
  }
  return true;
}

RoomService::Realm& RoomService::RealmOf(const Session& session) {
  // Creates the realm if it is new, so a join to an unknown room leaves an empty realm until the
  // next tick.
  return realms_[RealmKey{session.appId, session.appVersion, session.region}];
}

void RoomService::Depart(Session& session, bool mayReturn, std::int64_t nowMs) {
  Room& room = *session.room;
  // The session is detached before anything else, so it is free to enter another room whatever
  // happens to the actor.
  std::int32_t number = std::exchange(session.actor, 0);
  session.room = nullptr;
  Actor* actor = room.Find(number);
  if (actor == nullptr) return;
  bool inactive = mayReturn && room.Options().playerTtlMs > 0;
  // A copy, because Remove destroys the original while the announcement still needs it. With its
  // address cleared, the snapshot shows the actor as inactive in both cases.
  Actor leaving = *actor;
  leaving.client.reset();
  if (inactive) {
    room.Deactivate(*actor, nowMs);
  } else {
    room.Remove(number, nowMs);
  }
  // Runs once the actor's client is gone, so the leave event already names the new master.
  room.ElectMaster();
  AnnounceLeave(room, leaving, inactive, nowMs);
  // Rooms with a longer empty time are left to Tick. An inactive actor still counts, so the room
  // it waits in stays open. The room is destroyed by the call below and must not be used after it.
  if (room.IsEmpty() && room.Options().emptyRoomTtlMs == 0) {
    CloseRoom(RealmKey{session.appId, session.appVersion, session.region}, RealmOf(session), room.Name());
  }
}

void RoomService::AnnounceLeave(Room& room, const Actor& actor, bool inactive, std::int64_t nowMs) {
  // The observer hears only of final departures, so an actor that goes inactive and later expires
  // is reported once.
  if (observer_ != nullptr && !inactive) observer_->ActorGone(room.Name(), actor.number, nowMs);
  for (const Actor* viewer : room.ActiveActors()) {
    Send(*viewer->client, wr::LeaveEvent{room.SnapshotOf(actor, viewer->number), inactive, room.Master()});
  }
}

void RoomService::Respond(const Session& session, wr::Operation operation, wr::ReturnCode code, std::string message) {
  wr::OperationResponse response;
  response.operation = operation;
  response.code = code;
  response.message = std::move(message);
  Send(session.address, std::move(response));
}

void RoomService::Send(const ClientAddress& to, wr::Reply reply) {
  outbox_.push_back(Outgoing{to.connection, wr::ServerMessage{to.client, std::move(reply)}});
}

void RoomService::SendToActive(const Room& room, const wr::Reply& reply, std::int32_t except) {
  // No actor has number 0, so the default exception leaves nobody out.
  for (const Actor* actor : room.ActiveActors()) {
    if (actor->number != except) Send(*actor->client, reply);
  }
}

void RoomService::CloseRoom(const RealmKey& key, Realm& realm, const std::string& name) {
  const auto found = realm.rooms.find(name);
  if (found == realm.rooms.end()) return;
  // Read before the erase, which destroys the room. Callers pass the room's own name, so the name
  // is not valid after the erase either.
  const std::uint64_t serial = found->second->Serial();
  realm.rooms.erase(found);
  webhooks_.RoomClosed(ClosedRoom{std::get<0>(key), std::get<1>(key), std::get<2>(key), serial});
}

// The session must be in a room, as its pointer is used unchecked.
ForwardOrigin RoomService::OriginOf(const Session& session) const {
  const Room& room = *session.room;
  ForwardOrigin origin;
  origin.appId = session.appId;
  origin.appVersion = session.appVersion;
  origin.region = session.region;
  origin.room = room.Name();
  origin.userId = session.userId;
  origin.actor = session.actor;
  origin.roomSerial = room.Serial();
  origin.master = room.Master();
  origin.members = room.Members();
  origin.roomProperties = room.Options().properties;
  return origin;
}

}  // namespace server::rooms
