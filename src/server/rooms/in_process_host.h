#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <vector>

#include "server/rooms/room_service.h"
#include "wire/realtime/codec.h"

namespace server::rooms {

struct LinkDelays {
  std::int64_t minMs = 0;
  std::int64_t maxMs = 0;
};

enum class InProcessLinkState : std::uint8_t { Connecting, Connected, Lost };
enum class InProcessLoss : std::uint8_t { None, Severed, ClosedByDevice, BadMessage };

// The room service for tests, with links that are direct calls. Every message and the connection
// itself take a delay drawn from a seeded generator, never overtaking what went before on its link,
// and nothing happens but at the times the caller names: a seed replays a run exactly.
class InProcessRoomHost {
 public:
  InProcessRoomHost(Authenticator& authenticator, Webhooks& webhooks, std::uint64_t seed, LinkDelays delays = {},
                    RoomServiceSettings settings = {});

  ConnectionId Connect(std::int64_t nowMs);
  // A link of its own speed, as a device on a slower network has.
  ConnectionId Connect(std::int64_t nowMs, LinkDelays delays);
  void Send(ConnectionId link, wire::realtime::Bytes bytes, std::int64_t nowMs);
  // Runs the service up to the given time, then hands over what has reached the link's end by then.
  std::vector<wire::realtime::Bytes> Receive(ConnectionId link, std::int64_t nowMs);
  InProcessLinkState State(ConnectionId link, std::int64_t nowMs) const;
  InProcessLoss Loss(ConnectionId link) const;
  // The device closes its end; the server learns of it in order, after what was sent before.
  void Close(ConnectionId link, std::int64_t nowMs);
  // A fault: the link is gone at once, both ways.
  void Sever(ConnectionId link, std::int64_t nowMs);
  // Feeds the service everything due by then, in the order it became due.
  void Advance(std::int64_t nowMs);

  RoomService& Service() { return service_; }

 private:
  struct Timed {
    std::int64_t atMs = 0;
    wire::realtime::Bytes bytes;
    bool closes = false;
  };
  struct Link {
    std::int64_t connectedAtMs = 0;
    std::deque<Timed> toServer;
    std::deque<Timed> toDevice;
    std::int64_t lastToServerMs = 0;
    std::int64_t lastToDeviceMs = 0;
    InProcessLoss loss = InProcessLoss::None;
    LinkDelays delays;
  };

  std::int64_t Delay(const LinkDelays& delays);
  void Flush(std::int64_t nowMs);
  void Refuse(ConnectionId id, Link& link, std::int64_t nowMs);

  RoomService service_;
  std::mt19937_64 random_;
  LinkDelays delays_;
  std::map<ConnectionId, Link> links_;
  ConnectionId nextLink_ = 1;
};

}  // namespace server::rooms
