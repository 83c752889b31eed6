/*
 * Shares one link among several clients, each known by its slot index, which also travels in its
 * messages. The first Attach opens the link and the last slot to fall free closes it. Pump, called
 * by any client, sorts what arrived into the inboxes, and Take hands an inbox over. A loss strikes
 * all attached slots at once and stays with each until it detaches.
 */
#include "platform/realtime/room_link_hub.h"

#include <algorithm>
#include <utility>

#include "engine/core/runtime.h"
#include "wire/realtime/codec.h"

namespace platform::realtime {

namespace {

// A device's clients share the one link of its hub, which leads where the device's world says.
struct DeviceRoomLinks {
  // The hub exists before this body runs, though it is declared below. If the world has no rooms
  // it stays without a transport, and Attach returns nothing.
  DeviceRoomLinks() {
    if (auto transport = engine::Runtime::Current().GetWorld().rooms) hub->Configure(std::move(transport), {});
  }
  std::shared_ptr<RoomLinkHub> hub = std::make_shared<RoomLinkHub>();
};

bool IsFarewell(const wire::realtime::ServerMessage& message) {
  const auto* response = std::get_if<wire::realtime::OperationResponse>(&message.reply);
  return response != nullptr && response->operation == wire::realtime::Operation::Disconnect;
}

}  // namespace

std::shared_ptr<RoomLinkHub> RoomLinkHub::OfCurrentDevice() {
  return engine::Runtime::Current().Local<DeviceRoomLinks>().hub;
}

void RoomLinkHub::Configure(std::shared_ptr<engine::RoomTransport> transport, RealtimeSettings settings) {
  // A link that is already open stays as it is; the new values count at the next opening.
  transport_ = std::move(transport);
  settings_ = std::move(settings);
}

std::optional<std::uint8_t> RoomLinkHub::Attach() {
  if (!transport_) return std::nullopt;
  // A draining slot is passed over: its farewell is still to come and would reach a new client as
  // that client's own disconnect.
  auto free =
      std::find_if(slots_.begin(), slots_.end(), [](const Slot& slot) { return !slot.attached && !slot.draining; });
  if (free == slots_.end()) return std::nullopt;
  if (!link_) {
    link_ = transport_->Open(settings_.serverAddress);
    for (Slot& slot : slots_) slot.connected = false;
  }
  *free = Slot{true, false, false, std::nullopt, {}};
  return static_cast<std::uint8_t>(free - slots_.begin());
}

void RoomLinkHub::Detach(std::uint8_t client, bool awaitFarewell) {
  slots_[client] = Slot{};
  // Without a link no farewell can come, so the slot is free at once.
  slots_[client].draining = awaitFarewell && link_ != nullptr;
  CloseWhenUnused();
}

void RoomLinkHub::CloseWhenUnused() {
  bool anyLeft =
      std::any_of(slots_.begin(), slots_.end(), [](const Slot& slot) { return slot.attached || slot.draining; });
  if (!anyLeft && link_) {
    link_->Close();
    link_.reset();
  }
}

bool RoomLinkHub::Send(std::uint8_t client, wire::realtime::Request request) {
  // The link may be a newer one than the client lost; its recorded loss bars it until it attaches
  // again.
  if (!link_ || slots_[client].loss) return false;
  if (!link_->Send(wire::realtime::Encode(wire::realtime::ClientMessage{client, std::move(request)}))) {
    Lose(engine::RoomLinkLoss::SendFailed);
    return false;
  }
  return true;
}

void RoomLinkHub::Pump() {
  if (!link_) return;
  engine::RoomLinkUpdate update = link_->Poll();
  for (const engine::RoomBytes& bytes : update.messages) {
    wire::realtime::Decoded<wire::realtime::ServerMessage> decoded = wire::realtime::DecodeServerMessage(bytes);
    if (!decoded.message) {
      // A server that sends what cannot be read cannot be followed any further.
      Lose(engine::RoomLinkLoss::ClosedByServer);
      return;
    }
    Slot& slot = slots_[decoded.message->client];
    // Messages for a slot that is neither attached nor draining are dropped, as is anything but
    // the farewell for a draining one.
    if (slot.attached) {
      slot.inbox.push_back(std::move(*decoded.message));
    } else if (slot.draining && IsFarewell(*decoded.message)) {
      slot.draining = false;
      CloseWhenUnused();
      // That farewell was the last thing the link was kept open for.
      if (!link_) return;
    }
  }
  if (update.state == engine::RoomLinkState::Connected) {
    // Repeated at each poll, so a client that joins a link already up counts as connected after
    // the next Pump.
    for (Slot& slot : slots_) slot.connected = slot.attached;
  } else if (update.state == engine::RoomLinkState::Lost) {
    Lose(update.loss);
  }
}

void RoomLinkHub::Lose(engine::RoomLinkLoss loss) {
  for (Slot& slot : slots_) {
    // The first loss stands. The inbox is left alone, so the client still gets what arrived before
    // it.
    if (slot.attached && !slot.loss) slot.loss = loss;
    slot.connected = false;
    slot.draining = false;
  }
  link_.reset();
}

std::deque<wire::realtime::ServerMessage> RoomLinkHub::Take(std::uint8_t client) {
  // Swapped out whole, so a Pump during the caller's loop fills a fresh queue.
  return std::exchange(slots_[client].inbox, {});
}

}  // namespace platform::realtime
