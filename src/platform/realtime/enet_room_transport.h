#pragma once

#include <memory>
#include <string>

#include "engine/core/room_transport.h"

namespace platform::realtime {

// Links to the room service over UDP, through ENet. A link does its network work only when polled,
// on the thread that polls it. Given an endpoint, every link goes there whatever address it names, as
// the stable service names lead to the chosen server.
class EnetRoomTransport final : public engine::RoomTransport {
 public:
  explicit EnetRoomTransport(std::string connectTo = {});
  ~EnetRoomTransport() override;
  EnetRoomTransport(const EnetRoomTransport&) = delete;
  EnetRoomTransport& operator=(const EnetRoomTransport&) = delete;

  std::unique_ptr<engine::RoomLink> Open(const std::string& address) override;
  // A link counts from its opening until it is let go: until then it has traffic or a loss to report.
  bool HasOpenLinks() const override { return openLinks_.use_count() > 1; }

 private:
  bool ready_ = false;
  std::string connectTo_;
  std::shared_ptr<void> openLinks_ = std::make_shared<int>(0);  // one more owner for each link alive
};

}  // namespace platform::realtime
