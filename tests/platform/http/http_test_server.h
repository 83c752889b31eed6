#pragma once

// The server library's build flags (TLS, compression) come with it from pkg-config; a test that saw
// other flags would see other class layouts than the library has.
#if !defined(CPPHTTPLIB_OPENSSL_SUPPORT)
#error "cpp-httplib must be built into the tests with its pkg-config flags"
#endif
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/http_transport.h"

namespace platform_tests {

// An HTTP server on a free loopback port, answering on its own threads until destroyed.
class HttpTestServer {
 public:
  explicit HttpTestServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>());
  ~HttpTestServer();
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  httplib::Server& server() { return *server_; }
  int port() const { return port_; }
  std::string Url(const std::string& path) const;
  // Starts answering; routes are registered before.
  void Listen();
  // Set when the test ends, so that handlers that hold a request back return at once.
  bool Stopping() const { return stopping_; }
  // Holds a handler until Stopping or the timeout.
  void HoldFor(std::chrono::milliseconds timeout) const;

 private:
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

// Polls until the request has its reply; each Poll runs on this thread, as on the main thread.
std::optional<engine::HttpReply> AwaitReply(engine::HttpTransport& transport, engine::HttpRequest request,
                                            int* replyCount = nullptr,
                                            engine::HttpTransport::ProgressHandler onProgress = {});

// Polls the transport for the given wall-clock time.
void PollFor(engine::HttpTransport& transport, std::chrono::milliseconds duration);

}  // namespace platform_tests
