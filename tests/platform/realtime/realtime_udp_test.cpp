/*
 * Runs the room server and several clients over real UDP sockets on the local machine, in real
 * time. Nothing is received by a client until its Service is called, so each test has a pump that
 * services the clients in turn until a condition holds or the rounds run out. The first test
 * follows a property and an event through the server, and the second stops servicing one client to
 * see that its link alone is ended. Requests are followed by a pumped wait before anything that
 * depends on their outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/realtime/enet_room_transport.h"
#include "recording_client.h"
#include "server/rooms/room_server.h"
#include "support/room_test_doubles.h"

namespace rooms_testing {
namespace {

namespace pr = platform::realtime;
namespace wr = wire::realtime;

// A real room server on loopback and two devices talking to it over UDP.
TEST(RealtimeUdp, TwoDevicesExchangeAPropertyAndAnEventThroughARealServer) {
  // Declared before the server, so they are destroyed after it.
  TableAuthenticator authenticator;
  RecordingWebhooks webhooks;
  authenticator.Issue("app", "ann", "token-ann");
  authenticator.Issue("app", "bob", "token-bob");
  // Port 0 lets the system choose a free port, so the real one has to be read back from the server
  // before the clients' address can be built.
  server::rooms::RoomServer server({"127.0.0.1", 0}, authenticator, webhooks);
  ASSERT_NE(server.Port(), 0);
  pr::RealtimeSettings settings{"127.0.0.1:" + std::to_string(server.Port())};

  auto transport = std::make_shared<pr::EnetRoomTransport>();
  auto annHub = std::make_shared<pr::RoomLinkHub>();
  auto bobHub = std::make_shared<pr::RoomLinkHub>();
  annHub->Configure(transport, settings);
  bobHub->Configure(transport, settings);
  RecordingClient ann(annHub);
  RecordingClient bob(bobHub);
  // Real time passes here, in short waits and a bounded number of them.
  auto pumpUntil = [&](const std::function<bool()>& done) {
    for (int round = 0; round < 2000 && !done(); ++round) {
      ann.Service();
      bob.Service();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  };

  ASSERT_TRUE(ann.Connect("ann"));
  ASSERT_TRUE(bob.Connect("bob"));
  ASSERT_TRUE(pumpUntil(
      [&] { return ann.State() == pr::ClientState::JoinedLobby && bob.State() == pr::ClientState::JoinedLobby; }));
  wr::RoomOptions options;
  options.maxPlayers = 2;
  options.publishUserId = true;
  ASSERT_TRUE(ann.OpCreateRoom("table", options, ""));
  ASSERT_TRUE(pumpUntil([&] { return ann.InRoom(); }));
  ASSERT_TRUE(bob.OpJoinRoom("table"));
  // Bob being in the room does not mean ann has heard of it. Waiting for both lets the later steps
  // rely on her knowing actor 2.
  ASSERT_TRUE(pumpUntil([&] { return bob.InRoom() && ann.CurrentRoom()->PlayerCount() == 2; }));

  ASSERT_TRUE(bob.OpSetPropertiesOfActor(2, "tk", wr::Value::Items({wr::Value::Int32(0), wr::Value::Int32(5)})));
  ASSERT_TRUE(bob.OpRaiseEvent(5, wr::EventData{{3, wr::Value::Int32(1)}}, {}));
  // The property was sent before the event, so once the event is the last line the property must
  // already be in place, and its line must be the one just before.
  ASSERT_TRUE(pumpUntil([&] { return !ann.log.empty() && ann.log.back() == "event 5 actor 2"; }));
  EXPECT_EQ(ann.CurrentRoom()->FindActor(2)->properties.at("tk"),
            wr::Value::Items({wr::Value::Int32(0), wr::Value::Int32(5)}));
  EXPECT_EQ(ann.log.at(ann.log.size() - 2), "set tk of 2");

  bob.Disconnect();
  // The two conditions are reached separately: bob's own link closes, and ann is told by the
  // server that he left.
  ASSERT_TRUE(
      pumpUntil([&] { return bob.State() == pr::ClientState::Disconnected && ann.CurrentRoom()->PlayerCount() == 1; }));
  EXPECT_EQ(bob.log.back(), "status 1025 asked");
}

// A device that stops taking what it is sent holds back neither the room nor the server: its own
// queue at the server overflows, its link alone is ended, and the others play on in order.
TEST(RealtimeUdp, ADeviceThatStopsReadingIsCutOffAndHoldsNobodyUp) {
  TableAuthenticator authenticator;
  RecordingWebhooks webhooks;
  for (const char* user : {"ann", "bob", "cid"}) authenticator.Issue("app", user, std::string("token-") + user);
  server::rooms::RoomServerOptions serverOptions;
  // 262144 bytes, small enough for the burst below to exceed it almost four times.
  serverOptions.maxQueuedBytesPerLink = 256 * 1024;
  server::rooms::RoomServer server(serverOptions, authenticator, webhooks);
  pr::RealtimeSettings settings{"127.0.0.1:" + std::to_string(server.Port())};
  auto transport = std::make_shared<pr::EnetRoomTransport>();
  std::vector<std::unique_ptr<RecordingClient>> devices;
  for (int i = 0; i < 3; ++i) {
    auto hub = std::make_shared<pr::RoomLinkHub>();
    hub->Configure(transport, settings);
    devices.push_back(std::make_unique<RecordingClient>(hub));
  }
  RecordingClient& ann = *devices[0];
  RecordingClient& bob = *devices[1];
  RecordingClient& cid = *devices[2];
  bool cidReads = true;
  auto pumpUntil = [&](const std::function<bool()>& done) {
    for (int round = 0; round < 3000 && !done(); ++round) {
      ann.Service();
      bob.Service();
      // While cidReads is false this client is not serviced, so it takes nothing in and its state
      // and log stand still.
      if (cidReads) cid.Service();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  };
  ASSERT_TRUE(ann.Connect("ann") && bob.Connect("bob") && cid.Connect("cid"));
  ASSERT_TRUE(pumpUntil([&] {
    return std::all_of(devices.begin(), devices.end(),
                       [](const auto& device) { return device->State() == pr::ClientState::JoinedLobby; });
  }));
  wr::RoomOptions options;
  options.maxPlayers = 3;
  ASSERT_TRUE(ann.OpCreateRoom("table", options, ""));
  ASSERT_TRUE(pumpUntil([&] { return ann.InRoom(); }));
  ASSERT_TRUE(bob.OpJoinRoom("table") && cid.OpJoinRoom("table"));
  ASSERT_TRUE(pumpUntil([&] { return bob.InRoom() && cid.InRoom() && ann.CurrentRoom()->PlayerCount() == 3; }));

  cidReads = false;
  // 960 KB over 240 events is about 4 KB each, nearly all of it the text of kMaxTextBytes
  // characters.
  constexpr int kEvents = 240;  // about 960 KB for every receiver: past the bound and what ENet holds
  auto eventsAt = [](const RecordingClient& device) {
    return std::count(device.log.begin(), device.log.end(), "event 7 actor 1");
  };
  // At a pace a game could keep up, so that what a reading device is sent never piles up.
  for (int sent = 0; sent < kEvents; ++sent) {
    ASSERT_TRUE(ann.OpRaiseEvent(7, wr::EventData{{3, wr::Value::Text(std::string(wr::kMaxTextBytes, 'x'))}}, {}));
    // Ann and bob are serviced after each event, so ann's sends go out and bob keeps taking his in
    // while cid's pile up.
    ann.Service();
    bob.Service();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Bob receiving all 240 events while cid reads nothing shows that one stalled link does not
  // delay another.
  ASSERT_TRUE(pumpUntil([&] { return eventsAt(bob) == kEvents; })) << "bob heard " << eventsAt(bob);

  // Cid's state cannot change until it is serviced again, so it must resume reading before it can
  // notice that its link was ended.
  cidReads = true;
  ASSERT_TRUE(pumpUntil([&] { return cid.State() == pr::ClientState::Disconnected; }));
  EXPECT_NE(std::find(cid.log.begin(), cid.log.end(), "status 1041"), cid.log.end()) << "the server ended the link";
  EXPECT_LT(eventsAt(cid), kEvents) << "the link was ended before everything reached it";
  EXPECT_TRUE(ann.InRoom());
  EXPECT_TRUE(bob.InRoom());
}

}  // namespace
}  // namespace rooms_testing
