#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

using RoomBytes = std::vector<std::uint8_t>;

enum class RoomLinkState : std::uint8_t { Connecting, Connected, Lost };

// Why a link was lost; None while it is not.
enum class RoomLinkLoss : std::uint8_t {
  None,
  TimedOut,         // no answer in time, also when it never connected
  ClosedByServer,   // the server ended it
  RefusedByServer,  // the server ended it over something this device sent
  ServerFull,       // the server takes no more links
  SendFailed,       // a message could not be handed to the network
  Closed,           // this side closed it
};

// What arrived since the last poll: messages in arrival order, then the state after them.
struct RoomLinkUpdate {
  std::vector<RoomBytes> messages;
  RoomLinkState state = RoomLinkState::Connecting;
  RoomLinkLoss loss = RoomLinkLoss::None;
};

// One ordered, reliable link to a room server: what is sent arrives whole, once and in order, or the
// link is lost.
class RoomLink {
 public:
  virtual ~RoomLink() = default;
  // Queued behind what was sent before; false once the link is lost.
  virtual bool Send(RoomBytes message) = 0;
  // Called on the main thread; nothing arrives between polls.
  virtual RoomLinkUpdate Poll() = 0;
  virtual void Close() = 0;
};

// A device's way to room servers. The game hands in the real network; tests hand in the server's own
// code in process, with seeded delays.
class RoomTransport {
 public:
  virtual ~RoomTransport() = default;
  // address: "host:port". Never null: a link that cannot be made reports itself lost when polled.
  virtual std::unique_ptr<RoomLink> Open(const std::string& address) = 0;
  // Whether a link it opened is still there to be polled; a transport that cannot tell says so.
  virtual bool HasOpenLinks() const { return true; }
};

}  // namespace engine
