#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <thread>

#include "server/rooms/room_service.h"
#include "wire/realtime/codec.h"

struct _ENetHost;
struct _ENetPeer;

namespace server::rooms {

struct RoomServerOptions {
  std::string host = "127.0.0.1";
  std::uint16_t port = 0;  // 0: a free one
  std::size_t maxLinks = 512;
  std::size_t maxQueuedBytesPerLink = std::size_t{1} << 20;
};

// The room service on UDP, through ENet, on a thread of its own. The service, the authenticator and
// the webhooks are called on that thread only. What goes to a link waits in a bounded queue and is
// handed to ENet only as fast as the link takes it, so a slow device delays nobody: when its queue
// overflows, its link is ended.
class RoomServer {
 public:
  // Throws std::runtime_error when the address cannot be bound.
  RoomServer(RoomServerOptions options, Authenticator& authenticator, Webhooks& webhooks,
             RoomServiceSettings settings = {});
  ~RoomServer();
  RoomServer(const RoomServer&) = delete;
  RoomServer& operator=(const RoomServer&) = delete;

  std::uint16_t Port() const { return port_; }

 private:
  struct Link {
    ConnectionId id = 0;
    std::deque<wire::realtime::Bytes> queue;
    std::size_t queuedBytes = 0;
    bool closing = false;
  };

  void Run();
  void HandleEvents(std::int64_t nowMs);
  void Deliver();
  void Pump(_ENetPeer* peer, Link& link);
  void End(_ENetPeer* peer, Link& link, wire::realtime::LinkCloseReason reason, std::int64_t nowMs);
  std::int64_t NowMs() const;
  std::uint32_t WaitMs() const;
  void Wait(std::uint32_t milliseconds);
  void WakeUp();

  RoomServerOptions options_;
  RoomService service_;
  _ENetHost* host_ = nullptr;
  std::uint16_t port_ = 0;
  std::map<_ENetPeer*, Link> links_;
  std::map<ConnectionId, _ENetPeer*> peers_;
  ConnectionId nextConnection_ = 1;
  std::int64_t lastTickMs_ = 0;
  std::array<int, 2> wake_{-1, -1};  // a pipe: a byte written ends the loop's wait
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace server::rooms
