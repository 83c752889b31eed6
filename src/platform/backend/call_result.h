#pragma once

#include <cstdint>
#include <string>

namespace platform::backend {

enum class CallStatus : std::uint8_t {
  Ok,
  Unreachable,  // no reply: no connection, wrong key, time-out or aborted
  Refused,      // the backend answered with an error
  Malformed,    // the reply was not what the call expects
};

// How one call ended. Refusals carry the backend's code and error name; nothing here holds a ticket.
struct CallResult {
  CallStatus status = CallStatus::Unreachable;
  int httpStatus = 0;
  int code = 0;
  std::string error;
  std::string message;
  bool Ok() const { return status == CallStatus::Ok; }
};

}  // namespace platform::backend
