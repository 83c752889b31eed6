/*
 * Connects a device to a room host in the same process through the engine's link interface. Each
 * link keeps the shared handle it was opened with and looks at its open flag before touching the
 * host, so a host that has gone shows up as a lost link. Times are passed to the host in
 * milliseconds of the device's clock.
 */
#include "support/stand_in/in_process_room_transport.h"

#include <cmath>

namespace rooms_testing {

namespace {

using server::rooms::InProcessLinkState;
using server::rooms::InProcessLoss;

class InProcessRoomLink final : public engine::RoomLink {
 public:
  InProcessRoomLink(std::shared_ptr<RoomHostHandle> handle, std::shared_ptr<engine::Clock> clock,
                    const std::optional<server::rooms::LinkDelays>& delays)
      : handle_(std::move(handle)),
        clock_(std::move(clock)),
        id_(!handle_->open ? 0
            : delays       ? handle_->host->Connect(Now(), *delays)
                           : handle_->host->Connect(Now())) {}
  ~InProcessRoomLink() override { Close(); }
  InProcessRoomLink(const InProcessRoomLink&) = delete;
  InProcessRoomLink& operator=(const InProcessRoomLink&) = delete;

  server::rooms::ConnectionId Id() const { return id_; }

  bool Send(engine::RoomBytes message) override {
    // A link that is still connecting may send already; only a lost one or a closed host refuses.
    if (!handle_->open || handle_->host->State(id_, Now()) == InProcessLinkState::Lost) return false;
    handle_->host->Send(id_, std::move(message), Now());
    return true;
  }

  engine::RoomLinkUpdate Poll() override {
    engine::RoomLinkUpdate update;
    if (!handle_->open) {
      // A host that is gone looks to the client like a network that stopped answering.
      update.state = engine::RoomLinkState::Lost;
      update.loss = engine::RoomLinkLoss::TimedOut;
      return update;
    }
    auto& host = *handle_->host;
    // Messages are collected whatever the state turns out to be, so an update that reports a loss
    // can still carry some.
    update.messages = host.Receive(id_, Now());
    switch (host.State(id_, Now())) {
      case InProcessLinkState::Connecting:
        update.state = engine::RoomLinkState::Connecting;
        break;
      case InProcessLinkState::Connected:
        update.state = engine::RoomLinkState::Connected;
        break;
      case InProcessLinkState::Lost:
        update.state = engine::RoomLinkState::Lost;
        update.loss = LossOf(host.Loss(id_));
        break;
    }
    return update;
  }

  void Close() override {
    if (handle_->open) handle_->host->Close(id_, Now());
  }

 private:
  // A severed link is reported as a timeout, since a client whose network drops gets no farewell.
  static engine::RoomLinkLoss LossOf(InProcessLoss loss) {
    switch (loss) {
      case InProcessLoss::Severed:
        return engine::RoomLinkLoss::TimedOut;
      case InProcessLoss::BadMessage:
        return engine::RoomLinkLoss::RefusedByServer;
      case InProcessLoss::ClosedByDevice:
      case InProcessLoss::None:
        break;
    }
    return engine::RoomLinkLoss::Closed;
  }
  std::int64_t Now() const { return std::llround(clock_->Seconds() * 1000.0); }

  // Connect needs the handle and the clock while id_ is being initialised, so both must stay
  // declared before it.
  std::shared_ptr<RoomHostHandle> handle_;
  std::shared_ptr<engine::Clock> clock_;
  server::rooms::ConnectionId id_;
};

}  // namespace

std::unique_ptr<engine::RoomLink> InProcessRoomTransport::Open(const std::string& /*address*/) {
  // A handle that is closed from the start never reaches the host.
  auto handle = reachable_ ? slot_->Current() : std::make_shared<RoomHostHandle>(RoomHostHandle{nullptr, false});
  auto link = std::make_unique<InProcessRoomLink>(std::move(handle), clock_, delays_);
  // With a closed handle this becomes 0, as no connection was made.
  lastLink_ = link->Id();
  return link;
}

}  // namespace rooms_testing
