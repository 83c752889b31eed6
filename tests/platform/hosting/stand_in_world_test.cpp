// Devices of a test reach the server's own code in process: sign-in over HTTP, then a room over the
// realtime link with the token the backend issued, and the room keeps them apart from a forged one.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/runtime.h"
#include "platform/backend/backend_client.h"
#include "platform/realtime/realtime_client.h"
#include "support/stand_in/online_device.h"

namespace {

namespace pb = platform::backend;
namespace pr = platform::realtime;
namespace wr = wire::realtime;

constexpr const char* kAppId = "tumbleyard-rooms";

class Seat : public pr::RealtimeClient {
 public:
  std::vector<wr::OperationResponse> responses;
  // Holds the code of each event received, the room's own ones included, so tests search it
  // instead of comparing the whole list.
  std::vector<std::uint8_t> events;

 protected:
  void OnOperationResponse(const wr::OperationResponse& response) override {
    RealtimeClient::OnOperationResponse(response);
    responses.push_back(response);
  }
  void OnEvent(const pr::RoomEvent& event) override {
    RealtimeClient::OnEvent(event);
    events.push_back(event.Code());
  }
};

// One device with its backend client and its seat in a room. Several devices live in one process,
// so the runtime of the right one has to be current whenever its seat is made, used or destroyed.
struct Player {
  explicit Player(testing_support::StandInWorld& world, std::uint64_t seed) : device(world, seed) {
    engine::Runtime::Scope scope(device.runtime());
    backend.emplace(*device.runtime().GetWorld().http);
    seat = std::make_unique<Seat>();
  }
  ~Player() {
    // The seat is destroyed here by hand because members are otherwise destroyed after this body,
    // when the scope has already ended.
    engine::Runtime::Scope scope(device.runtime());
    seat.reset();
  }
  void Step() {
    // The device advances first, then the seat handles what has arrived. The scope is opened only
    // after the device's own step.
    device.Step();
    engine::Runtime::Scope scope(device.runtime());
    seat->Service();
  }

  // Declared first and so destroyed last, since the backend client uses the HTTP object of this
  // device's world.
  testing_support::OnlineDevice device;
  std::optional<pb::BackendClient> backend;
  std::unique_ptr<Seat> seat;
  std::string id;
  std::string token;
};

// Advances both devices in turns by steps of a sixtieth of a second, so one second is about 60
// steps each. Nothing sleeps: time here is counted in steps.
void RunBoth(Player& a, Player& b, double seconds) {
  for (double t = 0; t < seconds; t += 1.0 / 60.0) {
    a.Step();
    b.Step();
  }
}

// Logs in, then asks for the realtime token from inside the login's callback, because the token
// belongs to the account just signed in. Both answers arrive while RunBoth is stepping the
// devices.
void SignIn(Player& player, const std::string& customId, Player& other) {
  player.backend->LoginWithCustomId(
      customId, [&](const pb::CallResult& result, const wire::backend::LoginResult& login) {
        // A failed ASSERT leaves only this callback. The token then stays empty, and the check at
        // the end of SignIn reports it too.
        ASSERT_TRUE(result.Ok()) << result.message;
        player.id = login.playFabId;
        player.backend->GetRealtimeToken(kAppId,
                                         [&](const pb::CallResult& got, const wire::backend::PhotonTokenResult& reply) {
                                           ASSERT_TRUE(got.Ok()) << got.message;
                                           player.token = reply.photonCustomAuthenticationToken;
                                         });
      });
  RunBoth(player, other, 1);
  ASSERT_FALSE(player.token.empty());
}

// Takes the token separately from the player, so a test can offer one that belongs to someone
// else. The result tells only that connecting began; whether the token was accepted shows after
// RunBoth.
bool Connect(Player& player, const std::string& token) {
  engine::Runtime::Scope scope(player.device.runtime());
  player.seat->SetAppId(kAppId);
  player.seat->SetAppVersion("1.2");
  player.seat->SetUserId(player.id);
  player.seat->AddAuthParameter("username", player.id);
  player.seat->AddAuthParameter("token", token);
  return player.seat->ConnectToRegionMaster("eu");
}

TEST(StandInWorldTest, TwoDevicesSignInMeetInARoomAndExchangeAnEvent) {
  testing_support::StandInWorld world;
  Player host(world, 1);
  Player guest(world, 2);
  SignIn(host, "seat-host", guest);
  SignIn(guest, "seat-guest", host);
  // Different custom ids have to give different accounts, or the two would meet in the room as one
  // user.
  ASSERT_NE(host.id, guest.id);

  ASSERT_TRUE(Connect(host, host.token));
  ASSERT_TRUE(Connect(guest, guest.token));
  RunBoth(host, guest, 1);
  ASSERT_TRUE(host.seat->IsConnectedAndReady());
  ASSERT_TRUE(guest.seat->IsConnectedAndReady());

  wr::RoomOptions options;
  options.maxPlayers = 2;
  {
    engine::Runtime::Scope scope(host.device.runtime());
    ASSERT_TRUE(host.seat->OpCreateRoom("table-1", options, {}));
  }
  // The server has to create the room before the guest can find it by name.
  RunBoth(host, guest, 1);
  {
    engine::Runtime::Scope scope(guest.device.runtime());
    ASSERT_TRUE(guest.seat->OpJoinRoom("table-1"));
  }
  RunBoth(host, guest, 1);
  ASSERT_TRUE(guest.seat->InRoom());
  {
    engine::Runtime::Scope scope(guest.device.runtime());
    // With default options the event goes to the other player, so it is looked for in the host's
    // list.
    ASSERT_TRUE(guest.seat->OpRaiseEvent(7, wr::EventData{{1, wr::Value::Int32(3)}}, {}));
  }
  RunBoth(host, guest, 1);
  EXPECT_NE(std::find(host.seat->events.begin(), host.seat->events.end(), 7), host.seat->events.end());
}

TEST(StandInWorldTest, AForgedTokenIsRefusedAndARestartCutsTheLinks) {
  testing_support::StandInWorld world;
  Player honest(world, 1);
  Player forger(world, 2);
  SignIn(honest, "seat-honest", forger);
  SignIn(forger, "seat-forger", honest);

  ASSERT_TRUE(Connect(honest, honest.token));
  // The user name is the forger's own id while the token was issued for the honest player's, and
  // this mismatch is what gets refused.
  ASSERT_TRUE(Connect(forger, honest.token));  // somebody else's token
  RunBoth(honest, forger, 1);
  // The true owner of the token stays connected even though someone else has tried to use it.
  EXPECT_TRUE(honest.seat->IsConnectedAndReady());
  EXPECT_FALSE(forger.seat->IsConnectedAndReady());

  world.Restart();
  // The seats notice the lost link only while they are stepped.
  RunBoth(honest, forger, 1);
  EXPECT_FALSE(honest.seat->IsConnected());
  // The accounts are still there after the restart.
  std::string again;
  honest.backend->LoginWithCustomId("seat-honest",
                                    [&](const pb::CallResult& result, const wire::backend::LoginResult& login) {
                                      ASSERT_TRUE(result.Ok());
                                      again = login.playFabId;
                                    });
  RunBoth(honest, forger, 1);
  // Getting the same id back shows that the account was found again, not created anew under the
  // same custom id.
  EXPECT_EQ(again, honest.id);
}

}  // namespace
