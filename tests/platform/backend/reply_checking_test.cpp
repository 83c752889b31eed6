/*
 * Hands BackendClient prepared replies without a network and checks the verdict it gives on each.
 * CannedTransport stores the handler at Send and runs it at Poll, so a test decides when the
 * answer arrives. The second test never polls and looks only at the request that was sent.
 */
#include <gtest/gtest.h>

#include <deque>

#include "platform/backend/backend_client.h"

namespace {

using platform::backend::BackendClient;
using platform::backend::CallResult;
using platform::backend::CallStatus;

// Answers each request with the next canned reply at the next Poll, and records what was sent.
class CannedTransport final : public engine::HttpTransport {
 public:
  explicit CannedTransport(engine::HttpReply reply) : reply_(std::move(reply)) {}
  engine::HttpRequestId Send(engine::HttpRequest request, ReplyHandler onReply, ProgressHandler) override {
    sent.push_back(std::move(request));
    pending_.push_back(std::move(onReply));
    // The size after the push serves as the id, so ids start at 1.
    return sent.size();
  }
  void Abort(engine::HttpRequestId) override {}
  void Poll() override {
    while (!pending_.empty()) {
      // The handler leaves the queue before it runs, so it may send another request; that one is
      // answered in the same Poll.
      auto handler = std::move(pending_.front());
      pending_.pop_front();
      handler(reply_);
    }
  }
  std::vector<engine::HttpRequest> sent;

 private:
  // The same reply goes to every handler.
  engine::HttpReply reply_;
  std::deque<ReplyHandler> pending_;
};

engine::HttpReply Finished(int status, std::string body) {
  engine::HttpReply reply;
  // Finished says only that an HTTP reply came in, whatever its status, so a 500 is built here as
  // well.
  reply.outcome = engine::HttpOutcome::Finished;
  reply.status = status;
  reply.body = std::move(body);
  return reply;
}

TEST(ReplyCheckingTest, EveryReplyEndsInOneCallbackWithItsVerdict) {
  engine::HttpReply failed;
  failed.outcome = engine::HttpOutcome::ConnectionTimedOut;
  const std::string good = R"({"Code":200,"Status":"OK","Data":{"PlayFabId":"A","SessionTicket":"t"}})";
  struct Case {
    engine::HttpReply reply;
    CallStatus expected;
  };
  // A reply passes several checks: the connection, the HTTP status and the Code in the body, then
  // the shape of Data. Code 400 inside an HTTP 200 is Refused, and so is a good body under HTTP
  // 500. A login without its SessionTicket is Malformed.
  const std::vector<Case> cases = {
      {Finished(200, good), CallStatus::Ok},
      {failed, CallStatus::Unreachable},
      {Finished(200, "<html>"), CallStatus::Malformed},
      {Finished(200, R"({"Code":400,"Status":"BadRequest","Error":"InvalidRequest"})"), CallStatus::Refused},
      {Finished(500, good), CallStatus::Refused},
      {Finished(200, R"({"Code":200,"Status":"OK","Data":{"PlayFabId":"A"}})"), CallStatus::Malformed},
      {Finished(200, R"({"Code":200,"Status":"OK","Data":[]})"), CallStatus::Malformed},
  };
  for (const Case& c : cases) {
    CannedTransport transport(c.reply);
    BackendClient client(transport);
    int calls = 0;
    // Ok is also the starting value, so it is the count of calls that proves the callback ran.
    CallStatus status = CallStatus::Ok;
    client.LoginWithCustomId("ks-native-00000001", [&](const CallResult& result, const wire::backend::LoginResult&) {
      ++calls;
      status = result.status;
    });
    EXPECT_EQ(calls, 0) << "answers come from Poll only";
    transport.Poll();
    // The second Poll would bring out a handler that is called twice.
    transport.Poll();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(status, c.expected) << c.reply.body;
    // Only a login judged Ok may leave a ticket in the client.
    EXPECT_EQ(client.SessionTicket(), c.expected == CallStatus::Ok ? "t" : "");
  }
}

TEST(ReplyCheckingTest, TheTokenRequestCarriesTheTicketAndNoTitle) {
  CannedTransport transport(Finished(200, R"({"Code":200,"Status":"OK","Data":{}})"));
  BackendClient client(transport);
  client.SetSessionTicket("ticket-1");
  client.GetRealtimeToken("app", [](const CallResult&, const wire::backend::PhotonTokenResult&) {});
  ASSERT_EQ(transport.sent.size(), 1U);
  const auto& request = transport.sent[0];
  EXPECT_EQ(request.url, "https://tumbleyard.tumbleyard.test/Client/GetPhotonAuthenticationToken");
  EXPECT_EQ(request.method, "POST");
  EXPECT_NE(std::find(request.headers.begin(), request.headers.end(),
                      std::pair<std::string, std::string>{"X-Authentication", "ticket-1"}),
            request.headers.end());
  // Comparing the whole body shows that no further field is sent.
  EXPECT_EQ(request.body, R"({"PhotonApplicationId":"app"})");
}

}  // namespace
