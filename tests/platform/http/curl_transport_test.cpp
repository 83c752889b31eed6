/*
 * Covers the exchanges that succeed: text, a posted body with headers, a 404, a redirect, progress
 * reports and a gzip body. The fixture's routes either return fixed content or send back what they
 * received, so a test can judge the outgoing request from the reply alone. AwaitReply does the
 * sending and polling for the tests. The gzip test sets up a server and a transport of its own,
 * since its route needs a body compressed at run time.
 */
#include "platform/http/curl_transport.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/http/http_test_server.h"
#include "platform/support/scratch_folder.h"

namespace {

using engine::HttpOutcome;
using platform::http::CurlTransport;
using platform::http::CurlTransportOptions;
using platform_tests::AwaitReply;

// Compares names with exact case and takes the first match. A header that is missing gives an
// empty string, the same as one with an empty value.
std::string HeaderOf(const engine::HttpReply& reply, const std::string& name) {
  const auto found = std::find_if(reply.headers.begin(), reply.headers.end(),
                                  [&name](const auto& header) { return header.first == name; });
  return found == reply.headers.end() ? std::string() : found->second;
}

class CurlTransportTest : public testing::Test {
 protected:
  void SetUp() override {
    auto& routes = server_.server();
    routes.Get("/text", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("hello, board", "text/plain");
    });
    // Returns the request headers under X-Seen names, which lets the test check what really
    // reached the server.
    routes.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
      response.set_header("X-Seen-Header", request.get_header_value("X-Game"));
      response.set_header("X-Seen-Agent", request.get_header_value("User-Agent"));
      response.set_header("X-Seen-Encoding", request.get_header_value("Accept-Encoding"));
      response.set_content(request.body, "application/json");
    });
    routes.Get("/big", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(std::string(256 * 1024, 'b'), "application/octet-stream");
    });
    routes.Get("/moved", [this](const httplib::Request&, httplib::Response& response) {
      // The handler runs when the request arrives, so it builds an absolute URL from the port the
      // server is then using.
      response.set_redirect(server_.Url("/text"));
    });
    server_.Listen();
  }

  engine::HttpRequest Get(const std::string& path) {
    engine::HttpRequest request;
    request.url = server_.Url(path);
    return request;
  }

  platform_tests::HttpTestServer server_;
  // The options are filled in by position, so adding or reordering fields in CurlTransportOptions
  // changes what these values mean. The last one is the user agent that PostsTheBodyAndHeaders
  // expects to see.
  CurlTransport transport_{CurlTransportOptions{8, 5, {}, "Tumbleyard/0.1.0 (Linux) (Linux)"}};
};

TEST_F(CurlTransportTest, GetsText) {
  int replies = 0;
  const auto reply = AwaitReply(transport_, Get("/text"), &replies);
  ASSERT_TRUE(reply);
  EXPECT_EQ(replies, 1);
  EXPECT_EQ(reply->outcome, HttpOutcome::Finished);
  EXPECT_EQ(reply->status, 200);
  EXPECT_EQ(reply->statusMessage, "OK");
  EXPECT_EQ(reply->body, "hello, board");
  EXPECT_EQ(HeaderOf(*reply, "Content-Type"), "text/plain");
}

TEST_F(CurlTransportTest, PostsTheBodyAndHeaders) {
  engine::HttpRequest request = Get("/echo");
  request.method = "POST";
  request.body = R"({"bonus":1})";
  // Here the caller names the encoding itself. DecodesAGzipBody sets no such header and still
  // expects the server to see gzip, so there the transport has to add it.
  request.headers = {{"X-Game", "ludo"}, {"Content-Type", "application/json"}, {"Accept-Encoding", "gzip"}};
  const auto reply = AwaitReply(transport_, request);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200);
  EXPECT_EQ(reply->body, request.body);
  EXPECT_EQ(HeaderOf(*reply, "X-Seen-Header"), "ludo");
  EXPECT_EQ(HeaderOf(*reply, "X-Seen-Agent"), "Tumbleyard/0.1.0 (Linux) (Linux)");
  EXPECT_EQ(HeaderOf(*reply, "X-Seen-Encoding"), "gzip");
}

// The outcome tells whether the exchange was completed, not whether the server was content with
// it. Code that uses a reply has to look at the status as well: no route matches /missing, yet the
// outcome is Finished.
TEST_F(CurlTransportTest, ANotFoundStatusIsAFinishedReply) {
  const auto reply = AwaitReply(transport_, Get("/missing"));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->outcome, HttpOutcome::Finished);
  EXPECT_EQ(reply->status, 404);
  EXPECT_EQ(reply->statusMessage, "Not Found");
}

TEST_F(CurlTransportTest, FollowsARedirectWithinHttp) {
  const auto reply = AwaitReply(transport_, Get("/moved"));
  ASSERT_TRUE(reply);
  // Only the final reply is handed over: the status is that of /text, not the 3xx status of the
  // redirect.
  EXPECT_EQ(reply->status, 200);
  EXPECT_EQ(reply->body, "hello, board");
}

TEST_F(CurlTransportTest, ReportsProgressUpToTheWholeBody) {
  std::vector<std::pair<std::int64_t, std::int64_t>> progress;
  const auto reply =
      AwaitReply(transport_, Get("/big"), nullptr,
                 [&progress](std::int64_t current, std::int64_t total) { progress.emplace_back(current, total); });
  ASSERT_TRUE(reply);
  ASSERT_EQ(reply->body.size(), 256U * 1024U);
  ASSERT_FALSE(progress.empty());
  // Pairs compare by their first value and then by their second, so the byte count may never fall,
  // and for equal counts the total may not fall either.
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  // The last report has to show the whole body, 262144 of 262144 bytes, and not stop at an earlier
  // piece.
  EXPECT_EQ(progress.back(), std::make_pair(std::int64_t{256 * 1024}, std::int64_t{256 * 1024}));
}

TEST(CurlTransportGzipTest, DecodesAGzipBody) {
  // The compressed bytes come from the gzip program, so the decoding is checked against another coder.
  platform_tests::ScratchFolder folder;
  const std::string text = "a compressed language file " + std::string(4000, 'z');
  platform_tests::WriteFile(folder.path() / "body", text);
  // gzip replaces the file "body" with "body.gz", which is read back below; -n leaves the file
  // name and time out of its header.
  ASSERT_EQ(platform_tests::RunProgram({"gzip", "-n", (folder.path() / "body").string()}), 0);
  const std::string compressed = platform_tests::ReadFile(folder.path() / "body.gz");
  // The text has 27 + 4000 = 4027 characters, nearly all the same letter. The check makes sure
  // that the served bytes really are compressed, so getting the text back shows that they were
  // decoded.
  ASSERT_LT(compressed.size(), text.size());
  std::string seenEncoding;
  platform_tests::HttpTestServer server;
  server.server().Get("/gzip", [&](const httplib::Request& request, httplib::Response& response) {
    seenEncoding = request.get_header_value("Accept-Encoding");
    // This header tells the client to decode the body; without it the compressed bytes would count
    // as the content itself.
    response.set_header("Content-Encoding", "gzip");
    response.set_content(compressed, "application/octet-stream");
  });
  server.Listen();
  CurlTransport transport;
  engine::HttpRequest request;
  request.url = server.Url("/gzip");
  const auto reply = AwaitReply(transport, request);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->outcome, HttpOutcome::Finished);
  EXPECT_EQ(seenEncoding, "gzip");
  EXPECT_EQ(reply->body, text);
}

}  // namespace
