/*
 * Runs the server as a separate process and talks to it as real devices would, with HTTPS for
 * accounts and ENet for rooms. Accounts signs a device in and fetches a realtime token, and a Seat
 * uses that token to enter the lobby and then a room. Nothing advances by itself: PumpUntil polls
 * the transport or services the seats until a condition holds or time runs out. The server's first
 * output line gives its address and key pin, so each test reads it before making a client.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <thread>

#include "platform/backend/backend_client.h"
#include "platform/backend/server_process.h"
#include "platform/http/curl_transport.h"
#include "platform/realtime/enet_room_transport.h"
#include "platform/realtime/realtime_client.h"
#include "platform/support/scratch_folder.h"

namespace {

namespace pb = platform::backend;
namespace pr = platform::realtime;
namespace wr = wire::realtime;
using platform_tests::ServerProcess;

constexpr const char* kAppId = "tumbleyard-rooms";

struct Address {
  std::string hostPort;
  std::string pin;
  // Rooms use the same host and port as the accounts: ENet runs over UDP, so it can share the
  // number with the HTTPS listener.
  std::string RoomAddress() const { return hostPort; }
};

Address Parse(const std::string& line) {
  const auto hash = line.find('#');
  return hash == std::string::npos ? Address{} : Address{line.substr(0, hash), line.substr(hash + 1)};
}

// Real time passes here, in short waits and a bounded number of them.
bool PumpUntil(const std::function<void()>& pump, const std::function<bool()>& done) {
  // The steady clock keeps the ten-second limit true even if the system time is changed during the
  // test.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Asks once more, so a condition met by the last pump still counts when the deadline has passed.
  return done();
}

// One device's client of the backend over HTTPS, accepting the server's key only by its pin.
class Accounts {
 public:
  // The pin is a separate argument so that a test can pair the right address with a wrong pin.
  Accounts(const Address& address, const std::string& pin) {
    platform::http::CurlTransportOptions options;
    options.pinnedHosts = {{".tumbleyard.test", address.hostPort, pin}};
    transport_ = std::make_unique<platform::http::CurlTransport>(options);
    client_ = std::make_unique<pb::BackendClient>(*transport_);
  }
  pb::BackendClient& client() { return *client_; }
  // Runs one call to its answer and hands back how it went.
  template <class Reply>
  pb::CallResult Await(const std::function<void(pb::Callback<Reply>)>& call, Reply* reply = nullptr) {
    bool answered = false;
    pb::CallResult outcome;
    call([&](const pb::CallResult& result, const Reply& got) {
      answered = true;
      outcome = result;
      // Callers that only care about the outcome, such as the refusal checks, pass no reply.
      if (reply != nullptr) *reply = got;
    });
    // The request makes progress only inside Poll, so the callback runs during this loop.
    PumpUntil([this] { transport_->Poll(); }, [&] { return answered; });
    EXPECT_TRUE(answered);
    return outcome;
  }
  wire::backend::LoginResult SignIn(const std::string& device) {
    wire::backend::LoginResult login;
    // The reply type is spelled out because it cannot be deduced from a generic lambda.
    const auto result = Await<wire::backend::LoginResult>(
        [&](auto done) { client_->LoginWithDevice(device, "", "", std::move(done)); }, &login);
    EXPECT_TRUE(result.Ok()) << result.message;
    return login;
  }
  std::string RealtimeToken() {
    wire::backend::PhotonTokenResult token;
    const auto result = Await<wire::backend::PhotonTokenResult>(
        [&](auto done) { client_->GetRealtimeToken(kAppId, std::move(done)); }, &token);
    EXPECT_TRUE(result.Ok()) << result.message;
    return token.photonCustomAuthenticationToken;
  }

 private:
  // Declared before the client, which holds a reference to it, so that it is destroyed after the
  // client.
  std::unique_ptr<platform::http::CurlTransport> transport_;
  std::unique_ptr<pb::BackendClient> client_;
};

// A seat's realtime client that keeps the game events it receives.
class Seat : public pr::RealtimeClient {
 public:
  using RealtimeClient::RealtimeClient;
  std::vector<std::uint8_t> events;
  bool refused = false;
  // True means only that connecting has begun. The server judges the token later, so callers wait
  // for JoinedLobby or for a refusal.
  bool SignIn(const std::string& account, const std::string& token) {
    SetAppId(kAppId);
    SetAppVersion("1.2");
    SetUserId(account);
    AddAuthParameter("username", account);
    AddAuthParameter("token", token);
    return ConnectToRegionMaster("eu");
  }

 protected:
  void OnEvent(const pr::RoomEvent& event) override {
    // The base class goes first, so the room's own state is up to date before the event is
    // recorded.
    RealtimeClient::OnEvent(event);
    // Keeps only events raised by players. Joins, leaves and property changes are left out, so the
    // test can compare the list exactly.
    if (std::holds_alternative<wr::CustomEvent>(event.Wire())) events.push_back(event.Code());
  }
  void OnOperationResponse(const wr::OperationResponse& response) override {
    RealtimeClient::OnOperationResponse(response);
    // Once set, the flag stays set, whatever responses follow.
    refused |= response.operation == wr::Operation::Authenticate && response.code != wr::ReturnCode::Ok;
  }
};

// The 100 under key 52 equals the room's "ba" property and the stake that each balance loses.
wr::EventData PlayerInGame(const std::string& account) {
  return {{8, wr::Value::Text(account)},
          {51, wr::Value::Bool(false)},
          {52, wr::Value::Int32(100)},
          {53, wr::Value::Byte(2)},
          {54, wr::Value::Bool(true)}};
}

// Needs a login that carries the info payload with a "CO" entry; at() throws if the currency is
// missing.
std::int64_t Coins(const wire::backend::LoginResult& login) {
  return login.infoResultPayload->virtualCurrency.at("CO");
}

// Two devices sign in, meet in a room, play a match of two at a bet of 100 that the first one wins,
// and find the stake and the reward in their balances after the server has been restarted.
TEST(StandInProgram, AForwardedStakeAndRewardOutliveARestart) {
  platform_tests::ScratchFolder folder;
  // Both server runs use this folder, which is how the second one finds the accounts of the first.
  const std::string data = (folder.path() / "data").string();
  std::string annId;
  std::string bobId;
  std::int64_t annBefore = 0;
  std::int64_t bobBefore = 0;
  {
    // Port 0 lets the system choose a free port, so parallel runs do not collide and the real port
    // has to be read from the first line.
    ServerProcess server({"--listen", "127.0.0.1:0", "--data-dir", data});
    const Address address = Parse(server.FirstLine());
    ASSERT_FALSE(address.pin.empty()) << server.Errors();
    Accounts annAccounts(address, address.pin);
    Accounts bobAccounts(address, address.pin);
    const auto annLogin = annAccounts.SignIn("device-ann");
    const auto bobLogin = bobAccounts.SignIn("device-bob");
    annId = annLogin.playFabId;
    bobId = bobLogin.playFabId;
    annBefore = Coins(annLogin);
    bobBefore = Coins(bobLogin);

    auto transport = std::make_shared<pr::EnetRoomTransport>();
    auto annHub = std::make_shared<pr::RoomLinkHub>();
    auto bobHub = std::make_shared<pr::RoomLinkHub>();
    annHub->Configure(transport, {address.RoomAddress()});
    bobHub->Configure(transport, {address.RoomAddress()});
    Seat ann(annHub);
    Seat bob(bobHub);
    // Services both seats in every round, because most waits below depend on traffic from the
    // other one too.
    const auto pump = [&] {
      ann.Service();
      bob.Service();
    };
    ASSERT_TRUE(ann.SignIn(annId, annAccounts.RealtimeToken()));
    ASSERT_TRUE(bob.SignIn(bobId, bobAccounts.RealtimeToken()));
    ASSERT_TRUE(PumpUntil(pump, [&] {
      return ann.State() == pr::ClientState::JoinedLobby && bob.State() == pr::ClientState::JoinedLobby;
    }));
    wr::RoomOptions options;
    options.maxPlayers = 2;
    options.publishUserId = true;
    options.properties = {{"t", wr::Value::Byte(1)}, {"ba", wr::Value::Int32(100)}};
    ASSERT_TRUE(ann.OpCreateRoom(annId + "-12345", options, "classic"));
    // Bob may join only once the room exists on the server, so Ann's entry is awaited first.
    ASSERT_TRUE(PumpUntil(pump, [&] { return ann.InRoom(); }));
    ASSERT_TRUE(bob.OpJoinRoom(annId + "-12345"));
    // Waits for Ann's view as well: Bob being inside does not yet mean that she has been told.
    ASSERT_TRUE(PumpUntil(pump, [&] { return bob.InRoom() && ann.CurrentRoom()->PlayerCount() == 2; }));

    const pr::RaiseEventOptions toMaster{wr::Receivers::Master, {}, true};
    const pr::RaiseEventOptions toAll{wr::Receivers::All, {}, true};
    // Ann created the room and is its master, so these events come back to her. She seats both
    // players, herself and Bob.
    ASSERT_TRUE(ann.OpRaiseEvent(101, PlayerInGame(annId), toMaster));
    ASSERT_TRUE(ann.OpRaiseEvent(101, PlayerInGame(bobId), toMaster));
    // This event goes to everyone after the two seatings. Had those been sent to Bob as well, he
    // would have received them first, and the list below would not be just 11.
    ASSERT_TRUE(ann.OpRaiseEvent(11, wr::EventData{{1, wr::Value::Byte(1)}, {4, wr::Value::Text("hi")}}, toAll));
    ASSERT_TRUE(PumpUntil(pump, [&] { return !bob.events.empty(); }));
    EXPECT_EQ(bob.events, std::vector<std::uint8_t>{11}) << "the seatings go to the master alone";
    // Names Ann as the winner. The 200 under key 52 is both stakes of 100 together, the sum added
    // to her balance.
    ASSERT_TRUE(ann.OpRaiseEvent(8,
                                 wr::EventData{{8, wr::Value::Text(annId)},
                                               {1, wr::Value::Byte(1)},
                                               {51, wr::Value::Byte(1)},
                                               {52, wr::Value::Int32(200)},
                                               {53, wr::Value::Byte(2)},
                                               {54, wr::Value::Bool(false)},
                                               {55, wr::Value::Bool(true)}},
                                 toAll));
    ASSERT_TRUE(ann.OpSetPropertiesOfRoom("go", wr::Value::Bool(true), true));
    ASSERT_TRUE(PumpUntil(pump, [&] { return bob.events.size() == 2; }));
    ann.Disconnect();
    bob.Disconnect();
    // Disconnect only starts the parting; the seats need further service for it to reach the
    // server.
    PumpUntil(pump, [&] {
      return ann.State() == pr::ClientState::Disconnected && bob.State() == pr::ClientState::Disconnected;
    });
    server.Kill(SIGTERM);
    // The first server must have ended before the next one opens the same data folder. Exit code 0
    // shows that it handled the signal instead of being killed by it.
    ASSERT_EQ(server.Wait(), 0) << server.Errors();
  }
  ServerProcess again({"--listen", "127.0.0.1:0", "--data-dir", data});
  // The second server picks a new port, so the address is read again.
  const Address address = Parse(again.FirstLine());
  ASSERT_FALSE(address.pin.empty()) << again.Errors();
  Accounts annAccounts(address, address.pin);
  Accounts bobAccounts(address, address.pin);
  // Ann pays 100 and receives 200, Bob only pays: starting from 1000 each, they would end with
  // 1100 and 900.
  EXPECT_EQ(Coins(annAccounts.SignIn("device-ann")), annBefore - 100 + 200);
  EXPECT_EQ(Coins(bobAccounts.SignIn("device-bob")), bobBefore - 100);
  again.Kill(SIGTERM);
  EXPECT_EQ(again.Wait(), 0);
}

TEST(StandInProgram, AWrongPinTicketAndTokenAreEachRefused) {
  platform_tests::ScratchFolder folder;
  ServerProcess server({"--listen", "127.0.0.1:0", "--data-dir", (folder.path() / "data").string()});
  const Address address = Parse(server.FirstLine());
  ASSERT_FALSE(address.pin.empty()) << server.Errors();

  Accounts stranger(address, "sha256//AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=");
  const auto pinned = stranger.Await<wire::backend::LoginResult>(
      [&](auto done) { stranger.client().LoginWithDevice("device-eve", "", "", std::move(done)); });
  // The connection is given up before any HTTP exchange, so this counts as unreachable and not as
  // a refused login.
  EXPECT_EQ(pinned.status, pb::CallStatus::Unreachable) << "a key with another pin is not the server";

  Accounts eve(address, address.pin);
  const auto login = eve.SignIn("device-eve");
  // Replaces the valid ticket from the sign-in, so the 401 below is due to the ticket alone.
  eve.client().SetSessionTicket(std::string(64, '0'));
  const auto ticketed =
      eve.Await<wire::backend::InventoryResult>([&](auto done) { eve.client().GetInventory(std::move(done)); });
  EXPECT_EQ(ticketed.httpStatus, 401);

  auto transport = std::make_shared<pr::EnetRoomTransport>();
  auto hub = std::make_shared<pr::RoomLinkHub>();
  hub->Configure(transport, {address.RoomAddress()});
  Seat seat(hub);
  // Succeeds in spite of the bad token, as the refusal only arrives later in the response to
  // Authenticate.
  ASSERT_TRUE(seat.SignIn(login.playFabId, std::string(64, 'f')));
  EXPECT_TRUE(PumpUntil([&] { seat.Service(); }, [&] { return seat.refused; }));
  EXPECT_NE(seat.State(), pr::ClientState::JoinedLobby);
  server.Kill(SIGTERM);
  EXPECT_EQ(server.Wait(), 0);
}

}  // namespace
