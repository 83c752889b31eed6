#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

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
  TableAuthenticator authenticator;
  RecordingWebhooks webhooks;
  authenticator.Issue("app", "ann", "token-ann");
  authenticator.Issue("app", "bob", "token-bob");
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
  ASSERT_TRUE(pumpUntil([&] { return bob.InRoom() && ann.CurrentRoom()->PlayerCount() == 2; }));

  ASSERT_TRUE(bob.OpSetPropertiesOfActor(2, "tk", wr::Value::Items({wr::Value::Int32(0), wr::Value::Int32(5)})));
  ASSERT_TRUE(bob.OpRaiseEvent(5, wr::EventData{{3, wr::Value::Int32(1)}}, {}));
  ASSERT_TRUE(pumpUntil([&] { return !ann.log.empty() && ann.log.back() == "event 5 actor 2"; }));
  EXPECT_EQ(ann.CurrentRoom()->FindActor(2)->properties.at("tk"),
            wr::Value::Items({wr::Value::Int32(0), wr::Value::Int32(5)}));
  EXPECT_EQ(ann.log.at(ann.log.size() - 2), "set tk of 2");

  bob.Disconnect();
  ASSERT_TRUE(
      pumpUntil([&] { return bob.State() == pr::ClientState::Disconnected && ann.CurrentRoom()->PlayerCount() == 1; }));
  EXPECT_EQ(bob.log.back(), "status 1025 asked");
}

}  // namespace
}  // namespace rooms_testing
