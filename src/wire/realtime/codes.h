#pragma once

#include <cstdint>

namespace wire::realtime {

enum class Operation : std::uint8_t {
  CreateRoom = 10,
  JoinRoom = 11,
  RejoinRoom = 12,
  LeaveRoom = 13,
  SetProperties = 14,
  SetRoomFlags = 15,
  RaiseEvent = 16,
  Disconnect = 17,
  JoinRandomRoom = 225,
  JoinLobby = 229,
  Authenticate = 230,
};

enum class ReturnCode : std::int16_t {
  Ok = 0,
  InvalidRequest = 1,  // well formed, but asks for something that cannot be
  NotAllowedNow = 2,   // not in this state (not signed in, not in a room, already in one)
  AuthenticationFailed = 3,
  RoomExists = 4,
  RoomNotFound = 5,
  RoomFull = 6,
  RoomClosed = 7,
  NoMatchFound = 8,
  UserAlreadyInRoom = 9,  // check user on join; a dropped one rejoins instead
  ActorNotFound = 10,     // no such actor, or no inactive actor of this user to rejoin as
  LimitReached = 11,      // too many properties, rooms or actors
};

// The service's own events; the game's own use 0 to 200.
enum class EventCode : std::uint8_t {
  RoomFlagsChanged = 251,
  PropertiesChanged = 250,
  Leave = 254,
  Join = 255,
};

// A device's user is served by its main client; the clients of the seats it hosts besides ignore room
// events, and so never become the room's master.
enum class ClientRole : std::uint8_t { User = 0, HostedSeat = 1 };

enum class Receivers : std::uint8_t { All = 0, Listed = 1, Master = 2 };

}  // namespace wire::realtime

namespace wire::realtime {

// Why the server ended a link, sent along with its closing.
enum class LinkCloseReason : std::uint32_t {
  Shutdown = 0,
  BadMessage = 1,  // something that was sent could not be read
  TooSlow = 2,     // it did not take what was sent to it in time
  Full = 3,        // the server takes no more links
};

}  // namespace wire::realtime
