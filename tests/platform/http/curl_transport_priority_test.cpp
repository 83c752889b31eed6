/*
 * Checks the order in which requests waiting for a single connection are sent. A gate request
 * occupies the connection while four others queue up with mixed priorities, and the server notes
 * the order in which they arrive once the gate opens.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>

#include "platform/http/curl_transport.h"
#include "platform/http/http_test_server.h"

namespace {

using namespace std::chrono_literals;

TEST(CurlTransportPriorityTest, WaitingRequestsGoHighestPriorityFirst) {
  platform_tests::HttpTestServer server;
  std::atomic<bool> gateOpen = false;
  std::mutex orderLock;
  std::vector<std::string> order;
  server.server().Get("/gate", [&](const httplib::Request&, httplib::Response& response) {
    // Stopping also ends the wait, so a test that fails before it opens the gate does not hang in
    // the server's destructor.
    while (!gateOpen && !server.Stopping()) {
      std::this_thread::sleep_for(2ms);
    }
    response.set_content("open", "text/plain");
  });
  server.server().Get("/order", [&](const httplib::Request& request, httplib::Response& response) {
    // Handlers run on the server's threads, while the test thread reads the list at the end.
    const std::lock_guard lock(orderLock);
    order.push_back(request.get_param_value("name"));
    response.set_content("ok", "text/plain");
  });
  server.Listen();

  platform::http::CurlTransportOptions options;
  options.maxConnectionsPerHost = 1;
  platform::http::CurlTransport transport(options);
  int replies = 0;
  auto send = [&](const std::string& path, int priority) {
    engine::HttpRequest request;
    request.url = server.Url(path);
    request.priority = priority;
    transport.Send(request, [&replies](const engine::HttpReply& reply) {
      EXPECT_EQ(reply.status, 200);
      ++replies;
    });
  };
  send("/gate", 0);
  // Gives the gate request time to take the connection. It has the lowest priority, so it must go
  // out while nothing else is waiting.
  platform_tests::PollFor(transport, 100ms);
  send("/order?name=low", 10);
  send("/order?name=highest", 100);
  send("/order?name=normal", 20);
  send("/order?name=normal-later", 20);
  platform_tests::PollFor(transport, 100ms);
  gateOpen = true;
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (replies < 5 && std::chrono::steady_clock::now() < deadline) {
    transport.Poll();
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_EQ(replies, 5);
  const std::lock_guard lock(orderLock);
  // "low" was sent first but has priority 10 and comes last; the two requests with priority 20
  // keep the order in which they were sent.
  EXPECT_EQ(order, (std::vector<std::string>{"highest", "normal", "normal-later", "low"}));
}

}  // namespace
