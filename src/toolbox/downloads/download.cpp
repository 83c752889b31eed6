/*
 * Runs one HTTP request from start to final state and reports the outcome through callbacks. begin
 * sends the request with handlers that lead to HandleProgress and HandleReply. HandleReply stops
 * the timer, sets the state, then either stores the response and calls OnComplete or goes through
 * Fail to OnError.
 */
#include "toolbox/downloads/download.h"

#include "engine/assets/resources.h"
#include "platform/crypto/hash.h"
#include "toolbox/logging/log.h"

namespace Kestrune::ToolBox::Common::Utilities {

using Logger::Log;

namespace {

// Error, and a value outside the listed cases, ends at the last return.
Download::RequestState StateOf(engine::HttpOutcome outcome) {
  switch (outcome) {
    case engine::HttpOutcome::Finished:
      return Download::RequestState::Finished;
    case engine::HttpOutcome::Aborted:
      return Download::RequestState::Aborted;
    case engine::HttpOutcome::ConnectionTimedOut:
      return Download::RequestState::ConnectionTimedOut;
    case engine::HttpOutcome::TimedOut:
      return Download::RequestState::TimedOut;
    case engine::HttpOutcome::Error:
      break;
  }
  return Download::RequestState::Error;
}

// The transport's own message wins; the fixed texts fill in when it gives none.
std::string OutcomeText(const engine::HttpReply& reply) {
  if (!reply.error.empty()) return reply.error;
  switch (reply.outcome) {
    case engine::HttpOutcome::Aborted:
      return "the request was aborted";
    case engine::HttpOutcome::ConnectionTimedOut:
      return "the connection timed out";
    case engine::HttpOutcome::TimedOut:
      return "the request timed out";
    default:
      return "the request failed";
  }
}

// 304, "not modified", counts as success although it lies outside 200 to 299.
bool IsSuccessStatus(int status) { return (status >= 200 && status <= 299) || status == 304; }

}  // namespace

// _uid is built from group and url before either is moved from. This relies on _uid being declared
// ahead of _group, because members are initialised in declaration order.
Download::Download(std::string url, std::string group, Priority priority, engine::HttpRequest request,
                   const std::shared_ptr<engine::HttpTransport>& transport, const std::shared_ptr<engine::Clock>& clock)
    : _uid(MakeUID(group, url)),
      _group(std::move(group)),
      _priority(priority),
      _request(std::move(request)),
      _transport(transport),
      _clock(clock) {
  _request.url = std::move(url);
}

std::string Download::MakeUID(std::string_view group, std::string_view url) {
  return platform::crypto::ToHex(platform::crypto::Md5(std::string(group) + std::string(url)), false);
}

// When the clock is gone, the last known time stands in: a start of 10 and an elapsed 2 give 12.
double Download::ClockSeconds() const {
  auto clock = _clock.lock();
  return clock ? clock->Seconds() : _timerStart + _timerElapsed;
}

void Download::SetTimerEnabled(bool enabled) {
  if (enabled) {
    // Read before _timerElapsed is cleared, because ClockSeconds falls back on that value.
    _timerStart = ClockSeconds();
    _timerElapsed = 0;
  } else if (_timerRunning) {
    _timerElapsed = ClockSeconds() - _timerStart;
  }
  _timerRunning = enabled;
}

// Works while running and after the stop: started at 10.0 and stopped at 12.5 seconds, it gives
// 2500.
std::int64_t Download::TimeTakenMS() const {
  double seconds = _timerRunning ? ClockSeconds() - _timerStart : _timerElapsed;
  return static_cast<std::int64_t>(seconds * 1000.0);
}

std::string Download::AsString() const { return _response ? _response->body : std::string(); }

std::string Download::AsBytes() const { return AsString(); }

engine::SpriteRef Download::AsTexture() const {
  if (!_response) return nullptr;
  return engine::Resources::SpriteFromBytes(_uid, _response->body);
}

void Download::begin() {
  if (_state != RequestState::Initial) return;
  auto transport = _transport.lock();
  if (!transport) {
    // Set before Fail, so the OnError callback already sees a final state.
    _state = RequestState::Error;
    Fail("Exception => no network is available");
    return;
  }
  // The client keeps its own queue and does not say when a transfer starts, so a sent request counts
  // as in progress.
  _state = RequestState::Processing;
  // The handlers hold a shared pointer, which keeps this download alive for as long as the
  // transport keeps them.
  auto self = shared_from_this();
  _requestId = transport->Send(
      _request, [self](const engine::HttpReply& reply) { self->HandleReply(reply); },
      [self](std::int64_t current, std::int64_t total) { self->HandleProgress(current, total); });
}

// Only asks the transport to stop. The state changes when a reply arrives, so the callbacks follow
// the usual path; before begin there is no request id and nothing happens.
void Download::abort() {
  auto transport = _transport.lock();
  if (transport && _requestId && !IsFinal()) transport->Abort(*_requestId);
}

void Download::HandleReply(const engine::HttpReply& reply) {
  // Stopped first, so the log line and the callbacks see a fixed duration.
  SetTimerEnabled(false);
  _state = StateOf(reply.outcome);
  if (reply.outcome != engine::HttpOutcome::Finished) {
    Fail("Exception => " + OutcomeText(reply));
    return;
  }
  // A reply such as 404 did finish, so the state stays Finished, yet OnError is called and no
  // response is stored.
  if (!IsSuccessStatus(reply.status)) {
    Fail(toolkit::Format("HTTP Error => {0} {1}", reply.status, reply.statusMessage));
    return;
  }
  Log::Debug("DOWNLOAD: {0}: {1}ms: {2} => {3} {4}", _uid, TimeTakenMS(), true, reply.status, reply.statusMessage);
  _response = HttpResponse{true, reply.status, reply.statusMessage, reply.headers, reply.body};
  if (OnComplete) OnComplete(shared_from_this());
}

void Download::HandleProgress(std::int64_t current, std::int64_t total) {
  _bytesCurrent = current;
  _bytesTotal = total;
  if (OnProgress) OnProgress(shared_from_this(), current, total);
}

// Does not touch the state; the caller must have set it already.
void Download::Fail(const std::string& errorText) {
  Log::Error("DOWNLOAD: {0} => {1}", URL(), errorText);
  if (OnError) OnError(shared_from_this(), errorText);
}

}  // namespace Kestrune::ToolBox::Common::Utilities
