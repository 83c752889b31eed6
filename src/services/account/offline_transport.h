#pragma once

#include "engine/core/http_transport.h"

namespace Kestrune::ToolBox::Accounts {

// The network of a device that has none: every request fails inside Send.
class OfflineTransport final : public engine::HttpTransport {
 public:
  engine::HttpRequestId Send(engine::HttpRequest /*request*/, ReplyHandler onReply,
                             ProgressHandler /*onProgress*/) override {
    engine::HttpReply reply;
    reply.outcome = engine::HttpOutcome::Error;
    reply.error = "the device has no network";
    if (onReply) onReply(reply);
    return ++_lastId;
  }
  void Abort(engine::HttpRequestId /*id*/) override {}
  void Poll() override {}

 private:
  engine::HttpRequestId _lastId = 0;
};

}  // namespace Kestrune::ToolBox::Accounts
