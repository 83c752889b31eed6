#pragma once

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/runtime.h"
#include "platform/http/curl_transport.h"

namespace toolbox_testing {

// A real HTTP server on 127.0.0.1 with a free port, serving what the test registers.
class LoopbackServer {
 public:
  LoopbackServer() {
    server.set_tcp_nodelay(true);
    server.set_keep_alive_max_count(1);
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() {
    server.stop();
    thread.join();
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string Address() const { return "127.0.0.1:" + std::to_string(port); }

  httplib::Server server;
  int port = 0;
  std::thread thread;
};

// A device whose HTTP client reaches the stable content name on the loopback server, and whose
// assets folder holds the given game profile.
class NetworkDevice {
 public:
  NetworkDevice(const LoopbackServer& server, const std::filesystem::path& assets) {
    platform::http::CurlTransportOptions options;
    options.pinnedHosts.push_back({"content.tumbleyard.test", server.Address(), ""});
    engine::World world;
    world.clock = clock;
    world.http = std::make_shared<platform::http::CurlTransport>(options);
    world.assetsFolder = assets;
    runtime = std::make_unique<engine::Runtime>(std::move(world));
  }

  // Runs frames until the condition holds, waiting on the network between them; false after 10 s.
  bool RunUntil(const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      clock->Advance(0.02);
      runtime->Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  std::unique_ptr<engine::Runtime> runtime;
};

}  // namespace toolbox_testing
