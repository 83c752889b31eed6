#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string method = "GET";
  std::string url;  // absolute; only http and https are followed
  HttpHeaders headers;
  std::string body;
  int priority = 0;  // higher is sent first when connections are scarce
  double connectTimeoutSeconds = 5;
  double timeoutSeconds = 30;
  std::size_t maxReplyBytes = std::size_t{32} << 20;
};

// How a request ended. Exactly one reply reaches the caller for every request sent.
enum class HttpOutcome : std::uint8_t { Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

struct HttpReply {
  HttpOutcome outcome = HttpOutcome::Error;
  int status = 0;  // when finished
  std::string statusMessage;
  HttpHeaders headers;
  std::string body;   // already decoded when it came compressed
  std::string error;  // why it did not finish
};

using HttpRequestId = std::uint64_t;

// A device's way to the network. Replies and progress are handed out by Poll, which the runtime calls
// on the main thread once per frame, so callers never see another thread.
class HttpTransport {
 public:
  using ReplyHandler = std::function<void(const HttpReply&)>;
  using ProgressHandler = std::function<void(std::int64_t current, std::int64_t total)>;

  virtual ~HttpTransport() = default;
  virtual HttpRequestId Send(HttpRequest request, ReplyHandler onReply, ProgressHandler onProgress = {}) = 0;
  // The reply of an aborted request says Aborted.
  virtual void Abort(HttpRequestId id) = 0;
  virtual void Poll() = 0;
  // Whether a reply or progress may still come; a transport that cannot tell says so.
  virtual bool AwaitingReplies() const { return true; }
};

}  // namespace engine
