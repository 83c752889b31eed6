/*
 * Simulates network links between devices and the room service by queueing messages with a due
 * time. Send and Close put work on a link's queue to the server; Advance feeds the due items of
 * all links to the service in time order, and Flush moves the service's answers to the devices'
 * queues. Receive advances first and then empties what is due for one link. The links share one
 * random generator, so the order of calls decides which delay each message gets. Once a link has a
 * loss, nothing more is queued on it in either direction.
 */
#include "server/rooms/in_process_host.h"

#include <algorithm>
#include <utility>

namespace server::rooms {

namespace wr = wire::realtime;

InProcessRoomHost::InProcessRoomHost(Authenticator& authenticator, Webhooks& webhooks, std::uint64_t seed,
                                     LinkDelays delays, RoomServiceSettings settings)
    : service_(authenticator, webhooks, std::move(settings)), random_(seed), delays_(delays) {}

std::int64_t InProcessRoomHost::Delay(const LinkDelays& delays) {
  // An empty or reversed range returns the minimum without drawing, since the distribution
  // requires min <= max. Links of fixed delay therefore leave the random sequence untouched.
  if (delays.maxMs <= delays.minMs) return delays.minMs;
  return std::uniform_int_distribution<std::int64_t>(delays.minMs, delays.maxMs)(random_);
}

ConnectionId InProcessRoomHost::Connect(std::int64_t nowMs) { return Connect(nowMs, delays_); }

ConnectionId InProcessRoomHost::Connect(std::int64_t nowMs, LinkDelays delays) {
  ConnectionId id = nextLink_++;
  Link& link = links_[id];
  link.delays = delays;
  link.connectedAtMs = nowMs + Delay(delays);
  // Both directions start at the connection time, so no message can arrive before the link is up.
  link.lastToServerMs = link.lastToDeviceMs = link.connectedAtMs;
  return id;
}

void InProcessRoomHost::Send(ConnectionId id, wr::Bytes bytes, std::int64_t nowMs) {
  auto found = links_.find(id);
  if (found == links_.end() || found->second.loss != InProcessLoss::None) return;
  Link& link = found->second;
  // The maximum keeps the queue in order: if the last message is due at 120, one sent at 100 with
  // a delay of 5 is also due at 120, not 105.
  link.lastToServerMs = std::max(link.lastToServerMs, nowMs + Delay(link.delays));
  link.toServer.push_back(Timed{link.lastToServerMs, std::move(bytes), false});
}

void InProcessRoomHost::Close(ConnectionId id, std::int64_t nowMs) {
  auto found = links_.find(id);
  if (found == links_.end() || found->second.loss != InProcessLoss::None) return;
  Link& link = found->second;
  link.lastToServerMs = std::max(link.lastToServerMs, nowMs + Delay(link.delays));
  // The close travels as a queued item, so the service still gets the earlier messages. The
  // device's side is lost at once, and answers on their way to it are discarded.
  link.toServer.push_back(Timed{link.lastToServerMs, {}, true});
  link.loss = InProcessLoss::ClosedByDevice;
  link.toDevice.clear();
}

void InProcessRoomHost::Sever(ConnectionId id, std::int64_t nowMs) {
  auto found = links_.find(id);
  if (found == links_.end() || found->second.loss != InProcessLoss::None) return;
  // Marked before the service is told, so that Flush skips whatever the service still addresses to
  // this link.
  found->second.loss = InProcessLoss::Severed;
  found->second.toServer.clear();
  found->second.toDevice.clear();
  service_.Drop(id, nowMs);
  Flush(nowMs);
}

void InProcessRoomHost::Advance(std::int64_t nowMs) {
  for (;;) {
    // The earliest due message of any link, links in order of their numbers on a tie.
    auto next = links_.end();
    for (auto it = links_.begin(); it != links_.end(); ++it) {
      const auto& queue = it->second.toServer;
      if (queue.empty() || queue.front().atMs > nowMs) continue;
      // The strict comparison keeps the lower link number when two items are due at the same time.
      if (next == links_.end() || queue.front().atMs < next->second.toServer.front().atMs) next = it;
    }
    if (next == links_.end()) break;
    // Taken off the queue before it is handled, because Refuse clears that queue.
    Timed item = std::move(next->second.toServer.front());
    next->second.toServer.pop_front();
    if (item.closes) {
      service_.Drop(next->first, item.atMs);
    } else if (!service_.ReceiveBytes(next->first, item.bytes, item.atMs)) {
      Refuse(next->first, next->second, item.atMs);
    }
    // Flushed after each item with that item's own time, so an answer's delay counts from when its
    // cause arrived and not from nowMs.
    Flush(item.atMs);
  }
  // The service's clock work runs once, after the due messages, however far the time has jumped.
  service_.Tick(nowMs);
  Flush(nowMs);
}

void InProcessRoomHost::Refuse(ConnectionId id, Link& link, std::int64_t nowMs) {
  link.loss = InProcessLoss::BadMessage;
  link.toServer.clear();
  link.toDevice.clear();
  service_.Drop(id, nowMs);
}

void InProcessRoomHost::Flush(std::int64_t nowMs) {
  for (Outgoing& outgoing : service_.TakeOutgoing()) {
    auto found = links_.find(outgoing.connection);
    if (found == links_.end() || found->second.loss != InProcessLoss::None) continue;
    Link& link = found->second;
    link.lastToDeviceMs = std::max(link.lastToDeviceMs, nowMs + Delay(link.delays));
    link.toDevice.push_back(Timed{link.lastToDeviceMs, wr::Encode(outgoing.message), false});
  }
}

std::vector<wr::Bytes> InProcessRoomHost::Receive(ConnectionId id, std::int64_t nowMs) {
  Advance(nowMs);
  std::vector<wr::Bytes> arrived;
  auto found = links_.find(id);
  if (found == links_.end()) return arrived;
  auto& queue = found->second.toDevice;
  while (!queue.empty() && queue.front().atMs <= nowMs) {
    arrived.push_back(std::move(queue.front().bytes));
    queue.pop_front();
  }
  return arrived;
}

InProcessLinkState InProcessRoomHost::State(ConnectionId id, std::int64_t nowMs) const {
  auto found = links_.find(id);
  // Reads the state as it stands without advancing, so a refused message shows up here once
  // Advance has handled it.
  if (found == links_.end() || found->second.loss != InProcessLoss::None) return InProcessLinkState::Lost;
  return nowMs >= found->second.connectedAtMs ? InProcessLinkState::Connected : InProcessLinkState::Connecting;
}

InProcessLoss InProcessRoomHost::Loss(ConnectionId id) const {
  auto found = links_.find(id);
  // An unknown link counts as severed, which agrees with State calling it lost.
  return found == links_.end() ? InProcessLoss::Severed : found->second.loss;
}

}  // namespace server::rooms
