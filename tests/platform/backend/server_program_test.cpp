/*
 * Starts the server program as a user would and judges it by its printed address, its exit status
 * and its error text. One test makes a purchase, kills the server and looks for the balance in a
 * second run on the same data folder. The other starts servers that cannot run and expects one
 * line of error from each. Parse turns the printed line into an Address, which Device uses to
 * reach the server.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <thread>

#include "platform/backend/backend_client.h"
#include "platform/backend/server_process.h"
#include "platform/http/curl_transport.h"
#include "platform/support/scratch_folder.h"

namespace {

using platform::backend::BackendClient;
using platform::backend::CallResult;
using platform_tests::ServerProcess;

struct Address {
  std::string hostPort;
  std::string pin;
};

// Splits "host:port#pin" at the first '#'. A line without one, such as the empty line of a server
// that failed to start, gives an empty pin, which the tests check for.
Address Parse(const std::string& line) {
  const auto hash = line.find('#');
  if (hash == std::string::npos) return {};
  return {line.substr(0, hash), line.substr(hash + 1)};
}

// Runs calls against a printed address until each has had its one callback.
class Device {
 public:
  explicit Device(const Address& address) {
    platform::http::CurlTransportOptions options;
    options.pinnedHosts = {{".tumbleyard.test", address.hostPort, address.pin}};
    transport_ = std::make_unique<platform::http::CurlTransport>(options);
    client_ = std::make_unique<BackendClient>(*transport_);
  }
  BackendClient& client() { return *client_; }
  // The target is a running total, not a number of new calls: the first test passes 1 and then 2.
  // After ten seconds it gives up and leaves the count short.
  void Settle(const int& calls, int target) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (calls < target && std::chrono::steady_clock::now() < deadline) {
      transport_->Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

 private:
  // The client works on the transport, so it is declared second and destroyed first.
  std::unique_ptr<platform::http::CurlTransport> transport_;
  std::unique_ptr<BackendClient> client_;
};

TEST(ServerProgramTest, AConfirmedBalanceSurvivesKillNine) {
  platform_tests::ScratchFolder folder;
  const std::string data = (folder.path() / "data").string();
  Address first;
  {
    ServerProcess server({"--listen", "127.0.0.1:0", "--data-dir", data});
    first = Parse(server.FirstLine());
    ASSERT_FALSE(first.pin.empty()) << server.Errors();
    Device device(first);
    int calls = 0;
    device.client().LoginWithDevice("device-1", "", "", [&](const CallResult& result, const auto&) {
      ++calls;
      EXPECT_TRUE(result.Ok()) << result.message;
    });
    device.Settle(calls, 1);
    device.client().PurchaseItem("Main", "gems_50", [&](const CallResult& result, const auto& purchase) {
      ++calls;
      ASSERT_TRUE(result.Ok()) << result.message;
      // The new account's 500 and the 50 bought make 550.
      EXPECT_EQ(purchase.virtualCurrency.at("GE"), 550);
    });
    device.Settle(calls, 2);
    ASSERT_EQ(calls, 2);
    // SIGKILL cannot be caught, so the server gets no chance to save on its way out. The balance
    // must have been stored already when the purchase was answered.
    server.Kill(SIGKILL);
    EXPECT_EQ(server.Wait(), 128 + SIGKILL);
  }
  ServerProcess again({"--listen", "127.0.0.1:0", "--data-dir", data});
  const Address second = Parse(again.FirstLine());
  EXPECT_EQ(second.pin, first.pin) << "the key is the one made on the first run";
  Device device(second);
  int calls = 0;
  device.client().LoginWithDevice("device-1", "", "", [&](const CallResult& result, const auto& login) {
    ++calls;
    ASSERT_TRUE(result.Ok()) << result.message;
    // The account was found in the folder, not made again, so the 550 below is the stored balance.
    EXPECT_FALSE(login.newlyCreated);
    EXPECT_EQ(login.infoResultPayload->virtualCurrency.at("GE"), 550);
  });
  device.Settle(calls, 1);
  EXPECT_EQ(calls, 1);
  again.Kill(SIGTERM);
  // A server that catches SIGTERM and stops in order exits with 0; one that merely died of it
  // would give 128 + 15 = 143.
  EXPECT_EQ(again.Wait(), 0);
}

TEST(ServerProgramTest, ABusyPortAndAFolderInUseEachGiveOneLineAndFail) {
  platform_tests::ScratchFolder folder;
  const std::string data = (folder.path() / "data").string();
  // Has to stay alive through all the cases, since the first two collide with its port and its
  // folder.
  ServerProcess running({"--listen", "127.0.0.1:0", "--data-dir", data});
  const Address address = Parse(running.FirstLine());
  ASSERT_FALSE(address.pin.empty());

  struct Case {
    std::vector<std::string> arguments;
    const char* says;
  };
  // The first case takes the busy port with a folder of its own, and the second the busy folder
  // with a free port, so each meets one obstacle. Port 99999 is above the highest, 65535, and
  // /proc/version is a file, so no folder can be made under it.
  const std::vector<Case> cases = {
      {{"--listen", address.hostPort, "--data-dir", (folder.path() / "other").string()}, "cannot listen"},
      {{"--listen", "127.0.0.1:0", "--data-dir", data}, "in use"},
      {{"--listen", "127.0.0.1:99999"}, "port"},
      {{"--no-such-flag"}, "no-such-flag"},
      {{"--data-dir", "/proc/version/data"}, "data folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    ServerProcess refused(c.arguments);
    EXPECT_EQ(refused.FirstLine(), "");
    // Waiting for the end first lets Errors read all of stderr.
    EXPECT_NE(refused.Wait(), 0);
    const std::string errors = refused.Errors();
    EXPECT_NE(errors.find(c.says), std::string::npos) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  }
}

}  // namespace
