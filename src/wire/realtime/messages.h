#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "wire/realtime/codes.h"
#include "wire/realtime/value.h"

// Every message names the client it is for: the clients of one device share one link, each under its
// own number on it.
namespace wire::realtime {

using AuthParameters = std::vector<std::pair<std::string, std::string>>;

struct RoomOptions {
  std::uint8_t maxPlayers = 0;   // 0: up to kMaxActors
  bool visible = true;           // listed in its lobby, so random joins find it
  bool open = true;              // takes new actors
  bool checkUserOnJoin = false;  // one user id once in the room
  bool publishUserId = false;    // every client sees every actor's user id
  std::int32_t playerTtlMs = 0;  // how long a dropped actor waits, inactive, for its rejoin
  std::int32_t emptyRoomTtlMs = 0;
  Properties properties;
  std::vector<std::string> listedInLobby;  // the properties that random joins match against
  bool operator==(const RoomOptions&) const = default;
};

// What a client brings into a room for its actor.
struct ActorIntro {
  std::string nickname;
  Properties properties;
  bool operator==(const ActorIntro&) const = default;
};

struct AuthenticateRequest {
  std::string appId;
  std::string appVersion;
  std::string region;
  std::string userId;
  ClientRole role = ClientRole::User;
  AuthParameters parameters;  // custom authentication
  bool operator==(const AuthenticateRequest&) const = default;
};
struct JoinLobbyRequest {
  std::string lobby;
  bool operator==(const JoinLobbyRequest&) const = default;
};
struct CreateRoomRequest {
  std::string room;
  std::string lobby;
  RoomOptions options;
  ActorIntro actor;
  bool operator==(const CreateRoomRequest&) const = default;
};
struct JoinRoomRequest {
  std::string room;
  ActorIntro actor;
  bool operator==(const JoinRoomRequest&) const = default;
};
struct JoinRandomRoomRequest {
  std::string lobby;
  Properties expected;
  std::uint8_t maxPlayers = 0;  // 0: any
  bool fillRoom = false;        // the fullest matching room first, else the oldest
  ActorIntro actor;
  bool operator==(const JoinRandomRoomRequest&) const = default;
};
struct RejoinRoomRequest {
  std::string room;
  bool operator==(const RejoinRoomRequest&) const = default;
};
struct LeaveRoomRequest {
  bool becomeInactive = false;  // wait for a rejoin like a dropped actor, instead of going at once
  bool operator==(const LeaveRoomRequest&) const = default;
};
// One key; a null value removes it. No expected values: the last write wins.
struct SetPropertiesRequest {
  std::int32_t actor = 0;  // 0: the room
  std::string key;
  Value value;
  bool forward = false;  // to the backend's webhooks
  bool operator==(const SetPropertiesRequest&) const = default;
};
struct SetRoomFlagsRequest {
  std::optional<bool> open;
  std::optional<bool> visible;
  bool operator==(const SetRoomFlagsRequest&) const = default;
};
// Reliable and uncached.
struct RaiseEventRequest {
  std::uint8_t code = 0;
  std::optional<EventData> data;
  Receivers receivers = Receivers::All;
  std::vector<std::int32_t> targetActors;  // for Receivers::Listed
  bool forward = false;
  bool operator==(const RaiseEventRequest&) const = default;
};
struct DisconnectRequest {
  bool operator==(const DisconnectRequest&) const = default;
};

using Request = std::variant<AuthenticateRequest, JoinLobbyRequest, CreateRoomRequest, JoinRoomRequest,
                             JoinRandomRoomRequest, RejoinRoomRequest, LeaveRoomRequest, SetPropertiesRequest,
                             SetRoomFlagsRequest, RaiseEventRequest, DisconnectRequest>;

struct ClientMessage {
  std::uint8_t client = 0;
  Request request;
  bool operator==(const ClientMessage&) const = default;
};

struct ActorSnapshot {
  std::int32_t number = 0;
  std::string userId;  // empty for other actors unless the room publishes user ids
  std::string nickname;
  Properties properties;
  bool inactive = false;
  bool operator==(const ActorSnapshot&) const = default;
};

// The room as it stands: options with the present flags and properties, and every actor.
struct RoomSnapshot {
  std::string name;
  std::string lobby;
  RoomOptions options;
  std::vector<ActorSnapshot> actors;
  std::int32_t master = 0;  // 0: none
  bool operator==(const RoomSnapshot&) const = default;
};

struct OperationResponse {
  Operation operation = Operation::Authenticate;
  ReturnCode code = ReturnCode::Ok;
  std::string message;
  std::optional<RoomSnapshot> room;  // after entering one
  std::int32_t ownActor = 0;
  bool operator==(const OperationResponse&) const = default;
};

// Sent to the joining actor too, also when it rejoins.
struct JoinEvent {
  ActorSnapshot actor;
  std::int32_t master = 0;
  bool operator==(const JoinEvent&) const = default;
};
struct LeaveEvent {
  ActorSnapshot actor;
  bool inactive = false;  // dropped: may still rejoin
  std::int32_t master = 0;
  bool operator==(const LeaveEvent&) const = default;
};
struct PropertiesChangedEvent {
  std::int32_t sender = 0;
  std::int32_t actor = 0;  // 0: the room
  std::string key;
  Value value;
  bool operator==(const PropertiesChangedEvent&) const = default;
};
struct RoomFlagsChangedEvent {
  std::int32_t sender = 0;
  bool open = true;
  bool visible = true;
  bool operator==(const RoomFlagsChangedEvent&) const = default;
};
struct CustomEvent {
  std::uint8_t code = 0;
  std::int32_t sender = 0;
  std::optional<EventData> data;
  bool operator==(const CustomEvent&) const = default;
};

using Reply =
    std::variant<OperationResponse, JoinEvent, LeaveEvent, PropertiesChangedEvent, RoomFlagsChangedEvent, CustomEvent>;

struct ServerMessage {
  std::uint8_t client = 0;
  Reply reply;
  bool operator==(const ServerMessage&) const = default;
};

}  // namespace wire::realtime
