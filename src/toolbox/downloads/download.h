/*
 * Declares a single download, the callback types it reports through, and its life from Initial to
 * a final state. The owner creates it, sets the callbacks and calls begin; results are then read
 * from the response. Transport and clock are borrowed, not owned.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/core/clock.h"
#include "engine/core/http_transport.h"

namespace Kestrune::ToolBox::Common::Utilities {

class Download;

using CallbackComplete = std::function<void(const std::shared_ptr<Download>& aEntry)>;
// aEntry is empty when the address was refused before a download existed.
using CallbackError = std::function<void(const std::shared_ptr<Download>& aEntry, const std::string& aErrorMsg)>;
using CallbackProgress =
    std::function<void(const std::shared_ptr<Download>& aEntry, std::int64_t aCurrent, std::int64_t aTotal)>;

// One GET request of a download group, with its bookkeeping and, once it succeeded, its response.
class Download : public std::enable_shared_from_this<Download> {
 public:
  enum class Priority : std::int32_t { Idle = 0, Low = 10, Normal = 20, High = 30, Highest = 100 };
  // The order matters: IsFinal treats Finished and everything after it as final, so a new
  // unfinished state must come before Finished.
  enum class RequestState : std::int32_t {
    Initial = 0,
    Queued = 1,
    Processing = 2,
    Finished = 3,
    Error = 4,
    Aborted = 5,
    ConnectionTimedOut = 6,
    TimedOut = 7,
  };
  struct HttpResponse {
    bool isSuccess = false;
    int statusCode = 0;
    std::string message;
    engine::HttpHeaders headers;
    std::string body;
  };

  // The url argument replaces request.url. The object must be owned by a shared_ptr before begin
  // is called, because begin uses shared_from_this, which throws without such an owner.
  Download(std::string url, std::string group, Priority priority, engine::HttpRequest request,
           const std::shared_ptr<engine::HttpTransport>& transport, const std::shared_ptr<engine::Clock>& clock);

  const std::string& UID() const { return _uid; }
  const std::string& Group() const { return _group; }
  Priority PriorityInQueue() const { return _priority; }
  const engine::HttpRequest& Request() const { return _request; }
  const std::string& URL() const { return _request.url; }
  RequestState State() const { return _state; }
  bool IsFinal() const { return _state >= RequestState::Finished; }
  std::int64_t BytesDownloaded() const { return _bytesCurrent; }
  std::int64_t BytesTotal() const { return _bytesTotal; }

  bool TimerEnabled() const { return _timerRunning; }
  // True resets and starts the stopwatch; false stops it.
  void SetTimerEnabled(bool enabled);
  std::int64_t TimeTakenMS() const;

  // Filled for a successful status only, so after a 404 it is empty even though State() is
  // Finished.
  const std::optional<HttpResponse>& Response() const { return _response; }
  // Returns a copy of the body, or an empty string without a response; Response() tells an empty
  // body from a missing one.
  std::string AsString() const;
  std::string AsBytes() const;
  engine::SpriteRef AsTexture() const;

  // Set these before begin, which calls OnError directly when there is no transport.
  CallbackComplete OnComplete;
  CallbackError OnError;
  CallbackProgress OnProgress;

  void begin();
  void abort();

  // The group name followed by the address, as lower-case hexadecimal MD5.
  static std::string MakeUID(std::string_view group, std::string_view url);

 private:
  void HandleReply(const engine::HttpReply& reply);
  void HandleProgress(std::int64_t current, std::int64_t total);
  void Fail(const std::string& errorText);
  double ClockSeconds() const;

  std::string _uid;
  std::string _group;
  Priority _priority;
  engine::HttpRequest _request;
  // Weak, because the transport is given handlers that hold this download; a strong pointer back
  // could keep both alive in a cycle.
  std::weak_ptr<engine::HttpTransport> _transport;
  std::weak_ptr<engine::Clock> _clock;
  RequestState _state = RequestState::Initial;
  // Empty until Send has returned an id; abort needs it to name the request.
  std::optional<engine::HttpRequestId> _requestId;
  std::int64_t _bytesCurrent = 0;
  std::int64_t _bytesTotal = 0;
  bool _timerRunning = false;
  // Both are in seconds. _timerElapsed is zero while the timer runs and gets its value at the
  // stop.
  double _timerStart = 0;
  double _timerElapsed = 0;
  std::optional<HttpResponse> _response;
};

}  // namespace Kestrune::ToolBox::Common::Utilities
