/*
 * Carries room messages over one reliable ENet channel per link. Opening a link starts its
 * connection; Poll then turns ENet's events into received messages and a state that ends in Lost,
 * which is final and keeps its first cause. A link that could not even start is still handed out
 * and reports its loss at the first Poll. Each link shares ownership of the transport's counter
 * until it is destroyed.
 */
#include "platform/realtime/enet_room_transport.h"

#include <enet/enet.h>

#include <charconv>
#include <utility>

#include "wire/realtime/codes.h"
#include "wire/realtime/limits.h"

namespace platform::realtime {

namespace {

namespace wr = wire::realtime;

// Long enough for a closing notice to leave, short enough not to be felt.
constexpr int kClosingRounds = 5;
constexpr std::uint32_t kClosingWaitMs = 10;

engine::RoomLinkLoss LossOf(std::uint32_t reason) {
  // Shutdown, TooSlow and values outside the enum all count as closed by the server.
  switch (static_cast<wr::LinkCloseReason>(reason)) {
    case wr::LinkCloseReason::BadMessage:
      return engine::RoomLinkLoss::RefusedByServer;
    case wr::LinkCloseReason::Full:
      return engine::RoomLinkLoss::ServerFull;
    case wr::LinkCloseReason::Shutdown:
    case wr::LinkCloseReason::TooSlow:
      break;
  }
  return engine::RoomLinkLoss::ClosedByServer;
}

class EnetRoomLink final : public engine::RoomLink {
 public:
  EnetRoomLink(const std::string& address, std::shared_ptr<void> count) : count_(std::move(count)) {
    host_ = enet_host_create(nullptr, 1, 1, 0, 0);
    ENetAddress target{};
    if (host_ == nullptr || !Parse(address, target)) return;
    // Bounds both directions: ENet also refuses to send a packet larger than this.
    host_->maximumPacketSize = wr::kMaxMessageBytes;
    peer_ = enet_host_connect(host_, &target, 1, 0);
    // 0 keeps ENet's default limit; a peer that stops acknowledging is given up after 3 to 5
    // seconds.
    if (peer_ != nullptr) enet_peer_timeout(peer_, 0, 3000, 5000);
  }
  ~EnetRoomLink() override {
    Close();
    if (host_ != nullptr) enet_host_destroy(host_);
  }
  EnetRoomLink(const EnetRoomLink&) = delete;
  EnetRoomLink& operator=(const EnetRoomLink&) = delete;

  bool Send(engine::RoomBytes message) override {
    if (peer_ == nullptr || state_ == engine::RoomLinkState::Lost) return false;
    ENetPacket* packet = enet_packet_create(message.data(), message.size(), ENET_PACKET_FLAG_RELIABLE);
    // ENet owns the packet only once it is queued; after a failure it is still ours to free.
    // Queuing also fails while the connection is not yet made.
    if (enet_peer_send(peer_, 0, packet) != 0) {
      enet_packet_destroy(packet);
      return false;
    }
    // Sends now instead of at the next Poll.
    enet_host_flush(host_);
    return true;
  }

  engine::RoomLinkUpdate Poll() override {
    engine::RoomLinkUpdate update;
    if (peer_ == nullptr) Lose(engine::RoomLinkLoss::TimedOut);
    ENetEvent event;
    // A wait of 0 takes only what is already there. Messages that came ahead of a disconnect are
    // still returned together with the Lost state.
    while (state_ != engine::RoomLinkState::Lost && enet_host_service(host_, &event, 0) > 0) {
      if (event.type == ENET_EVENT_TYPE_CONNECT) {
        state_ = engine::RoomLinkState::Connected;
      } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        update.messages.emplace_back(event.packet->data, event.packet->data + event.packet->dataLength);
        enet_packet_destroy(event.packet);
      } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        // ENet has reset the peer by now, so Close must find no pointer to it. A link that was
        // still Connecting never got its answer, so the event's reason is not read.
        peer_ = nullptr;
        Lose(state_ == engine::RoomLinkState::Connecting ? engine::RoomLinkLoss::TimedOut : LossOf(event.data));
      }
    }
    update.state = state_;
    update.loss = loss_;
    return update;
  }

  void Close() override {
    if (peer_ == nullptr) return;
    // Lets queued messages leave before the disconnect. With no traffic the wait below ends after
    // 5 rounds of 10 ms, 50 ms in all, and a confirmed disconnect ends it sooner.
    enet_peer_disconnect_later(peer_, 0);
    ENetEvent event;
    for (int round = 0; round < kClosingRounds && peer_ != nullptr; ++round) {
      while (peer_ != nullptr && enet_host_service(host_, &event, kClosingWaitMs) > 0) {
        if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) peer_ = nullptr;
      }
    }
    if (peer_ != nullptr) enet_peer_reset(peer_);
    peer_ = nullptr;
    Lose(engine::RoomLinkLoss::Closed);
  }

 private:
  static bool Parse(const std::string& address, ENetAddress& target) {
    std::size_t colon = address.rfind(':');
    if (colon == std::string::npos) return false;
    std::string host = address.substr(0, colon);
    std::uint16_t port = 0;
    const char* end = address.data() + address.size();
    // Everything after the last colon must be a port from 1 to 65535: 70000 overflows, and 7000x
    // leaves a character over.
    auto [rest, fault] = std::from_chars(address.data() + colon + 1, end, port);
    if (fault != std::errc() || rest != end || port == 0) return false;
    target.port = port;
    return enet_address_set_host(&target, host.c_str()) == 0;
  }

  void Lose(engine::RoomLinkLoss loss) {
    if (state_ == engine::RoomLinkState::Lost) return;
    state_ = engine::RoomLinkState::Lost;
    loss_ = loss;
  }

  std::shared_ptr<void> count_;
  ENetHost* host_ = nullptr;
  ENetPeer* peer_ = nullptr;
  engine::RoomLinkState state_ = engine::RoomLinkState::Connecting;
  engine::RoomLinkLoss loss_ = engine::RoomLinkLoss::None;
};

}  // namespace

EnetRoomTransport::EnetRoomTransport(std::string connectTo)
    : ready_(enet_initialize() == 0), connectTo_(std::move(connectTo)) {}

EnetRoomTransport::~EnetRoomTransport() {
  // Only a successful enet_initialize is paired with this call. Links use ENet until they are
  // destroyed, so they have to go before the transport.
  if (ready_) enet_deinitialize();
}

std::unique_ptr<engine::RoomLink> EnetRoomTransport::Open(const std::string& address) {
  return std::make_unique<EnetRoomLink>(connectTo_.empty() ? address : connectTo_, openLinks_);
}

}  // namespace platform::realtime
