#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/http_transport.h"

namespace app_testing {

// The way to the services, which the test can take down: while it is down every request fails on the
// next frame, as one to a server that does not answer.
class FlakyHttp final : public engine::HttpTransport {
 public:
  explicit FlakyHttp(std::shared_ptr<engine::HttpTransport> inner) : inner_(std::move(inner)) {}

  void SetDown(bool down) { down_ = down; }

  engine::HttpRequestId Send(engine::HttpRequest request, ReplyHandler onReply, ProgressHandler onProgress) override {
    if (!down_) return inner_->Send(std::move(request), std::move(onReply), std::move(onProgress));
    refused_.push_back({kRefused + ++lastRefused_, engine::HttpOutcome::Error, std::move(onReply)});
    return refused_.back().id;
  }
  void Abort(engine::HttpRequestId id) override {
    if (id <= kRefused) return inner_->Abort(id);
    for (Refused& refused : refused_) {
      if (refused.id == id) refused.outcome = engine::HttpOutcome::Aborted;
    }
  }
  void Poll() override {
    inner_->Poll();
    for (Refused& refused : std::exchange(refused_, {})) {
      engine::HttpReply reply;
      reply.outcome = refused.outcome;
      reply.error = "the server does not answer";
      refused.onReply(reply);
    }
  }

 private:
  // Above every id the real transport hands out.
  static constexpr engine::HttpRequestId kRefused = engine::HttpRequestId{1} << 62;
  struct Refused {
    engine::HttpRequestId id = 0;
    engine::HttpOutcome outcome = engine::HttpOutcome::Error;
    ReplyHandler onReply;
  };

  std::shared_ptr<engine::HttpTransport> inner_;
  bool down_ = false;
  engine::HttpRequestId lastRefused_ = 0;
  std::vector<Refused> refused_;
};

}  // namespace app_testing
