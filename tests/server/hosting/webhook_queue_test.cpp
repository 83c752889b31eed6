/*
 * Feeds room events and property changes into the webhook queue and reads the player balances that
 * result in the economy. A push can return before its item is booked, so the tests call Stop or
 * Drain before they look at a balance. A small capacity and a backend held busy make the queue
 * fill up on purpose.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "server/economy/economy_fixture.h"
#include "server/hosting/webhook_queue.h"

namespace economy_testing {
namespace {

namespace rooms = server::rooms;

// The queue hands the rooms' stream on in order with the facts of the room it came from.
class WebhookQueueTest : public EconomyFixture {
 protected:
  // The bet stands in the room property "ba", apart from the one inside an event, so a test can
  // make the two disagree. A different serial makes it another room to the economy, even under the
  // same name.
  rooms::ForwardOrigin Origin(std::int32_t actor, std::int32_t bet, std::uint64_t serial = 1) {
    rooms::ForwardOrigin origin;
    origin.appId = "app";
    origin.appVersion = "1.2";
    origin.region = "eu";
    origin.room = "table";
    origin.roomSerial = serial;
    origin.userId = room.members[actor];
    origin.actor = actor;
    origin.master = 1;
    origin.members = room.members;
    origin.roomProperties = {{"ba", wr::Value::Int32(bet)}};
    return origin;
  }
};

TEST_F(WebhookQueueTest, StakesAndRulingsReachTheEconomyInTheRoomsOrder) {
  const std::string ann = SignInPlayer("device-ann");
  const std::string bob = SignInPlayer("device-bob");
  Seat(1, ann);
  Seat(2, bob);
  server::hosting::WebhookQueue queue(*economy, "run");
  queue.EventForwarded({Origin(1, 100), 101, PlayerInGame(ann, 100, 2, true)});
  queue.EventForwarded({Origin(1, 100), 101, PlayerInGame(bob, 100, 2, true)});
  queue.EventForwarded({Origin(1, 50), 8, Ranking(ann, 1, 100, 2)});  // at a bet the room does not have
  queue.PropertyForwarded({Origin(1, 100), 0, "go", wr::Value::Bool(true)});
  queue.EventForwarded({Origin(1, 100), 8, Ranking(ann, 1, 200, 2)});
  queue.Stop();
  // 1000 at the start less the stake of 100; neither ranking adds to the balance by itself.
  EXPECT_EQ(Balance(ann, "CO"), 900);
  EXPECT_EQ(Balance(bob, "CO"), 900);
}

TEST_F(WebhookQueueTest, AFullQueueHoldsTheRoomsBackAndLosesNoStake) {
  const std::string ann = SignInPlayer("device-ann");
  Seat(1, ann);
  constexpr std::size_t kCapacity = 3;
  constexpr int kMatches = 12;
  server::hosting::WebhookQueue queue(*economy, "run", kCapacity);
  std::atomic<int> pushed = 0;
  std::thread rooms;
  int pushedWhileBlocked = 0;
  testing::internal::CaptureStderr();
  // While the backend is busy the worker holds one item and the queue fills up behind it.
  backend().Serve([&](server::backend::BackendContext&) {
    // The pusher starts while this callback keeps the backend busy, so the worker gets stuck on
    // the first item. Of the 12 pushes, 1 is at the worker and 3 are queued, and the fifth has to
    // wait.
    rooms = std::thread([&] {
      for (int match = 1; match <= kMatches; ++match) {
        // Each match has its own serial, so 12 stakes of 10 are due: 1000 - 120 = 880.
        queue.EventForwarded({Origin(1, 10, static_cast<std::uint64_t>(match)), 101, PlayerInGame(ann, 10, 2, true)});
        ++pushed;
      }
    });
    for (int wait = 0; wait < 2000 && pushed < static_cast<int>(kCapacity) + 1; ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Leaves time for a push beyond the fourth to get through wrongly and be counted.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    pushedWhileBlocked = pushed;
  });
  // Joining inside the callback would hang: the pusher waits for space in the queue, and the
  // worker waits for the backend.
  rooms.join();
  queue.Drain();
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("the rooms wait"), std::string::npos) << "a stall is logged";
  EXPECT_EQ(pushedWhileBlocked, static_cast<int>(kCapacity) + 1) << "one item at the worker, the rest queued";
  EXPECT_EQ(Balance(ann, "CO"), 1000 - 10 * kMatches) << "every stake was taken once the backend was free";
}

TEST_F(WebhookQueueTest, AnItemAfterTheStopIsRefusedAloud) {
  const std::string ann = SignInPlayer("device-ann");
  Seat(1, ann);
  server::hosting::WebhookQueue queue(*economy, "run");
  queue.Stop();
  testing::internal::CaptureStderr();
  queue.EventForwarded({Origin(1, 10), 101, PlayerInGame(ann, 10, 2, true)});
  EXPECT_NE(testing::internal::GetCapturedStderr().find("not booked"), std::string::npos);
  EXPECT_EQ(Balance(ann, "CO"), 1000);
}

}  // namespace
}  // namespace economy_testing
