#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>

#include "engine/core/clock.h"
#include "engine/core/http_transport.h"
#include "server/http/service_request.h"

namespace testing_support {

struct HttpDelays {
  std::int64_t minMs = 5;
  std::int64_t maxMs = 40;
};

// A device's way to the services in this process: each request is answered by the server's own code
// when its seeded delay has passed on the device's clock, and replies keep the order of the requests.
class InProcessHttpTransport final : public engine::HttpTransport {
 public:
  using Answer = std::function<server::http::ServiceReply(const server::http::ServiceRequest&)>;

  InProcessHttpTransport(Answer answer, std::shared_ptr<engine::Clock> clock, std::uint64_t seed,
                         HttpDelays delays = {});

  engine::HttpRequestId Send(engine::HttpRequest request, ReplyHandler onReply,
                             ProgressHandler onProgress = {}) override;
  void Abort(engine::HttpRequestId id) override;
  void Poll() override;

 private:
  struct Pending {
    engine::HttpRequest request;
    ReplyHandler onReply;
    ProgressHandler onProgress;
    std::int64_t dueMs = 0;
    bool aborted = false;
  };

  std::int64_t Now() const;
  engine::HttpReply Reply(const engine::HttpRequest& request) const;

  Answer answer_;
  std::shared_ptr<engine::Clock> clock_;
  std::mt19937_64 random_;
  HttpDelays delays_;
  std::map<engine::HttpRequestId, Pending> pending_;
  engine::HttpRequestId nextId_ = 1;
  std::int64_t lastDueMs_ = 0;
};

}  // namespace testing_support
