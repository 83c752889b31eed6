/*
 * Sends a request through a transport and records the reply in state shared with the callback.
 */
#include "toolkit/editor_web_request.h"

namespace CorbelEngine {

EditorWebRequest::EditorWebRequest(std::shared_ptr<engine::HttpTransport> transport, engine::HttpRequest request)
    : transport_(std::move(transport)) {
  if (!transport_) {
    state_->done = true;
    state_->reply.error = "no network";
    return;
  }
  // The callback captures the state rather than this object, so a late reply still has somewhere
  // to go.
  transport_->Send(std::move(request), [state = state_](const engine::HttpReply& reply) {
    state->reply = reply;
    state->done = true;
  });
}

bool EditorWebRequest::keepWaiting() const {
  if (!state_->done && transport_) transport_->Poll();
  return !state_->done;
}

}  // namespace CorbelEngine
