/*
 * Checks how players sign in and get their Photon token, and what is logged when a sign-in fails,
 * with every HTTP request answered by a script. A test queues replies with Answer, then calls a
 * helper; the request reaches the scripted transport, which calls back before the helper returns.
 * The results can therefore be read on the next line, along with the recorded requests and the
 * device's console. Replies must be queued before the call that uses them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/console.h"
#include "gameplay/seats/seat_accounts.h"
#include "support/test_device.h"
#include "toolbox/logging/log.h"

namespace gameplay_testing {
namespace {

namespace lg = Kestrune::Ludo::Gameplay;
using Kestrune::ToolBox::Common::Utilities::Logger::Log;
using Kestrune::ToolBox::Common::Utilities::Logger::LogLevel;

// Answers each request at once with the next scripted reply, and keeps what was asked.
class ScriptedBackend : public engine::HttpTransport {
 public:
  // With no reply queued the handler gets a default HttpReply, which is how the tests play a
  // request that was never answered. The reply leaves the queue before the handler runs, so a
  // request sent from within the handler takes the next one.
  engine::HttpRequestId Send(engine::HttpRequest request, ReplyHandler onReply, ProgressHandler) override {
    requests.push_back(request);
    engine::HttpReply reply;
    if (!replies.empty()) {
      reply = replies.front();
      replies.pop_front();
    }
    onReply(reply);
    return requests.size();
  }
  // Nothing is ever pending once Send has returned, so there is nothing to abort or poll.
  void Abort(engine::HttpRequestId) override {}
  void Poll() override {}

  // The status is that of HTTP itself; the body carries its own Code, and the two may differ.
  void Answer(int status, const nlohmann::json& body) {
    engine::HttpReply reply;
    reply.outcome = engine::HttpOutcome::Finished;
    reply.status = status;
    reply.body = body.dump();
    replies.push_back(reply);
  }
  static nlohmann::json Success(const nlohmann::json& data) {
    return {{"Code", 200}, {"Status", "OK"}, {"Data", data}};
  }

  std::deque<engine::HttpReply> replies;
  std::vector<engine::HttpRequest> requests;
};

class SeatAccountsTest : public ::testing::Test {
 protected:
  // Members are built in the order they are declared: the device needs the backend, and the scope
  // needs the device. They are destroyed in reverse, so the scope ends while its device still
  // exists.
  SeatAccountsTest() : backend_(std::make_shared<ScriptedBackend>()), device_(Device(backend_)), scope_(*device_) {
    Log::initialize();
    Log::setLogLevel(LogLevel::VERBOSE);
    Log::enableStackTrace(false);
  }
  // The world is moved into the runtime, so everything has to be set on it before the last line.
  static std::unique_ptr<engine::Runtime> Device(std::shared_ptr<engine::HttpTransport> http) {
    engine::World world;
    world.clock = std::make_shared<engine::ManualClock>();
    world.http = std::move(http);
    if (const char* assets = std::getenv("TUMBLEYARD_ASSETS")) world.assetsFolder = assets;
    return std::make_unique<engine::Runtime>(std::move(world));
  }
  std::vector<std::string> Errors() {
    // Lines the logger still holds have to reach the console before its entries are read.
    Log::Flush();
    std::vector<std::string> texts;
    for (const auto& entry : device_->Local<engine::Console>().Entries(engine::ConsoleLevel::Error)) {
      texts.push_back(entry.text);
    }
    return texts;
  }
  // A failed sign-in hands back two empty strings, so the starting text tells a failure from a
  // callback that never ran. The callback writes to a local variable and must therefore run before
  // this function returns, which the scripted backend ensures by replying inside Send.
  static std::pair<std::string, std::string> Login(const std::string& customId) {
    std::pair<std::string, std::string> answer{"unanswered", "unanswered"};
    lg::PlayfabHelpers::login(customId, [&](const std::string& id, const std::string& ticket) {
      answer = {id, ticket};
    });
    return answer;
  }

  std::shared_ptr<ScriptedBackend> backend_;
  std::unique_ptr<engine::Runtime> device_;
  engine::Runtime::Scope scope_;
};

TEST_F(SeatAccountsTest, EachWayASignInFailsIsLoggedInItsOwnForm) {
  struct Case {
    const char* name;
    std::function<void(ScriptedBackend&)> reply;
    const char* line;
  };
  // The first case queues nothing, so its line ends right after the arrow, with no code or error
  // to print.
  const std::vector<Case> cases = {
      {"no reply", [](ScriptedBackend&) {}, "HELPERS: PLAYFAB: LOGIN: ks-bot-00000001: Failed =>\n"},
      {"refused in the body",
       [](ScriptedBackend& b) {
         // HTTP reports success here and only the body refuses, so the logged 400 must come from
         // the body's Code.
         b.Answer(200, {{"Code", 400}, {"Status", "BadRequest"}, {"Error", "InvalidParams"}});
       },
       "HELPERS: PLAYFAB: LOGIN: ks-bot-00000001: Failed => 400 InvalidParams"},
      {"refused over HTTP",
       [](ScriptedBackend& b) {
         // The optional ErrorMessage is logged on a line of its own after the code and error.
         b.Answer(503,
                  {{"Code", 503}, {"Status", "InternalServerError"}, {"Error", "Busy"}, {"ErrorMessage", "later"}});
       },
       "HELPERS: PLAYFAB: LOGIN: ks-bot-00000001: Failed => 503 Busy\nlater"},
  };
  // All cases use the same custom id, so a failed sign-in must not be cached, or the later cases
  // would send nothing.
  for (const Case& c : cases) {
    c.reply(*backend_);
    EXPECT_EQ(Login("ks-bot-00000001"), std::make_pair(std::string(), std::string())) << c.name;
    const auto errors = Errors();
    // The next line reads the first error, so the test has to stop here if there is none.
    ASSERT_EQ(errors.size(), 1U) << c.name << ": " << testing::PrintToString(errors);
    EXPECT_NE(errors[0].find(c.line), std::string::npos) << c.name << ": " << errors[0];
    // Errors pile up on the console, and the next case again expects exactly one.
    device_->Local<engine::Console>().Clear();
  }
}

TEST_F(SeatAccountsTest, ASessionAndItsTokenAreAskedForOnceAndTheTokenRidesOnTheTicket) {
  // The first half starts as a marker and the callback must turn it into an empty string, which
  // proves that it ran even without a sign-in.
  std::pair<std::string, std::string> token{"unanswered", ""};
  lg::PlayfabHelpers::getPhotonToken("ks-native-00000002", "app", [&](const std::string& id, const std::string& value) {
    token = {id, value};
  });
  EXPECT_EQ(token, std::make_pair(std::string(), std::string())) << "not signed in yet";
  EXPECT_TRUE(backend_->requests.empty());

  // One reply is queued for two sign-ins: had the second gone to the backend, it would have met an
  // empty queue and failed.
  backend_->Answer(200, ScriptedBackend::Success({{"PlayFabId", "P1"}, {"SessionTicket", "ticket-1"}}));
  EXPECT_EQ(Login("ks-native-00000002"), std::make_pair(std::string("P1"), std::string("ticket-1")));
  EXPECT_EQ(Login("ks-native-00000002"), std::make_pair(std::string("P1"), std::string("ticket-1")));
  ASSERT_EQ(backend_->requests.size(), 1U) << "the second sign-in comes from the cache";
  const auto signIn = nlohmann::json::parse(backend_->requests[0].body);
  EXPECT_EQ(signIn["CustomId"], "ks-native-00000002");
  EXPECT_EQ(signIn["CreateAccount"], true);

  backend_->Answer(200, ScriptedBackend::Success({{"PhotonCustomAuthenticationToken", "token-1"}}));
  // Again a single reply serves both calls. It holds only the token, so the id P1 has to come from
  // the earlier sign-in.
  for (int call = 0; call < 2; ++call) {
    lg::PlayfabHelpers::getPhotonToken("ks-native-00000002", "app",
                                       [&](const std::string& id, const std::string& value) {
                                         token = {id, value};
                                       });
    EXPECT_EQ(token, std::make_pair(std::string("P1"), std::string("token-1")));
  }
  ASSERT_EQ(backend_->requests.size(), 2U) << "the second token comes from the cache";
  const engine::HttpRequest& request = backend_->requests[1];
  EXPECT_NE(request.url.find("/Client/GetPhotonAuthenticationToken"), std::string::npos);
  EXPECT_EQ(nlohmann::json::parse(request.body), (nlohmann::json{{"PhotonApplicationId", "app"}}));
  bool ticketSent = false;
  // The ticket handed out at sign-in must travel as a header, as the body was just shown to hold
  // nothing but the application id.
  for (const auto& [name, value] : request.headers) ticketSent |= name == "X-Authentication" && value == "ticket-1";
  EXPECT_TRUE(ticketSent);
}

}  // namespace
}  // namespace gameplay_testing
