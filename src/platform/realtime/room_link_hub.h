#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/room_transport.h"
#include "platform/realtime/realtime_settings.h"
#include "wire/realtime/limits.h"
#include "wire/realtime/messages.h"

namespace platform::realtime {

// The one link of a device to the room service, shared by all its clients, each under its own number.
// What the clients send leaves in the order they sent it, whichever client sent it, so a write of one
// client reaches everybody before an event that another client sends after it.
class RoomLinkHub {
 public:
  // The device's own hub, kept by its runtime.
  static std::shared_ptr<RoomLinkHub> OfCurrentDevice();

  void Configure(std::shared_ptr<engine::RoomTransport> transport, RealtimeSettings settings);
  const RealtimeSettings& Settings() const { return settings_; }

  // A number for a new client; none without a transport or when every number is taken. Opens the
  // link when there is none.
  std::optional<std::uint8_t> Attach();
  // Closes the link once no client is left. A client that said farewell keeps its number until the
  // server's answer, so that nothing meant for it reaches a newer client.
  void Detach(std::uint8_t client, bool awaitFarewell = false);
  bool IsConnected(std::uint8_t client) const { return slots_[client].connected; }
  std::optional<engine::RoomLinkLoss> Loss(std::uint8_t client) const { return slots_[client].loss; }

  // False when the link is lost; the client then hears of the loss.
  bool Send(std::uint8_t client, wire::realtime::Request request);
  // Polls the link and sorts what came by client.
  void Pump();
  std::deque<wire::realtime::ServerMessage> Take(std::uint8_t client);

 private:
  struct Slot {
    bool attached = false;
    bool draining = false;
    bool connected = false;
    std::optional<engine::RoomLinkLoss> loss;
    std::deque<wire::realtime::ServerMessage> inbox;
  };

  void Lose(engine::RoomLinkLoss loss);
  void CloseWhenUnused();

  std::shared_ptr<engine::RoomTransport> transport_;
  RealtimeSettings settings_;
  std::unique_ptr<engine::RoomLink> link_;
  std::array<Slot, wire::realtime::kMaxClientsPerLink> slots_{};
};

}  // namespace platform::realtime
