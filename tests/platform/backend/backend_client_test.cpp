/*
 * Signs a client in over HTTPS and follows its calls to success, to a refusal by the server and to
 * a failed connection. The server runs on a thread of its own, while the tests send a call and
 * then poll the transport until the expected number of callbacks has come. The ticket from the
 * login stays in the client and goes with its later calls.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/backend/backend_client.h"
#include "platform/http/curl_transport.h"
#include "platform/support/scratch_folder.h"
#include "server/backend/backend.h"
#include "server/http/https_front.h"
#include "server/http/server_key.h"
#include "server/store/database.h"

namespace {

using platform::backend::BackendClient;
using platform::backend::CallResult;
using platform::backend::CallStatus;

// The real backend behind the real HTTPS front on loopback, reached through the device's transport.
class BackendClientTest : public testing::Test {
 protected:
  // Each part is built on the ones before it. Bind comes before the thread starts, so port_ is set
  // by the time a test asks for a transport.
  void SetUp() override {
    database_ = server::store::Database::Open(folder_.path() / "backend.sqlite");
    key_ = std::make_unique<server::http::ServerKey>(server::http::ServerKey::LoadOrCreate(folder_.path()));
    backend_ = std::make_unique<server::backend::Backend>(*database_, server::backend::Catalogue{},
                                                          server::backend::SystemBackendSettings());
    front_ = std::make_unique<server::http::HttpsFront>(*key_, *backend_);
    // Port 0 lets the system pick a free port, and Bind returns the one it got.
    port_ = front_->Bind("127.0.0.1", 0);
    serving_ = std::thread([this] { front_->Run(); });
  }
  void TearDown() override {
    // Stop lets Run return, and the join has to follow, because destroying a std::thread that is
    // still joinable ends the program. A test may have called Stop already.
    front_->Stop();
    serving_.join();
  }

  std::unique_ptr<platform::http::CurlTransport> Transport(const std::string& pin) {
    platform::http::CurlTransportOptions options;
    // Names under this suffix are sent to the loopback port, so they need no DNS, and the server
    // has to hold the key that matches the pin.
    options.pinnedHosts = {{".tumbleyard.test", "127.0.0.1:" + std::to_string(port_), pin}};
    return std::make_unique<platform::http::CurlTransport>(options);
  }

  // Polls until the count of callbacks reaches the target, then a little longer to catch extras.
  static void PollUntil(engine::HttpTransport& transport, const int& calls, int target) {
    // A callback that never comes ends the loop after ten seconds, and the caller's check of the
    // count then fails.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (calls < target && std::chrono::steady_clock::now() < deadline) {
      transport.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Twenty rounds of 2 ms leave about 40 ms for a second, unwanted callback to show up.
    for (int i = 0; i < 20; ++i) {
      transport.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  // Members are destroyed in reverse order: the front goes before the backend and database it
  // works on, and the folder goes last.
  platform_tests::ScratchFolder folder_;
  std::unique_ptr<server::store::Database> database_;
  std::unique_ptr<server::http::ServerKey> key_;
  std::unique_ptr<server::backend::Backend> backend_;
  std::unique_ptr<server::http::HttpsFront> front_;
  int port_ = 0;
  std::thread serving_;
};

TEST_F(BackendClientTest, SignsInWithThePinnedKeyAndCallsWithItsTicket) {
  auto transport = Transport(key_->Pin());
  BackendClient client(*transport);
  int calls = 0;
  std::string playerId;
  client.LoginWithDevice("device-1", "model", "os",
                         [&](const CallResult& result, const wire::backend::LoginResult& login) {
                           ++calls;
                           EXPECT_TRUE(result.Ok()) << result.message;
                           playerId = login.playFabId;
                           ASSERT_TRUE(login.infoResultPayload);
                           EXPECT_EQ(login.infoResultPayload->virtualCurrency.at("GE"), 500);
                         });
  PollUntil(*transport, calls, 1);
  ASSERT_EQ(calls, 1);
  EXPECT_FALSE(client.SessionTicket().empty());

  // The token is checked on the backend object itself, and has to fit both this app and the player
  // who just signed in.
  client.GetRealtimeToken("app-1", [&](const CallResult& result, const wire::backend::PhotonTokenResult& token) {
    ++calls;
    ASSERT_TRUE(result.Ok()) << result.message;
    EXPECT_TRUE(backend_->VerifyRealtimeToken("app-1", playerId, token.photonCustomAuthenticationToken));
  });
  client.UpdateDisplayName("", [&](const CallResult& result, const wire::backend::DisplayNameRequest&) {
    ++calls;
    // Refused means that the server did answer, so the HTTP status and the error name are filled
    // in.
    EXPECT_EQ(result.status, CallStatus::Refused);
    EXPECT_EQ(result.httpStatus, 400);
    EXPECT_EQ(result.error, "InvalidRequest");
  });
  // The count runs on from the login, so two more callbacks make three.
  PollUntil(*transport, calls, 3);
  EXPECT_EQ(calls, 3);
}

TEST_F(BackendClientTest, RefusesAnotherKeyAndAnswersOnceWhenNobodyListens) {
  const std::string otherPin = "sha256//AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=";
  // With a pin that is not the server's, the connection fails before any reply, which counts as
  // Unreachable and leaves no ticket.
  auto transport = Transport(otherPin);
  BackendClient client(*transport);
  int calls = 0;
  client.LoginWithCustomId("ks-bot-00000001", [&](const CallResult& result, const wire::backend::LoginResult&) {
    ++calls;
    EXPECT_EQ(result.status, CallStatus::Unreachable);
  });
  PollUntil(*transport, calls, 1);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(client.SessionTicket().empty());

  front_->Stop();
  // The pin is right this time, so only the stopped server can be the cause of the failure.
  auto right = Transport(key_->Pin());
  BackendClient stopped(*right);
  stopped.GetInventory([&](const CallResult& result, const wire::backend::InventoryResult&) {
    ++calls;
    EXPECT_EQ(result.status, CallStatus::Unreachable);
  });
  PollUntil(*right, calls, 2);
  EXPECT_EQ(calls, 2);
}

}  // namespace
