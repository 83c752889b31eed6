/*
 * Gives names to connection events, client states, server kinds and log levels.
 */
#pragma once

#include <cstdint>

namespace platform::realtime {

// What happened to a client's connection, as OnStatusChanged reports it.
enum class StatusCode : std::int32_t {
  Connect = 1024,
  Disconnect = 1025,
  SendError = 1030,
  TimeoutDisconnect = 1040,
  DisconnectByServer = 1041,
  DisconnectByServerUserLimit = 1042,
  DisconnectByServerLogic = 1043,
};

// Unlike the explicit codes above, these values follow from position, Disconnected being 0 and
// Joined 7, so an insertion renumbers what comes after it.
enum class ClientState : std::uint8_t {
  Disconnected,
  ConnectingToMaster,
  Authenticating,
  ConnectedToMaster,
  JoiningLobby,
  JoinedLobby,
  Joining,
  Joined,
  Leaving,
  Disconnecting,
};

enum class ServerKind : std::uint8_t { MasterServer, GameServer };

enum class DebugLevel : std::uint8_t { Off, Error, Warning, Info, All };

}  // namespace platform::realtime
