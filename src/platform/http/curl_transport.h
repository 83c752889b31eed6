#pragma once

#include <memory>
#include <string>
#include <vector>

#include <unordered_map>

#include "engine/core/http_transport.h"

namespace platform::http {

class CurlWorker;
struct TransportEvent;

// A host whose name is connected to a fixed address and whose TLS key must match a pin; used for the
// stand-in services under their stable names. No proxy is used for these.
struct PinnedHost {
  std::string hostSuffix;    // ".tumbleyard.test" matches "a.tumbleyard.test"; "tumbleyard.test" matches itself
  std::string address;       // "127.0.0.1:4433"
  std::string publicKeyPin;  // "sha256//BASE64"; empty: https gets normal verification
};

struct CurlTransportOptions {
  int maxConnectionsPerHost = 8;
  double connectTimeoutSeconds = 5;  // used when a request leaves its own unset
  std::vector<PinnedHost> pinnedHosts;
  std::string userAgent;
  int maxRedirects = 5;
};

// libcurl on a worker thread. Send, Abort and Poll belong to one thread (the main thread); replies
// and progress reach their handlers only inside Poll. Requests still in flight when the transport is
// destroyed are cancelled and their handlers are dropped with it, never called.
class CurlTransport final : public engine::HttpTransport {
 public:
  explicit CurlTransport(CurlTransportOptions options = {});
  ~CurlTransport() override;
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  engine::HttpRequestId Send(engine::HttpRequest request, ReplyHandler onReply,
                             ProgressHandler onProgress = {}) override;
  void Abort(engine::HttpRequestId id) override;
  void Poll() override;
  bool AwaitingReplies() const override { return !handlers_.empty(); }

 private:
  struct Handlers {
    ReplyHandler onReply;
    ProgressHandler onProgress;
    bool aborted = false;
  };

  void Deliver(TransportEvent& event);

  std::unordered_map<engine::HttpRequestId, Handlers> handlers_;
  std::vector<TransportEvent> localEvents_;  // aborts, answered at the next Poll
  engine::HttpRequestId nextId_ = 1;
  std::unique_ptr<CurlWorker> worker_;
};

}  // namespace platform::http
