/*
 * Drives recording clients against one in-process room host, with time that moves when a test
 * calls Run. A test makes devices and clients, asks for operations, runs the clock so that
 * requests and answers can cross the delayed links, then compares the text lines each client
 * logged. The clients share the host and one manual clock, so a log that is read before a Run
 * holds just what happened synchronously. Taking a log empties it, which lets each check cover the
 * stretch since the last one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "recording_client.h"
#include "support/room_test_doubles.h"
#include "support/stand_in/in_process_room_transport.h"

namespace rooms_testing {
namespace {

namespace pr = platform::realtime;
namespace wr = wire::realtime;

// Devices in one process, each with its own link hub, meeting at one in-process room service.
class RealtimeClientTest : public ::testing::Test {
 protected:
  // Clients made on the same device share its hub. The transport is kept beside it so that a test
  // can ask which link was opened last and cut it.
  struct Device {
    std::shared_ptr<InProcessRoomTransport> transport;
    std::shared_ptr<pr::RoomLinkHub> hub = std::make_shared<pr::RoomLinkHub>();
  };

  explicit RealtimeClientTest(std::uint64_t seed = 3)
      : host_(std::make_shared<server::rooms::InProcessRoomHost>(authenticator_, webhooks_, seed,
                                                                 server::rooms::LinkDelays{1, 60})) {}

  Device& NewDevice() {
    // The vector holds pointers, so a Device& handed out earlier stays valid when a later call
    // makes the vector grow.
    auto& device = devices_.emplace_back(std::make_unique<Device>());
    device->transport = std::make_shared<InProcessRoomTransport>(host_, clock_);
    device->hub->Configure(device->transport, pr::RealtimeSettings{"rooms.tumbleyard.test:7000"});
    return *device;
  }
  RecordingClient& NewClient(Device& device, const std::string& user, wr::ClientRole role = wr::ClientRole::User) {
    // The token must exist before the client connects, and its text must equal the "token-" + user
    // that RecordingClient::Connect sends.
    authenticator_.Issue("app", user, "token-" + user);
    auto& client = clients_.emplace_back(std::make_unique<RecordingClient>(device.hub));
    client->SetRole(role);
    EXPECT_TRUE(client->Connect(user));
    return *client;
  }
  // Pumps every client every 50 ms of device time, as the match does.
  void Run(double seconds) {
    // Run(0.1) makes two steps, at t = 0 and t = 0.05. The clock moves first in each step, then
    // the clients are serviced in the order they were made.
    for (double t = 0; t < seconds; t += 0.05) {
      clock_->Advance(0.05);
      for (auto& client : clients_) client->Service();
    }
  }
  // Moves the lines out and leaves the log empty, so the next call returns just what came after
  // this one.
  static std::vector<std::string> Taken(RecordingClient& client) { return std::exchange(client.log, {}); }
  static wr::RoomOptions Options() {
    wr::RoomOptions options;
    options.maxPlayers = 4;
    options.publishUserId = true;
    options.checkUserOnJoin = true;
    // The lost-link test rejoins a little over two seconds of clock time after the cut, well
    // within these 15000 ms.
    options.playerTtlMs = 15000;
    return options;
  }
  // Two devices' users in one room: the first created it.
  void Meet(RecordingClient& a, RecordingClient& b) {
    // Signing in takes several trips over the delayed links, and each later request needs the
    // result of the one before it, hence a Run between all the steps. The ASSERT macros require
    // this helper to return void.
    Run(1);
    ASSERT_TRUE(a.OpCreateRoom("table", Options(), "classic"));
    Run(1);
    // The name "classic" and the limit of 4 repeat what the room was created with, so the random
    // join can find it.
    ASSERT_TRUE(b.OpJoinRandomRoom({"classic", {}, 4, true}));
    Run(1);
    ASSERT_TRUE(a.InRoom() && b.InRoom());
  }

  // Members are destroyed in reverse order: clients and devices go first, then the fixture's hold
  // on the host, and last the authenticator and webhooks that the host was built with. Keep both
  // declared above host_.
  TableAuthenticator authenticator_;
  RecordingWebhooks webhooks_;
  std::shared_ptr<engine::ManualClock> clock_ = std::make_shared<engine::ManualClock>();
  std::shared_ptr<server::rooms::InProcessRoomHost> host_;
  std::vector<std::unique_ptr<Device>> devices_;
  std::vector<std::unique_ptr<RecordingClient>> clients_;
};

TEST_F(RealtimeClientTest, SignsInAndJoinsTheDefaultLobbyByItselfOrIsRefused) {
  RecordingClient& ann = NewClient(NewDevice(), "ann");
  EXPECT_TRUE(Taken(ann).empty()) << "nothing happens outside the service";
  Run(1);
  // The test asks for nothing after Connect, so the second response answers a request the client
  // made by itself.
  EXPECT_EQ(Taken(ann), (std::vector<std::string>{"status 1024", "response 230 0", "response 229 0"}));
  EXPECT_EQ(ann.State(), pr::ClientState::JoinedLobby);

  // NewClient would issue a token, so this client is built directly. It still goes into clients_,
  // because Run services the clients found there. Connect succeeds even so: the refusal arrives
  // later, as a response with a code other than 0.
  auto& mallory = *clients_.emplace_back(std::make_unique<RecordingClient>(NewDevice().hub));
  ASSERT_TRUE(mallory.Connect("mallory"));  // no token was issued
  Run(1);
  EXPECT_EQ(Taken(mallory), (std::vector<std::string>{"status 1024", "response 230 3"}));
  EXPECT_EQ(mallory.State(), pr::ClientState::Disconnected);
  EXPECT_FALSE(pr::RealtimeClient(std::make_shared<pr::RoomLinkHub>()).ConnectToRegionMaster("eu"))
      << "no application id, no way to the service";
}

TEST_F(RealtimeClientTest, TwoDevicesMeetWriteAndHearEventsInOneOrder) {
  RecordingClient& ann = NewClient(NewDevice(), "ann");
  RecordingClient& bob = NewClient(NewDevice(), "bob");
  Meet(ann, bob);
  EXPECT_EQ(Taken(bob).back(), "event 255 actor 2 bob") << "the joiner hears of its own entry";
  EXPECT_EQ(Taken(ann).back(), "event 255 actor 2 bob");
  EXPECT_EQ(ann.CurrentRoom()->MasterClientId(), 1);
  EXPECT_EQ(bob.Server(), pr::ServerKind::GameServer);

  ASSERT_TRUE(ann.OpSetPropertiesOfActor(2, "c", wr::Value::Byte(3)));
  // No Run has happened since the write, so the value read here comes from ann's own copy of the
  // room.
  EXPECT_EQ(ann.CurrentRoom()->FindActor(2)->properties.at("c"), wr::Value::Byte(3)) << "seen at once";
  ASSERT_TRUE(ann.OpRaiseEvent(2, wr::EventData{{1, wr::Value::Byte(3)}}, {}));
  ASSERT_TRUE(bob.OpRaiseEvent(4, std::nullopt, {}));
  ASSERT_TRUE(bob.OpRaiseEvent(6, std::nullopt, {wr::Receivers::Master, {}, false}));
  Run(1);
  std::vector<std::string> annSaw = Taken(ann);
  std::vector<std::string> bobSaw = Taken(bob);
  // Gives the index of a line, or the log's size when the line is missing. Comparing with size()
  // therefore checks for absence, and a missing "set" line would fail the "comes before" check.
  auto at = [](const std::vector<std::string>& log, const std::string& line) {
    return std::find(log.begin(), log.end(), line) - log.begin();
  };
  EXPECT_LT(at(bobSaw, "set c of 2"), at(bobSaw, "event 2 actor 1")) << "a device's write comes before its event";
  EXPECT_EQ(at(bobSaw, "event 6 actor 2"), static_cast<std::ptrdiff_t>(bobSaw.size())) << "to the master only";
  // Each log has one line that the other rightly lacks: the master's event at ann, and ann's write
  // at bob. With those removed, both hold events 2 and 4, which also shows that raisers hear their
  // own events.
  std::erase(annSaw, "event 6 actor 2");
  std::erase(bobSaw, "set c of 2");
  EXPECT_EQ(annSaw, bobSaw) << "the same order on both devices, whatever the link delays";
  EXPECT_EQ(annSaw.size(), 2U);
  EXPECT_EQ(bob.LocalPlayer().properties.at("c"), wr::Value::Byte(3));
}

TEST_F(RealtimeClientTest, ASeatsWriteReachesOtherDevicesBeforeTheUsersEventThatFollowsIt) {
  Device& phone = NewDevice();
  RecordingClient& ann = NewClient(phone, "ann");
  // The seat sits on ann's device and so shares her hub. The order checked below is between two
  // different users of one device, not within one client.
  RecordingClient& bot = NewClient(phone, "ks-bot-00000001", wr::ClientRole::HostedSeat);
  RecordingClient& bob = NewClient(NewDevice(), "bob");
  Meet(ann, bob);
  ASSERT_TRUE(bot.OpJoinRoom("table"));
  Run(1);
  // Drops the lines about entering the room, so that the indexes below start at the first turn.
  Taken(bob);
  for (int turn = 0; turn < 20; ++turn) {
    ASSERT_TRUE(bot.OpSetPropertiesOfActor(bot.LocalPlayer().number, "dr", wr::Value::Items({wr::Value::Int32(turn)})));
    ASSERT_TRUE(ann.OpRaiseEvent(4, std::nullopt, {}));
  }
  Run(3);
  std::vector<std::string> seen = Taken(bob);
  // Twenty turns give two lines each. Turn 3, for example, must fill indexes 6 and 7, the write
  // first. The seat is actor 3 because it joined after ann and bob.
  ASSERT_EQ(seen.size(), 40U);
  for (std::size_t i = 0; i < seen.size(); i += 2) {
    EXPECT_EQ(seen[i], "set dr of 3");
    EXPECT_EQ(seen[i + 1], "event 4 actor 1");
  }
}

TEST_F(RealtimeClientTest, ALostLinkIsReportedAndTheUserRejoinsAsItselfWithThePresentState) {
  RecordingClient& ann = NewClient(NewDevice(), "ann");
  Device& tablet = NewDevice();
  RecordingClient& bob = NewClient(tablet, "bob");
  Meet(ann, bob);
  Taken(ann);
  Taken(bob);

  // Bob is the one client on the tablet, so its transport's last link is his. The host takes the
  // time in whole milliseconds, rounded from the clock's seconds.
  host_->Sever(tablet.transport->LastLink(), std::llround(clock_->Seconds() * 1000));
  Run(0.1);
  EXPECT_EQ(Taken(bob), (std::vector<std::string>{"status 1040", "status 1025"}));
  EXPECT_EQ(bob.State(), pr::ClientState::Disconnected);
  // Both writes are made while bob is away, so he can learn of them only from the state he
  // receives on rejoining.
  ASSERT_TRUE(ann.OpSetPropertiesOfActor(2, "c", wr::Value::Byte(3)));
  ASSERT_TRUE(ann.OpSetPropertiesOfRoom("ct", wr::Value::Byte(1), true));
  Run(1);
  EXPECT_TRUE(ann.CurrentRoom()->FindActor(2)->inactive);

  // The same client object connects again without setting its user or token anew, and gets its old
  // actor number 2 back.
  ASSERT_TRUE(bob.ConnectToRegionMaster("eu"));
  Run(1);
  ASSERT_TRUE(bob.OpRejoinRoom("table"));
  Run(1);
  ASSERT_TRUE(bob.InRoom());
  EXPECT_EQ(bob.LocalPlayer().number, 2);
  EXPECT_EQ(bob.LocalPlayer().properties.at("c"), wr::Value::Byte(3));
  EXPECT_EQ(bob.CurrentRoom()->CustomProperties().at("ct"), wr::Value::Byte(1));
  EXPECT_EQ(Taken(bob).back(), "event 255 actor 2 bob");
  EXPECT_FALSE(ann.CurrentRoom()->FindActor(2)->inactive);
  // Two properties were written, but only the room write passed true as its last argument, and it
  // alone reached the webhooks.
  ASSERT_EQ(webhooks_.properties.size(), 1U);
  EXPECT_EQ(webhooks_.properties[0].origin.userId, "ann");
}

TEST_F(RealtimeClientTest, ADisconnectAskedForEndsWithDisconnectAndTheActorGoesAtOnce) {
  RecordingClient& ann = NewClient(NewDevice(), "ann");
  RecordingClient& bob = NewClient(NewDevice(), "bob");
  Meet(ann, bob);
  Taken(ann);
  bob.Disconnect();
  Run(1);
  EXPECT_EQ(Taken(bob).back(), "status 1025 asked");
  EXPECT_EQ(Taken(ann), (std::vector<std::string>{"event 254 actor 2 bob"}));
  // A lost link leaves the actor in the room marked inactive. After a requested disconnect it is
  // gone within a second, without waiting for the 15000 ms.
  EXPECT_EQ(ann.CurrentRoom()->FindActor(2), nullptr);
}

TEST_F(RealtimeClientTest, OutsideARoomOnlyAnUnforwardedWriteOfTheOwnActorIsKept) {
  RecordingClient& bot = NewClient(NewDevice(), "ks-bot-00000001", wr::ClientRole::HostedSeat);
  std::int32_t own = bot.LocalPlayer().number;
  // The client has no room yet, so the write has nowhere to go and is held locally until the join
  // at the end of the test.
  EXPECT_TRUE(bot.OpSetPropertiesOfActor(own, "bt", wr::Value::Bool(true)));
  EXPECT_FALSE(bot.OpSetPropertiesOfActor(own, "kk", wr::Value::Bool(false), true));
  EXPECT_FALSE(bot.OpSetPropertiesOfActor(5, "c", wr::Value::Byte(1)));
  EXPECT_FALSE(bot.OpRaiseEvent(1, std::nullopt, {}));
  Run(1);
  std::vector<std::string> log = Taken(bot);
  // Three calls were refused above, yet the whole log holds exactly two lines of this level.
  EXPECT_EQ(std::count(log.begin(), log.end(), "debug 1"), 2);
  RecordingClient& ann = NewClient(NewDevice(), "ann");
  Run(1);
  ASSERT_TRUE(ann.OpCreateRoom("table", Options(), ""));
  ASSERT_TRUE(bot.OpJoinRoom("table"));
  Run(1);
  // Ann created the room as actor 1, so the seat entered as actor 2. The value it wrote under its
  // earlier number now belongs to that actor.
  EXPECT_EQ(ann.CurrentRoom()->FindActor(2)->properties.at("bt"), wr::Value::Bool(true)) << "it went in with the actor";
}

}  // namespace
}  // namespace rooms_testing
