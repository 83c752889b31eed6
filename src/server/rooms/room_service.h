#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "server/rooms/authenticator.h"
#include "server/rooms/room.h"
#include "server/rooms/room_observer.h"
#include "server/rooms/session.h"
#include "server/rooms/webhooks.h"
#include "wire/realtime/messages.h"

namespace server::rooms {

struct RoomServiceSettings {
  std::vector<std::string> appVersions;  // the versions served; empty: any
  std::size_t maxRoomsPerRealm = 4096;
};

struct Outgoing {
  ConnectionId connection = 0;
  wire::realtime::ServerMessage message;
};

// The room service as plain request-to-reply code. Requests are handled one at a time in the order
// they are fed, so everything in a room happens in one order that every client sees; what goes out
// collects in the outbox. Application id, version and region together make a realm: clients of
// different realms never meet.
class RoomService {
 public:
  RoomService(Authenticator& authenticator, Webhooks& webhooks, RoomServiceSettings settings = {});

  void Receive(ConnectionId connection, const wire::realtime::ClientMessage& message, std::int64_t nowMs);
  // False for bytes that are no message; the caller then ends the link and drops it.
  bool ReceiveBytes(ConnectionId connection, std::span<const std::uint8_t> bytes, std::int64_t nowMs);
  // The link is gone: its clients' actors wait, inactive, for their time to live.
  void Drop(ConnectionId connection, std::int64_t nowMs);
  // Ends inactive actors and empty rooms whose time has come.
  void Tick(std::int64_t nowMs);
  std::vector<Outgoing> TakeOutgoing();

  std::size_t RoomCount() const;
  // Null for none; the observer must outlive the service or be taken off first.
  void SetObserver(RoomObserver* observer) { observer_ = observer; }

 private:
  using RealmKey = std::tuple<std::string, std::string, std::string>;
  struct Realm {
    std::map<std::string, std::unique_ptr<Room>> rooms;
  };

  void Handle(Session& session, const wire::realtime::AuthenticateRequest& request, std::int64_t nowMs);
  void Handle(Session& session, const wire::realtime::JoinLobbyRequest& request, std::int64_t nowMs);
  void Handle(Session& session, const wire::realtime::CreateRoomRequest& request, std::int64_t nowMs);
  void Handle(Session& session, const wire::realtime::JoinRoomRequest& request, std::int64_t nowMs);
  void Handle(Session& session, const wire::realtime::JoinRandomRoomRequest& request, std::int64_t nowMs);
  void Handle(Session& session, const wire::realtime::RejoinRoomRequest& request, std::int64_t nowMs);
  void Handle(Session& session, const wire::realtime::LeaveRoomRequest& request, std::int64_t nowMs);
  void Handle(Session& session, const wire::realtime::SetPropertiesRequest& request, std::int64_t nowMs);
  void Handle(Session& session, const wire::realtime::SetRoomFlagsRequest& request, std::int64_t nowMs);
  void Handle(Session& session, const wire::realtime::RaiseEventRequest& request, std::int64_t nowMs);
  void Handle(Session& session, const wire::realtime::DisconnectRequest& request, std::int64_t nowMs);

  // Refuses, with a reply, what needs another state; true when the session may go on.
  bool Require(Session& session, wire::realtime::Operation operation, bool inRoom);
  Realm& RealmOf(const Session& session);
  void Enter(Session& session, Room& room, Actor& actor, wire::realtime::Operation operation);
  // The session's actor goes: inactive when it may still come back, otherwise for good.
  void Depart(Session& session, bool mayReturn, std::int64_t nowMs);
  void AnnounceLeave(Room& room, const Actor& actor, bool inactive, std::int64_t nowMs);
  void Respond(const Session& session, wire::realtime::Operation operation, wire::realtime::ReturnCode code,
               std::string message = {});
  void Send(const ClientAddress& to, wire::realtime::Reply reply);
  void SendToActive(const Room& room, const wire::realtime::Reply& reply, std::int32_t except = 0);
  ForwardOrigin OriginOf(const Session& session) const;
  // Takes the room out of its realm and tells the backend; the realm itself stays.
  void CloseRoom(const RealmKey& key, Realm& realm, const std::string& name);

  Authenticator& authenticator_;
  Webhooks& webhooks_;
  RoomServiceSettings settings_;
  std::map<ClientAddress, Session> sessions_;
  std::map<RealmKey, Realm> realms_;
  // Counted over every realm, as a realm that empties is dropped: no two rooms of a run share a serial.
  std::uint64_t nextSerial_ = 1;
  std::vector<Outgoing> outbox_;
  RoomObserver* observer_ = nullptr;
};

}  // namespace server::rooms
