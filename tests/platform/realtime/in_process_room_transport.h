#pragma once

#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/room_transport.h"
#include "server/rooms/in_process_host.h"

namespace rooms_testing {

// A device's way to the room service in this process, on the device's clock.
class InProcessRoomTransport final : public engine::RoomTransport {
 public:
  InProcessRoomTransport(std::shared_ptr<server::rooms::InProcessRoomHost> host, std::shared_ptr<engine::Clock> clock)
      : host_(std::move(host)), clock_(std::move(clock)) {}

  std::unique_ptr<engine::RoomLink> Open(const std::string& address) override;
  server::rooms::ConnectionId LastLink() const { return lastLink_; }

 private:
  std::shared_ptr<server::rooms::InProcessRoomHost> host_;
  std::shared_ptr<engine::Clock> clock_;
  server::rooms::ConnectionId lastLink_ = 0;
};

}  // namespace rooms_testing
