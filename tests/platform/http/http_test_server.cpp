/*
 * Runs an HTTP server on a background thread and provides the polling loops that let a test wait
 * for a transport's replies. The constructor binds the port, Listen starts answering and the
 * destructor stops and joins.
 */
#include "platform/http/http_test_server.h"

#include <stdexcept>

namespace platform_tests {

HttpTestServer::HttpTestServer(std::unique_ptr<httplib::Server> server) : server_(std::move(server)) {
  if (!server_->is_valid()) {
    throw std::runtime_error("the test server could not be set up");
  }
  // Sends small writes at once instead of letting TCP gather them, which keeps short replies
  // quick.
  server_->set_tcp_nodelay(true);
  // Binding here makes the port known before Listen, so Url and port can be used while routes are
  // still being registered.
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) {
    throw std::runtime_error("the test server found no port");
  }
}

HttpTestServer::~HttpTestServer() {
  // Set before stop and join, so that handlers in HoldFor or polling Stopping return; otherwise
  // the join could wait for them.
  stopping_ = true;
  server_->stop();
  // The thread is not joinable if Listen was never called.
  if (thread_.joinable()) {
    thread_.join();
  }
}

std::string HttpTestServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void HttpTestServer::Listen() {
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // Returns only once the server is running, so a test can send its first request straight away.
  while (!server_->is_running()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void HttpTestServer::HoldFor(std::chrono::milliseconds timeout) const {
  const auto until = std::chrono::steady_clock::now() + timeout;
  while (!stopping_ && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

std::optional<engine::HttpReply> AwaitReply(engine::HttpTransport& transport, engine::HttpRequest request,
                                            int* replyCount, engine::HttpTransport::ProgressHandler onProgress) {
  std::optional<engine::HttpReply> reply;
  int count = 0;
  transport.Send(
      std::move(request),
      [&reply, &count](const engine::HttpReply& received) {
        reply = received;
        ++count;
      },
      std::move(onProgress));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // After 20 s without a reply the loop gives up and the result is empty, which callers check with
  // ASSERT_TRUE.
  while (!reply && std::chrono::steady_clock::now() < deadline) {
    transport.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // A second reply would show up in the polls that follow the first.
  PollFor(transport, std::chrono::milliseconds(50));
  if (replyCount != nullptr) {
    *replyCount = count;
  }
  return reply;
}

void PollFor(engine::HttpTransport& transport, std::chrono::milliseconds duration) {
  const auto until = std::chrono::steady_clock::now() + duration;
  while (std::chrono::steady_clock::now() < until) {
    transport.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace platform_tests
