#include <gtest/gtest.h>

#include "server/economy/economy_fixture.h"
#include "server/hosting/webhook_queue.h"

namespace economy_testing {
namespace {

namespace rooms = server::rooms;

// The queue hands the rooms' stream on in order with the facts of the room it came from.
class WebhookQueueTest : public EconomyFixture {
 protected:
  rooms::ForwardOrigin Origin(std::int32_t actor, std::int32_t bet) {
    rooms::ForwardOrigin origin;
    origin.appId = "app";
    origin.appVersion = "1.2";
    origin.region = "eu";
    origin.room = "table";
    origin.roomSerial = 1;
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
  EXPECT_EQ(Balance(ann, "CO"), 900);
  EXPECT_EQ(Balance(bob, "CO"), 900);
}

}  // namespace
}  // namespace economy_testing
