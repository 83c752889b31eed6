#pragma once

#include <memory>

#include "engine/core/http_transport.h"

namespace CorbelEngine {

// A download that an edit-mode routine can wait on. Nothing runs frames in edit mode, so the wait itself
// polls the transport that carries the request.
class EditorWebRequest {
 public:
  // Sends at once; without a transport the request ends at once, failed.
  EditorWebRequest(std::shared_ptr<engine::HttpTransport> transport, engine::HttpRequest request);

  bool isDone() const { return state_->done; }
  // Polls once, then tells whether the reply is still to come.
  bool keepWaiting() const;
  const engine::HttpReply& reply() const { return state_->reply; }

 private:
  struct State {
    bool done = false;
    engine::HttpReply reply;
  };
  std::shared_ptr<engine::HttpTransport> transport_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace CorbelEngine
