/*
 * Runs the transport against a TLS server with a self-signed certificate and checks when a pinned
 * public key takes the place of normal verification. The key, certificate and pin are made once
 * for the suite, while each test gets a new server that uses them. Fetch maps the names under
 * .tumbleyard.test to that server's port, so the tests can vary the pin, the host name or the
 * proxy settings. The last test checks the same mapping over plain HTTP, without the fixture.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "platform/crypto/base64.h"
#include "platform/crypto/hash.h"
#include "platform/http/curl_transport.h"
#include "platform/http/http_test_server.h"
#include "platform/support/scratch_folder.h"

namespace {

using engine::HttpOutcome;
using platform::http::CurlTransport;
using platform::http::CurlTransportOptions;
using platform::http::PinnedHost;

// A stand-in with a key made for this test, as the real stand-in makes its own on its first run.
class CurlTransportPinningTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new platform_tests::ScratchFolder();
    const std::string key = (folder_->path() / "key.pem").string();
    const std::string certificate = (folder_->path() / "certificate.pem").string();
    const std::string publicKey = (folder_->path() / "public.der").string();
    // The -nodes option leaves the key without a passphrase, so the server can load it unattended,
    // and -batch keeps openssl from asking questions.
    ASSERT_EQ(platform_tests::RunProgram({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
                                          "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", key, "-out", certificate,
                                          "-days", "2", "-subj", "/CN=stand-in", "-batch"}),
              0);
    // The pin covers the public key in DER form, not the certificate, so a new certificate for the
    // same key would still match it.
    ASSERT_EQ(
        platform_tests::RunProgram({"openssl", "pkey", "-in", key, "-pubout", "-outform", "DER", "-out", publicKey}),
        0);
    // This is the form libcurl takes for a pinned key: the prefix, then the Base64 text of the
    // digest. A SHA-256 digest has 32 bytes, which gives 44 characters.
    pin_ = new std::string(
        "sha256//" + platform::crypto::Base64Encode(platform::crypto::Sha256(platform_tests::ReadFile(publicKey))));
  }
  static void TearDownTestSuite() {
    // Deleting a null pointer does nothing, so this also holds when the set-up stopped before it
    // made the pin.
    delete folder_;
    delete pin_;
  }

  void SetUp() override {
    // SSLServer takes the certificate first and the key second. The HttpTestServer constructor
    // throws if the server is not valid.
    secure_ = std::make_unique<platform_tests::HttpTestServer>(std::make_unique<httplib::SSLServer>(
        (folder_->path() / "certificate.pem").c_str(), (folder_->path() / "key.pem").c_str()));
    secure_->server().Get("/text", [](const httplib::Request& request, httplib::Response& response) {
      // Sends the Host header back, so a test can see that the requested name was kept although
      // the connection went to 127.0.0.1.
      response.set_content("secure " + request.get_header_value("Host"), "text/plain");
    });
    secure_->Listen();
  }

  std::optional<engine::HttpReply> Fetch(const std::string& url, const std::string& pin) {
    CurlTransportOptions options;
    // The leading dot makes the entry cover the names below the domain, such as backend and
    // content. The port is read for each call, as each test's server has its own.
    options.pinnedHosts = {PinnedHost{".tumbleyard.test", "127.0.0.1:" + std::to_string(secure_->port()), pin}};
    CurlTransport transport(options);
    engine::HttpRequest request;
    request.url = url;
    return platform_tests::AwaitReply(transport, request);
  }

  static platform_tests::ScratchFolder* folder_;
  static std::string* pin_;
  std::unique_ptr<platform_tests::HttpTestServer> secure_;
};

platform_tests::ScratchFolder* CurlTransportPinningTest::folder_ = nullptr;
std::string* CurlTransportPinningTest::pin_ = nullptr;

TEST_F(CurlTransportPinningTest, AcceptsTheStandInWithTheRightPinUnderItsStableName) {
  const auto reply = Fetch("https://backend.tumbleyard.test/text", *pin_);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->outcome, HttpOutcome::Finished) << reply->error;
  EXPECT_EQ(reply->body, "secure backend.tumbleyard.test");
}

TEST_F(CurlTransportPinningTest, TakesNoConnectionAgainThatTheStandInHasClosedAfterItsKeepAlive) {
  // One second, so that the connections go idle and are closed by the server well within the 2.5 s
  // of polling below.
  secure_->server().set_keep_alive_timeout(1);
  const auto slow = [this](const httplib::Request&, httplib::Response& response) {
    // The hold makes the requests overlap. If one finished before the next began, they could share
    // a connection and fewer would be left to go stale.
    secure_->HoldFor(std::chrono::milliseconds(200));
    response.set_content("slow", "text/plain");
  };
  secure_->server().Get("/slow", slow);
  secure_->server().Post("/slow", slow);
  CurlTransportOptions options;
  options.pinnedHosts = {PinnedHost{".tumbleyard.test", "127.0.0.1:" + std::to_string(secure_->port()), *pin_}};
  CurlTransport transport(options);
  engine::HttpRequest request;
  request.url = "https://api.tumbleyard.test/slow";
  int replies = 0;
  // Requests side by side, each on a connection of its own, which then wait for longer than the
  // server keeps them.
  for (int i = 0; i < options.maxConnectionsPerHost; ++i) {
    // Only a status of 200 is counted, so a failed request leaves the count short and the ASSERT
    // below stops the test.
    transport.Send(request, [&](const engine::HttpReply& reply) { replies += reply.status == 200 ? 1 : 0; });
  }
  platform_tests::PollFor(transport, std::chrono::milliseconds(2500));
  ASSERT_EQ(replies, options.maxConnectionsPerHost);
  // A POST is the stricter case: HTTP clients may freely repeat a GET after a lost connection, but
  // not in general a POST. Sent on a connection the server has closed, it could come back as an
  // error.
  request.method = "POST";
  request.headers = {{"Content-Type", "application/json"}};
  request.body = R"({"sign-in": "as a guest"})";
  const auto reply = platform_tests::AwaitReply(transport, request);
  ASSERT_TRUE(reply.has_value());
  EXPECT_EQ(reply->outcome, HttpOutcome::Finished) << reply->error;
  EXPECT_EQ(reply->status, 200);
}

TEST_F(CurlTransportPinningTest, RefusesAKeyThatDoesNotMatchThePin) {
  // A well-formed pin of a different digest, so the refusal comes from the comparison and not from
  // the pin's format.
  const std::string otherPin = "sha256//" + platform::crypto::Base64Encode(platform::crypto::Sha256("another key"));
  const auto reply = Fetch("https://backend.tumbleyard.test/text", otherPin);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->outcome, HttpOutcome::Error);
  EXPECT_TRUE(reply->body.empty());
}

// The URL uses the bare address, which the .tumbleyard.test entry does not cover, so the correct
// pin handed to Fetch plays no part.
TEST_F(CurlTransportPinningTest, AnUnpinnedNameGetsNormalVerification) {
  // The self-made key has no chain that the system trusts, so reaching it without the pin fails.
  const auto reply = Fetch("https://127.0.0.1:" + std::to_string(secure_->port()) + "/text", *pin_);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->outcome, HttpOutcome::Error);
}

TEST_F(CurlTransportPinningTest, PinnedHostsBypassAnyProxy) {
  // A proxy on a closed port would fail every request sent through it.
  setenv("https_proxy", "http://127.0.0.1:9", 1);
  setenv("HTTPS_PROXY", "http://127.0.0.1:9", 1);
  const auto reply = Fetch("https://content.tumbleyard.test/text", *pin_);
  // The environment belongs to the whole process, so both variables are removed before the
  // assertions. A failing ASSERT returns at once and would otherwise leave the proxy set for later
  // tests.
  unsetenv("https_proxy");
  unsetenv("HTTPS_PROXY");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->outcome, HttpOutcome::Finished) << reply->error;
}

TEST(CurlTransportPinnedPlainTest, APlainHttpHostIsConnectedToItsAddress) {
  platform_tests::HttpTestServer server;
  server.server().Get("/config.json", [](const httplib::Request& request, httplib::Response& response) {
    response.set_content(request.get_header_value("Host"), "text/plain");
  });
  server.Listen();
  CurlTransportOptions options;
  // No leading dot here: the entry stands for this one name, and the request for
  // other.content.tumbleyard.test below must not be mapped by it.
  options.pinnedHosts = {PinnedHost{"content.tumbleyard.test", "127.0.0.1:" + std::to_string(server.port()), ""}};
  CurlTransport transport(options);
  engine::HttpRequest request;
  request.url = "http://content.tumbleyard.test/config.json";
  const auto reply = platform_tests::AwaitReply(transport, request);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200) << reply->error;
  EXPECT_EQ(reply->body, "content.tumbleyard.test");
  request.url = "http://other.content.tumbleyard.test/config.json";
  // The .test domain is reserved and has no public hosts, so a name that is not mapped has nothing
  // to connect to.
  EXPECT_NE(platform_tests::AwaitReply(transport, request)->outcome, HttpOutcome::Finished);
}

}  // namespace
