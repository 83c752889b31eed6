#pragma once

#include <string>
#include <vector>

#include "server/rooms/session.h"
#include "wire/realtime/messages.h"

namespace fuzzing {

struct ScriptedPacket {
  server::rooms::ConnectionId link = 0;
  wire::realtime::ClientMessage message;
};

// A short match as the room service sees it: two users sign in, meet at a table, write seat values,
// raise a move and a chat line, and one leaves to come back. Users "ann", "bob" and "cy" hold the
// tokens "token-" and their name for application "app", version "1.0".
std::vector<ScriptedPacket> TableOfTwo();

// Room-server inputs: each packet a step byte naming its link, then the packet as a chunk.
std::vector<std::string> RoomServerSeeds();
// Room-client inputs: what the service answered the first user, each message a step byte and a chunk.
std::vector<std::string> RoomClientSeeds();

}  // namespace fuzzing
