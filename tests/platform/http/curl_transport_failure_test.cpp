/*
 * Drives a CurlTransport against a loopback server through the ways a request can end badly: a
 * reply over its size bound, a timeout, a refused scheme, an endless redirect, an abort and the
 * destruction of the transport. The fixture registers its routes before it listens, and the tests
 * send their requests and poll on the test thread. They count handler calls besides checking the
 * outcome, because a request must be answered once, from Poll and not from inside Send or Abort.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/http/curl_transport.h"
#include "platform/http/http_test_server.h"

namespace {

using engine::HttpOutcome;
using platform::http::CurlTransport;
using platform_tests::AwaitReply;
using namespace std::chrono_literals;

class CurlTransportFailureTest : public testing::Test {
 protected:
  void SetUp() override {
    auto& routes = server_.server();
    routes.Get("/sized", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(std::string(1000, 's'), "text/plain");
    });
    // Ten chunks of 100 bytes make the same 1000 bytes as /sized, but a chunked reply announces no
    // length, so the bound can only be applied as the bytes arrive.
    routes.Get("/chunked", [](const httplib::Request&, httplib::Response& response) {
      response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
        const std::string chunk(100, 'c');
        for (int i = 0; i < 10; ++i) {
          sink.write(chunk.data(), chunk.size());
        }
        sink.done();
        return true;
      });
    });
    // HoldFor returns early once the server is being destroyed, so a test that has given up on
    // this route does not wait out the 5 s in its teardown.
    routes.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
      server_.HoldFor(5s);
      response.set_content("late", "text/plain");
    });
    routes.Get("/to-file", [](const httplib::Request&, httplib::Response& response) {
      response.set_redirect("file:///etc/hostname");
    });
    routes.Get("/loop", [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/loop"); });
    server_.Listen();
  }

  engine::HttpRequest Get(const std::string& url) {
    engine::HttpRequest request;
    // rfind with position 0 matches only at the start: "/slow" gets the server's address in front,
    // while a full URL is passed on as it is.
    request.url = url.rfind('/', 0) == 0 ? server_.Url(url) : url;
    return request;
  }

  platform_tests::HttpTestServer server_;
  // Declared after server_ and so destroyed before it: the transport is gone before the server
  // stops.
  CurlTransport transport_;
};

TEST_F(CurlTransportFailureTest, AReplyOverTheBoundIsAnError) {
  for (const char* path : {"/sized", "/chunked"}) {
    engine::HttpRequest request = Get(path);
    // One byte below the 1000 that both routes send. The second request, with a bound of exactly
    // 1000, must pass, so the bound is inclusive.
    request.maxReplyBytes = 999;
    int replies = 0;
    const auto reply = AwaitReply(transport_, request, &replies);
    ASSERT_TRUE(reply) << path;
    EXPECT_EQ(replies, 1);
    EXPECT_EQ(reply->outcome, HttpOutcome::Error) << path;
    EXPECT_TRUE(reply->body.empty());
    EXPECT_NE(reply->error.find("999"), std::string::npos) << reply->error;
    request.maxReplyBytes = 1000;
    EXPECT_EQ(AwaitReply(transport_, request)->body.size(), 1000U) << path;
  }
}

TEST_F(CurlTransportFailureTest, AServerPastTheTimeoutGivesTimedOut) {
  engine::HttpRequest request = Get("/slow");
  // Far below the 5 s that /slow holds its reply, so the timeout is what ends the request.
  request.timeoutSeconds = 0.3;
  int replies = 0;
  const auto reply = AwaitReply(transport_, request, &replies);
  ASSERT_TRUE(reply);
  EXPECT_EQ(replies, 1);
  EXPECT_EQ(reply->outcome, HttpOutcome::TimedOut);
}

TEST_F(CurlTransportFailureTest, OnlyHttpAndHttpsAreFollowed) {
  for (const std::string& url :
       {std::string("ftp://127.0.0.1/file"), std::string("file:///etc/hostname"), std::string("gopher://127.0.0.1/"),
        std::string("not a url"), std::string(""), server_.Url("/to-file"), server_.Url("/loop")}) {
    // The handler copies the value of sending, which is true only until Send returns. A URL that
    // can be refused at once must still get its answer from a later Poll.
    bool answeredInsideSend = false;
    bool sending = true;
    int replies = 0;
    std::optional<engine::HttpReply> reply;
    engine::HttpRequest request;
    request.url = url;
    transport_.Send(request, [&](const engine::HttpReply& received) {
      answeredInsideSend = sending;
      reply = received;
      ++replies;
    });
    sending = false;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!reply && std::chrono::steady_clock::now() < deadline) {
      transport_.Poll();
    }
    // Polls on after the first reply, since a second one would only show up here.
    platform_tests::PollFor(transport_, 50ms);
    ASSERT_TRUE(reply) << url;
    EXPECT_FALSE(answeredInsideSend);
    EXPECT_EQ(replies, 1) << url;
    EXPECT_EQ(reply->outcome, HttpOutcome::Error) << url;
    EXPECT_FALSE(reply->error.empty());
  }
}

TEST_F(CurlTransportFailureTest, AbortGivesOneAbortedReply) {
  int replies = 0;
  std::optional<engine::HttpReply> reply;
  // Counts from the moment of sending, not just after the abort. It must stay at 0 because /slow
  // has sent no body by then.
  int progressAfterAbort = 0;
  const engine::HttpRequestId id = transport_.Send(
      Get("/slow"),
      [&](const engine::HttpReply& received) {
        reply = received;
        ++replies;
      },
      [&](std::int64_t, std::int64_t) { ++progressAfterAbort; });
  platform_tests::PollFor(transport_, 50ms);
  transport_.Abort(id);
  // A repeated abort of the same id must not queue a second reply.
  transport_.Abort(id);
  EXPECT_EQ(replies, 0) << "replies come only from Poll";
  platform_tests::PollFor(transport_, 200ms);
  ASSERT_TRUE(reply);
  EXPECT_EQ(replies, 1);
  EXPECT_EQ(reply->outcome, HttpOutcome::Aborted);
  EXPECT_EQ(progressAfterAbort, 0);
  // By now the id has been answered, so this abort must be ignored.
  transport_.Abort(id);
  platform_tests::PollFor(transport_, 50ms);
  EXPECT_EQ(replies, 1);
}

TEST_F(CurlTransportFailureTest, AbortAfterTheReplyChangesNothing) {
  int replies = 0;
  const engine::HttpRequestId id = transport_.Send(Get("/sized"), [&](const engine::HttpReply& received) {
    EXPECT_EQ(received.outcome, HttpOutcome::Finished);
    ++replies;
  });
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (replies == 0 && std::chrono::steady_clock::now() < deadline) {
    transport_.Poll();
  }
  transport_.Abort(id);
  platform_tests::PollFor(transport_, 50ms);
  EXPECT_EQ(replies, 1);
}

TEST_F(CurlTransportFailureTest, ADestroyedTransportCallsNoHandler) {
  int replies = 0;
  {
    CurlTransport transport;
    transport.Send(Get("/slow"), [&replies](const engine::HttpReply&) { ++replies; });
    transport.Send(Get("/sized"), [&replies](const engine::HttpReply&) { ++replies; });
    // Sleeps instead of polling: a Poll here could rightly deliver the /sized reply. When the
    // scope ends, one request is still held by the server and the other may have its reply
    // waiting, and neither handler may run.
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_EQ(replies, 0);
}

}  // namespace
