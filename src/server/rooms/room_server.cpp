/*
 * Runs the room service over ENet on one thread. Each round of Run waits for a datagram, a wake-up
 * or a timeout, feeds what arrived to the service, ticks it when due, moves its replies into the
 * queues of their links and hands ENet as much as each link can take. links_ and peers_ map peer
 * to link and connection id to peer, and gain and lose their entries together. A link being ended
 * stays in both, marked closing, until ENet reports the disconnect.
 */
#include "server/rooms/room_server.h"

#include <enet/enet.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <span>
#include <stdexcept>
#include <utility>

#include "wire/realtime/limits.h"

namespace server::rooms {

namespace wr = wire::realtime;

namespace {

constexpr std::int64_t kTickEveryMs = 50;
// A datagram that arrives ends the wait at once, so the loop comes back early only while a link has
// something queued for it, to hand that on as soon as ENet has room.
constexpr std::uint32_t kBusyWaitMs = 2;
constexpr std::uint32_t kIdleWaitMs = kTickEveryMs;
// What one link may have handed to ENet and not yet acknowledged.
constexpr std::uint32_t kInTransitBytes = 256 * 1024;
// Enough to ride out a short stall of a device that keeps up on average.
constexpr std::size_t kMaxIncomingBytes = 1024 * 1024;

}  // namespace

RoomServer::RoomServer(RoomServerOptions options, Authenticator& authenticator, Webhooks& webhooks,
                       RoomServiceSettings settings)
    : options_(std::move(options)), service_(authenticator, webhooks, std::move(settings)) {
  if (enet_initialize() != 0) throw std::runtime_error("rooms: the network cannot be used");
  ENetAddress address{};
  address.port = options_.port;
  // A literal address is tried first; only if that fails is the host looked up as a name.
  if (enet_address_set_host_ip(&address, options_.host.c_str()) != 0 &&
      enet_address_set_host(&address, options_.host.c_str()) != 0) {
    throw std::runtime_error("rooms: unknown host " + options_.host);
  }
  // One channel, with no bandwidth limit in either direction.
  host_ = enet_host_create(&address, options_.maxLinks, 1, 0, 0);
  if (host_ == nullptr) throw std::runtime_error("rooms: cannot listen on UDP port " + std::to_string(options_.port));
  host_->maximumPacketSize = wr::kMaxMessageBytes;
  host_->maximumWaitingData = kMaxIncomingBytes;
  // With port 0 the system picks one, so the real port is read back from the socket.
  ENetAddress bound{};
  enet_socket_get_address(host_->socket, &bound);
  port_ = bound.port;
  // Neither end may block: a write to a full pipe has to return, and the draining loop in Wait
  // ends when a read finds nothing.
  if (::pipe2(wake_.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
    enet_host_destroy(host_);
    enet_deinitialize();
    throw std::runtime_error("rooms: no wake-up pipe");
  }
  // Started last, since the loop uses the host and the pipe at once.
  thread_ = std::thread([this] { Run(); });
}

RoomServer::~RoomServer() {
  // Set before the wake-up, so that the loop sees it when its wait ends. ENet and the links are
  // touched here only after the join, when no other thread uses them.
  stop_ = true;
  WakeUp();
  thread_.join();
  // Sends the notice at once and raises no event, as no loop is left to handle one.
  for (auto& [peer, link] : links_)
    enet_peer_disconnect_now(peer, static_cast<std::uint32_t>(wr::LinkCloseReason::Shutdown));
  enet_host_flush(host_);
  enet_host_destroy(host_);
  enet_deinitialize();
  ::close(wake_[0]);
  ::close(wake_[1]);
}

void RoomServer::WakeUp() {
  const std::uint8_t byte = 1;
  [[maybe_unused]] auto written = ::write(wake_[1], &byte, 1);  // a full pipe is awake already
}

// ENet's own wait goes on through packets that carry no event, acknowledgements among them, and
// through a stop; this one ends at the first datagram and at WakeUp().
void RoomServer::Wait(std::uint32_t milliseconds) {
  std::array<pollfd, 2> watched{{{static_cast<int>(host_->socket), POLLIN, 0}, {wake_[0], POLLIN, 0}}};
  // Zero is a timeout and a negative result an error; either way the loop just goes on.
  if (::poll(watched.data(), watched.size(), static_cast<int>(milliseconds)) <= 0) return;
  std::array<std::uint8_t, 16> drained{};
  // Bytes left in the pipe would make every later poll return immediately.
  while (::read(wake_[0], drained.data(), drained.size()) > 0) {
  }
}

std::uint32_t RoomServer::WaitMs() const {
  for (const auto& [peer, link] : links_) {
    if (!link.queue.empty()) return kBusyWaitMs;
  }
  return kIdleWaitMs;
}

std::int64_t RoomServer::NowMs() const {
  using namespace std::chrono;
  // The steady clock does not jump when the system time is set; only differences between its
  // values mean anything.
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void RoomServer::Run() {
  while (!stop_) {
    Wait(WaitMs());
    std::int64_t now = NowMs();
    HandleEvents(now);
    if (now - lastTickMs_ >= kTickEveryMs) {
      service_.Tick(now);
      lastTickMs_ = now;
    }
    // Comes after events and tick so that replies to both leave in this round. Leave events caused
    // by ending a link here or in Pump wait in the outbox for the next round.
    Deliver();
    for (auto& [peer, link] : links_) Pump(peer, link);
    enet_host_flush(host_);
  }
}

void RoomServer::HandleEvents(std::int64_t nowMs) {
  ENetEvent event;
  // The first call does the network work without waiting; the following ones only collect events
  // already queued.
  for (int got = enet_host_service(host_, &event, 0); got > 0; got = enet_host_check_events(host_, &event)) {
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      // A limit of 0 keeps ENet's default. A peer that stops acknowledging is given up after 3
      // seconds at the earliest and 5 at the latest.
      enet_peer_timeout(event.peer, 0, 3000, 5000);
      ConnectionId id = nextConnection_++;
      links_[event.peer] = Link{id, {}, 0, false};
      peers_[id] = event.peer;
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      auto found = links_.find(event.peer);
      if (found != links_.end() && !found->second.closing) {
        std::span<const std::uint8_t> bytes(event.packet->data, event.packet->dataLength);
        if (!service_.ReceiveBytes(found->second.id, bytes, nowMs)) {
          End(event.peer, found->second, wr::LinkCloseReason::BadMessage, nowMs);
        }
      }
      // The span above borrows the packet's memory, so this waits until the service has read it;
      // packets of closing links are freed here too.
      enet_packet_destroy(event.packet);
    } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
      auto found = links_.find(event.peer);
      if (found == links_.end()) continue;
      // End has already dropped a closing link from the service.
      if (!found->second.closing) service_.Drop(found->second.id, nowMs);
      peers_.erase(found->second.id);
      links_.erase(found);
    }
  }
}

void RoomServer::Deliver() {
  for (Outgoing& outgoing : service_.TakeOutgoing()) {
    auto peer = peers_.find(outgoing.connection);
    // The link may have gone after the service queued this reply.
    if (peer == peers_.end()) continue;
    Link& link = links_.at(peer->second);
    if (link.closing) continue;
    wr::Bytes bytes = wr::Encode(outgoing.message);
    link.queuedBytes += bytes.size();
    link.queue.push_back(std::move(bytes));
    // With a limit of 1048576, a queue of 1048000 bytes that gets 1000 more ends the link.
    if (link.queuedBytes > options_.maxQueuedBytesPerLink) {
      End(peer->second, link, wr::LinkCloseReason::TooSlow, NowMs());
    }
  }
}

void RoomServer::Pump(ENetPeer* peer, Link& link) {
  // Packets ENet has not sent yet are missing from reliableDataInTransit, so more is added only
  // when none wait.
  if (link.closing || !enet_list_empty(&peer->outgoingCommands)) return;
  std::size_t handed = 0;
  // The last message may pass the limit: with 200 KiB in transit and messages of 40 KiB, two are
  // handed over, as 240 is still below 256 and 280 is not.
  while (!link.queue.empty() && peer->reliableDataInTransit + handed < kInTransitBytes) {
    wr::Bytes& bytes = link.queue.front();
    handed += bytes.size();
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    link.queuedBytes -= bytes.size();
    link.queue.pop_front();
    // ENet takes over the packet only on success; on failure it must be freed here.
    if (enet_peer_send(peer, 0, packet) != 0) {
      enet_packet_destroy(packet);
      End(peer, link, wr::LinkCloseReason::TooSlow, NowMs());
      return;
    }
  }
}

// Does not erase the link, because callers hold a reference to it and may be looping over links_.
void RoomServer::End(ENetPeer* peer, Link& link, wr::LinkCloseReason reason, std::int64_t nowMs) {
  link.closing = true;
  link.queue.clear();
  link.queuedBytes = 0;
  service_.Drop(link.id, nowMs);
  enet_peer_disconnect(peer, static_cast<std::uint32_t>(reason));
}

}  // namespace server::rooms
