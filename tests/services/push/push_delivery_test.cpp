#include <gtest/gtest.h>

#include "platform/push/push_client.h"
#include "services/push/one_signal_manager.h"
#include "services/push/recording_listener.h"
#include "support/stand_in/online_device.h"

namespace {

using Kestrune::ToolBox::Services::OneSignalManager;
using Kestrune::ToolBox::Services::PushPayload;
using services_testing::RecordingListener;
using testing_support::OnlineDevice;
using testing_support::RunTogether;

// Two phones with the game open, each listening for pushes, on one set of stand-in services.
class PushDeliveryTest : public testing::Test {
 protected:
  // The listeners are set before time runs, so that they hear the report that the push service is
  // ready.
  PushDeliveryTest() {
    Listen(alice, aliceHears);
    Listen(bob, bobHears);
    RunTogether({&alice, &bob}, 1.0);
  }
  static void Listen(OnlineDevice& device, RecordingListener& listener) {
    // The scope decides whose manager Instance returns; with two phones in one process, a call
    // without it could not be tied to the right one.
    engine::Runtime::Scope scope(device.runtime());
    OneSignalManager::Instance().SetListener(&listener);
  }
  static std::string PlayerId(OnlineDevice& device) {
    engine::Runtime::Scope scope(device.runtime());
    return OneSignalManager::Instance().m_playerUID();
  }
  // The message is repeated in the data as the news text, so a test can check both ways it
  // travels. The delay is in seconds, and 0 sends at once.
  static void Send(OnlineDevice& from, const std::string& to, const std::string& message, std::uint32_t delay = 0) {
    engine::Runtime::Scope scope(from.runtime());
    const PushPayload data = {{"type", "NEWS_FEED"}, {"newsfeed", message}};
    OneSignalManager::Instance().SendPushNotification({to}, "Hello", message, "", &data, "", delay);
  }

  testing_support::StandInWorld world;
  OnlineDevice alice{world, 1};
  OnlineDevice bob{world, 2};
  RecordingListener aliceHears;
  RecordingListener bobHears;
};

TEST_F(PushDeliveryTest, APushReachesTheOtherDeviceWithinThreeSeconds) {
  // One report of true each, from the second run in the constructor.
  EXPECT_EQ(aliceHears.ready, (std::vector<bool>{true}));
  EXPECT_EQ(bobHears.ready, (std::vector<bool>{true}));
  Send(alice, PlayerId(bob), "table 7");
  RunTogether({&alice, &bob}, 3.0);
  EXPECT_EQ(aliceHears.sent, (std::vector<bool>{true}));
  ASSERT_EQ(bobHears.received.size(), 1U);
  EXPECT_EQ(bobHears.received[0].message, "table 7");
  EXPECT_EQ(bobHears.received[0].payload->at("newsfeed"), "table 7");
  EXPECT_TRUE(bobHears.received[0].active);
  EXPECT_TRUE(aliceHears.received.empty());
}

TEST_F(PushDeliveryTest, APushToAClosedGameArrivesAtItsNextStart) {
  // The id is read while the game is still open, because the restarted one has not run yet and the
  // push needs its address.
  const std::string bobId = PlayerId(bob);
  bob.Restart();  // the new runtime knows nothing of the old listener
  Send(alice, bobId, "while you were away");
  // Only Alice runs, so the push is on its way before Bob's new game has done anything.
  RunTogether({&alice}, 2.0);
  RecordingListener bobAgain;
  Listen(bob, bobAgain);
  RunTogether({&alice, &bob}, 2.0);
  EXPECT_EQ(PlayerId(bob), bobId);
  ASSERT_EQ(bobAgain.received.size(), 1U);
  EXPECT_EQ(bobAgain.received[0].message, "while you were away");
  // The push came while the game was closed, so it is reported as not active, unlike one that
  // arrives during play.
  EXPECT_FALSE(bobAgain.received[0].active);
}

TEST_F(PushDeliveryTest, ADelayedPushWaitsAndTheSubscriptionSwitchIsKept) {
  // With a delay of 10 seconds nothing may arrive in the first 8; after 4 more, 12 in all, the
  // push must be there.
  Send(alice, PlayerId(bob), "later", 10);
  RunTogether({&alice, &bob}, 8.0);
  EXPECT_TRUE(bobHears.received.empty());
  RunTogether({&alice, &bob}, 4.0);
  ASSERT_EQ(bobHears.received.size(), 1U);

  {
    engine::Runtime::Scope scope(bob.runtime());
    bob.runtime().Local<platform::push::PushClient>().SetSubscription(false);
  }
  // This second lets the switch reach the service before the next push is sent.
  RunTogether({&alice, &bob}, 1.0);
  Send(alice, PlayerId(bob), "unwanted");
  RunTogether({&alice, &bob}, 3.0);
  EXPECT_EQ(bobHears.received.size(), 1U);
  // The first push was accepted and the second refused, so the sender learns that Bob is no longer
  // subscribed.
  EXPECT_EQ(aliceHears.sent, (std::vector<bool>{true, false}));
}

TEST_F(PushDeliveryTest, APushWaitingForAClosedGameOutlivesARestartOfTheServer) {
  const std::string bobId = PlayerId(bob);
  bob.Restart();
  Send(alice, bobId, "sent before the restart");
  RunTogether({&alice}, 2.0);
  // At this moment the undelivered push waits on the server's side, so it arrives only if the
  // server kept it through its own restart.
  world.Restart();
  RecordingListener bobAgain;
  Listen(bob, bobAgain);
  RunTogether({&alice, &bob}, 3.0);
  EXPECT_EQ(PlayerId(bob), bobId);
  ASSERT_EQ(bobAgain.received.size(), 1U);
  EXPECT_EQ(bobAgain.received[0].message, "sent before the restart");
  EXPECT_FALSE(bobAgain.received[0].active);

  // Alice's phone was never restarted; it has to go on sending with the registration it made
  // before the server went down.
  Send(alice, bobId, "after the restart");
  RunTogether({&alice, &bob}, 3.0);
  ASSERT_EQ(bobAgain.received.size(), 2U);
  EXPECT_EQ(bobAgain.received[1].message, "after the restart");
  EXPECT_EQ(aliceHears.ready, (std::vector<bool>{true})) << "the relay still knows the sender";
}

}  // namespace
