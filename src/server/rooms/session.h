/*
 * Holds what the room code knows about one client between requests.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "wire/realtime/codes.h"

namespace server::rooms {

using ConnectionId = std::uint64_t;

// One client: its link and its number on that link.
struct ClientAddress {
  ConnectionId connection = 0;
  std::uint8_t client = 0;
  // Compares the connection first, then the client, so {1, 9} sorts before {2, 0}.
  auto operator<=>(const ClientAddress&) const = default;
};

class Room;

struct Session {
  ClientAddress address;
  bool authenticated = false;
  std::string appId;
  std::string appVersion;
  std::string region;
  std::string userId;
  wire::realtime::ClientRole role = wire::realtime::ClientRole::User;
  // A plain pointer that owns nothing; the room handlers dereference it once Require has passed.
  Room* room = nullptr;
  std::int32_t actor = 0;
};

}  // namespace server::rooms
