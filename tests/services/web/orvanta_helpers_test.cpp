#include "services/web/orvanta_helpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "services/account/account_manager.h"
#include "services/support/signed_in.h"

namespace {

using Kestrune::ToolBox::Accounts::AccountManager;
using Kestrune::ToolBox::Accounts::AccountType;
using Kestrune::ToolBox::Accounts::ReturnCode;
using Kestrune::ToolBox::Common::Utilities::OrvantaHelpers;
using services_testing::ServiceDevice;

struct Answer {
  std::string endpoint;
  bool success = false;
  std::string data;
};

class OrvantaHelpersTest : public ::testing::Test {
 protected:
  // Returns every answer the callback got, not just the first, so that tests can demand exactly
  // one.
  std::vector<Answer> Request(const std::string& endpoint, const std::map<std::string, std::string>* data) {
    std::vector<Answer> answers;
    device.Do([&] {
      OrvantaHelpers::request(endpoint, data, [&](const std::string& e, bool ok, const std::string& text) {
        answers.push_back({e, ok, text});
      });
    });
    device.RunUntil([&] { return !answers.empty(); });
    // Half a second more, in which a wrongly repeated answer would still show up.
    device.Run(0.5);
    return answers;
  }

  testing_support::StandInWorld world;
  ServiceDevice device{world};
};

TEST_F(OrvantaHelpersTest, SignedInBonusRequestSucceedsOnceWithTheServicesReply) {
  ASSERT_EQ(services_testing::SignInSocially(device, "Ada"), ReturnCode::OK);
  const auto answers = Request("bonus", nullptr);
  ASSERT_EQ(answers.size(), 1U);
  EXPECT_EQ(answers[0].endpoint, "bonus");
  EXPECT_TRUE(answers[0].success);
  const auto reply = nlohmann::json::parse(answers[0].data);
  // The amount is the service's choice; the test asks only that it is positive.
  EXPECT_GT(reply["bonus"]["fb"].get<std::int64_t>(), 0);
}

TEST_F(OrvantaHelpersTest, EveryOtherStatusIsAFailureWithItsStatusLine) {
  struct Case {
    bool signIn;
    std::map<std::string, std::string> data;
    const char* status;
  };
  // The order matters, since the device stays signed in after the second case. Without a session
  // the answer is 401, an unknown game is 404, and a ticket given by the caller replaces the
  // device's own and is refused with 401.
  for (const Case& c : {Case{false, {}, "401"}, Case{true, {{"game_id", "another-game"}}, "404"},
                        Case{true, {{"session_ticket", "forged"}}, "401"}}) {
    if (c.signIn) {
      ASSERT_EQ(services_testing::SignIn(device, AccountType::GUEST), ReturnCode::OK);
    }
    const auto answers = Request("spin", &c.data);
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_FALSE(answers[0].success);
    EXPECT_TRUE(answers[0].data.starts_with(c.status)) << answers[0].data;
  }
  // The text stops after the first digit of the status, so it matches both 401 and 404: one line
  // for each of the three cases.
  EXPECT_EQ(device.CountLines("ORVANTA: REQUEST: spin: 'https://web.tumbleyard.test/ludo/api/v2/spin' => 4"), 3);
  // The log may name the endpoint and status, but no line may mention the ticket.
  for (const auto& line : device.Lines()) EXPECT_EQ(line.find("session_ticket"), std::string::npos) << line;
}

TEST_F(OrvantaHelpersTest, EmptyEndpointAnswersAtOnceAndSendsNothing) {
  std::vector<Answer> answers;
  device.Do([&] {
    OrvantaHelpers::request("", nullptr, [&](const std::string& e, bool ok, const std::string& text) {
      answers.push_back({e, ok, text});
    });
    // A null callback is allowed; the error is still logged.
    OrvantaHelpers::request("", nullptr, nullptr);
  });
  // No frame was stepped, so the answer came within the call. Two calls give one answer and two
  // log lines.
  ASSERT_EQ(answers.size(), 1U);
  EXPECT_FALSE(answers[0].success);
  EXPECT_EQ(answers[0].data, "Endpoint cannot be null or empty!");
  EXPECT_EQ(device.CountLines("ORVANTA: REQUEST: Endpoint can't be null or empty!"), 2);
}

// What goes out, read beside the real service.
class RecordingTransport final : public engine::HttpTransport {
 public:
  explicit RecordingTransport(std::shared_ptr<engine::HttpTransport> inner) : inner_(std::move(inner)) {}
  engine::HttpRequestId Send(engine::HttpRequest request, ReplyHandler onReply, ProgressHandler onProgress) override {
    // The copy has to be taken before the next line moves the request on.
    sent.push_back(request);
    return inner_->Send(std::move(request), std::move(onReply), std::move(onProgress));
  }
  // Passed straight through, so that requests are aborted and answered as they would be without
  // the recorder.
  void Abort(engine::HttpRequestId id) override { inner_->Abort(id); }
  void Poll() override { inner_->Poll(); }
  std::vector<engine::HttpRequest> sent;

 private:
  std::shared_ptr<engine::HttpTransport> inner_;
};

TEST_F(OrvantaHelpersTest, BodyHoldsEachKeyOnceWithTheCallersValuesLast) {
  // This test builds its own runtime, because the transport has to be exchanged in the World
  // before a Runtime is made from it.
  engine::World outside;
  outside.clock = std::make_shared<engine::ManualClock>();
  if (const char* assets = std::getenv("TUMBLEYARD_ASSETS")) outside.assetsFolder = assets;
  world.Attach(outside);
  // Wrapped after Attach, so that the inner transport is the one in place by then. The local
  // pointer keeps the record within reach once the World has been moved away.
  auto recording = std::make_shared<RecordingTransport>(outside.http);
  outside.http = recording;
  engine::Runtime runtime(std::move(outside));
  engine::Runtime::Scope scope(runtime);
  const std::map<std::string, std::string> data = {{"game_id", "mine"}, {"extra", "1"}};
  OrvantaHelpers::request("spin", nullptr, nullptr);
  OrvantaHelpers::request("spin", &data, nullptr);
  // Both requests reach the transport during the calls, without a frame.
  ASSERT_EQ(recording->sent.size(), 2U);
  const auto plain = nlohmann::ordered_json::parse(recording->sent[0].body);
  // An ordered_json comparison also checks the order of keys. The ticket is empty because nobody
  // has signed in on this runtime.
  EXPECT_EQ(plain, (nlohmann::ordered_json{{"game_id", "tumbleyard"}, {"session_ticket", ""}}));
  const auto mixed = nlohmann::ordered_json::parse(recording->sent[1].body);
  // The caller's game_id takes over the value but keeps its place, and the new key follows at the
  // end.
  EXPECT_EQ(mixed, (nlohmann::ordered_json{{"game_id", "mine"}, {"session_ticket", ""}, {"extra", "1"}}));
  EXPECT_EQ(recording->sent[0].method, "POST");
  EXPECT_EQ(recording->sent[0].priority, 10001);
  // Finds the first header with exactly this name, case included, and gives an empty string when
  // there is none.
  const auto header = [&](const std::string& name) {
    for (const auto& [key, value] : recording->sent[0].headers) {
      if (key == name) return value;
    }
    return std::string();
  };
  EXPECT_EQ(header("Content-Type"), "application/json; charset=UTF-8");
  EXPECT_EQ(header("User-Agent"), "com.tumbleyard.game 0.1.0 (Plinth 1.0) (Android)");
}

}  // namespace
