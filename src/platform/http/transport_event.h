#pragma once

#include <cstdint>

#include "engine/core/http_transport.h"

namespace platform::http {

// What the worker thread hands to the main thread: progress of a request, or its one reply.
struct TransportEvent {
  engine::HttpRequestId id = 0;
  bool isReply = false;
  std::int64_t current = 0;
  std::int64_t total = 0;
  engine::HttpReply reply;
};

}  // namespace platform::http
