#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/room_transport.h"
#include "server/rooms/in_process_host.h"

namespace rooms_testing {

// One room host as the links of devices see it. Once closed, its links are lost and never touch the
// host again, so that the host may be destroyed, as when the server goes away.
struct RoomHostHandle {
  std::shared_ptr<server::rooms::InProcessRoomHost> host;
  bool open = true;
};

// Where new links find the room host of the moment.
class RoomHostSlot {
 public:
  explicit RoomHostSlot(std::shared_ptr<server::rooms::InProcessRoomHost> host) { Replace(std::move(host)); }
  std::shared_ptr<RoomHostHandle> Current() const { return current_; }
  // The links to the previous host are lost at once.
  void Replace(std::shared_ptr<server::rooms::InProcessRoomHost> host) {
    if (current_) current_->open = false;
    current_ = std::make_shared<RoomHostHandle>(RoomHostHandle{std::move(host)});
  }

 private:
  std::shared_ptr<RoomHostHandle> current_;
};

// A device's way to the room service in this process, on the device's clock.
class InProcessRoomTransport final : public engine::RoomTransport {
 public:
  InProcessRoomTransport(std::shared_ptr<server::rooms::InProcessRoomHost> host, std::shared_ptr<engine::Clock> clock)
      : InProcessRoomTransport(std::make_shared<RoomHostSlot>(std::move(host)), std::move(clock)) {}
  // Without delays of its own, a link takes the host's.
  InProcessRoomTransport(std::shared_ptr<RoomHostSlot> slot, std::shared_ptr<engine::Clock> clock,
                         std::optional<server::rooms::LinkDelays> delays = std::nullopt)
      : slot_(std::move(slot)), clock_(std::move(clock)), delays_(delays) {}

  std::unique_ptr<engine::RoomLink> Open(const std::string& address) override;
  server::rooms::ConnectionId LastLink() const { return lastLink_; }
  // While unreachable, as when the device's network is gone, every link opened is lost at once.
  void SetReachable(bool reachable) { reachable_ = reachable; }

 private:
  std::shared_ptr<RoomHostSlot> slot_;
  std::shared_ptr<engine::Clock> clock_;
  std::optional<server::rooms::LinkDelays> delays_;
  server::rooms::ConnectionId lastLink_ = 0;
  bool reachable_ = true;
};

}  // namespace rooms_testing
