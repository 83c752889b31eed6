/*
 * Puts many devices in one room in simulated time and checks that the healthy ones see the same
 * events in the same order. Requests go out encoded through the in-process host, and stepping the
 * clock collects the decoded replies per device. The device that sends undecodable bytes loses its
 * link, and the others must stay connected.
 */
#include <gtest/gtest.h>

#include <vector>

#include "server/rooms/in_process_host.h"
#include "support/room_test_doubles.h"
#include "wire/realtime/codec.h"

namespace rooms_testing {
namespace {

namespace wr = wire::realtime;
using server::rooms::ConnectionId;

// Fifty devices in one room over links with seeded delays; one of them sends garbage halfway.
class RoomCrowdTest : public ::testing::Test {
 protected:
  static constexpr int kDevices = 50;

  void Send(ConnectionId link, wr::Request request) {
    host_.Send(link, wr::Encode(wr::ClientMessage{0, std::move(request)}), nowMs_);
  }
  // Runs the links for a while and collects what each device received.
  void Run(std::int64_t ms) {
    // Time moves in steps of 10 ms and carries on from the last call. A failed ASSERT leaves just
    // this method, not the test that called it.
    for (std::int64_t end = nowMs_ + ms; nowMs_ < end; nowMs_ += 10) {
      for (std::size_t i = 0; i < links_.size(); ++i) {
        for (const wr::Bytes& bytes : host_.Receive(links_[i], nowMs_)) {
          wr::Decoded<wr::ServerMessage> decoded = wr::DecodeServerMessage(bytes);
          ASSERT_TRUE(decoded.message) << decoded.error;
          received_[i].push_back(decoded.message->reply);
        }
      }
    }
  }
  std::vector<std::uint8_t> EventsSeenBy(std::size_t device) const {
    std::vector<std::uint8_t> codes;
    for (const wr::Reply& reply : received_[device]) {
      if (const auto* event = std::get_if<wr::CustomEvent>(&reply)) codes.push_back(event->code);
    }
    return codes;
  }

  TableAuthenticator authenticator_;
  RecordingWebhooks webhooks_;
  server::rooms::InProcessRoomHost host_{authenticator_, webhooks_, 7, {5, 80}};
  std::int64_t nowMs_ = 0;
  std::vector<ConnectionId> links_;
  // Shares its index with links_; all 50 slots exist from the start, while links_ grows as devices
  // connect.
  std::vector<std::vector<wr::Reply>> received_ = std::vector<std::vector<wr::Reply>>(kDevices);
};

TEST_F(RoomCrowdTest, FiftyDevicesShareOneOrderAndABadOneDisturbsNobody) {
  wr::RoomOptions options;
  options.maxPlayers = kDevices;
  options.playerTtlMs = 15000;
  for (int i = 0; i < kDevices; ++i) {
    std::string user = "user" + std::to_string(i);
    authenticator_.Issue("app", user, "t");
    links_.push_back(host_.Connect(nowMs_));
    Send(links_.back(), wr::AuthenticateRequest{"app", "1.2", "eu", user, {}, {{"username", user}, {"token", "t"}}});
    if (i == 0) {
      Send(links_.back(), wr::CreateRoomRequest{"crowd", "", options, {}});
      // The room must exist before the second device asks for a random one, and the creating
      // request needs time to cross the delayed link.
      Run(200);
    } else {
      Send(links_.back(), wr::JoinRandomRoomRequest{"", {}, 0, true, {}});
    }
  }
  // The joins must be through before the first event, or a late device would miss some.
  Run(500);
  for (int i = 0; i < kDevices; ++i) {
    // Goes out raw and ahead of the device's own event, so event 25 must not reach the others.
    if (i == kDevices / 2) host_.Send(links_[i], {0xC1, 0x00}, nowMs_);
    // The event code is the sender's index, so a list of codes shows the order in which the
    // senders were heard.
    Send(links_[i], wr::RaiseEventRequest{static_cast<std::uint8_t>(i), std::nullopt, wr::Receivers::All, {}, false});
  }
  Run(1000);

  EXPECT_EQ(host_.Loss(links_[kDevices / 2]), server::rooms::InProcessLoss::BadMessage);
  std::vector<std::uint8_t> first = EventsSeenBy(0);
  EXPECT_EQ(first.size(), static_cast<std::size_t>(kDevices - 1)) << "every event but the bad device's";
  for (int i = 1; i < kDevices; ++i) {
    if (i == kDevices / 2) continue;
    EXPECT_EQ(EventsSeenBy(i), first) << "device " << i;
    EXPECT_EQ(host_.State(links_[i], nowMs_), server::rooms::InProcessLinkState::Connected);
  }
}

}  // namespace
}  // namespace rooms_testing
