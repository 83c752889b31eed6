#include "platform/http/curl_transport.h"

#include <utility>

#include "platform/http/curl_worker.h"
#include "platform/http/transport_event.h"

namespace platform::http {

CurlTransport::CurlTransport(CurlTransportOptions options)
    : worker_(std::make_unique<CurlWorker>(std::move(options))) {}

// The worker stops first, so that no transfer outlives the handlers it would report to.
CurlTransport::~CurlTransport() { worker_.reset(); }

engine::HttpRequestId CurlTransport::Send(engine::HttpRequest request, ReplyHandler onReply,
                                          ProgressHandler onProgress) {
  const engine::HttpRequestId id = nextId_++;
  handlers_.emplace(id, Handlers{std::move(onReply), std::move(onProgress)});
  worker_->Start(id, std::move(request));
  return id;
}

// The Aborted reply is settled here; whatever the worker reported or still reports is dropped.
void CurlTransport::Abort(engine::HttpRequestId id) {
  const auto found = handlers_.find(id);
  if (found == handlers_.end() || found->second.aborted) {
    return;
  }
  found->second.aborted = true;
  worker_->Cancel(id);
  TransportEvent event{id, true, 0, 0, {}};
  event.reply.outcome = engine::HttpOutcome::Aborted;
  event.reply.error = "aborted";
  localEvents_.push_back(std::move(event));
}

void CurlTransport::Poll() {
  std::vector<TransportEvent> events = std::exchange(localEvents_, {});
  for (TransportEvent& event : worker_->TakeEvents()) {
    events.push_back(std::move(event));
  }
  for (TransportEvent& event : events) {
    Deliver(event);
  }
}

void CurlTransport::Deliver(TransportEvent& event) {
  const auto found = handlers_.find(event.id);
  if (found == handlers_.end()) {
    return;
  }
  const bool isAbortReply = event.isReply && event.reply.outcome == engine::HttpOutcome::Aborted;
  if (found->second.aborted && !isAbortReply) {
    return;
  }
  if (!event.isReply) {
    if (found->second.onProgress) {
      found->second.onProgress(event.current, event.total);
    }
    return;
  }
  // Taken out first: the handler may send, abort or poll again.
  ReplyHandler onReply = std::move(found->second.onReply);
  handlers_.erase(found);
  if (onReply) {
    onReply(event.reply);
  }
}

}  // namespace platform::http
