#pragma once

#include <string_view>

#include "server/backend/backend_call.h"

namespace server::backend {

// Text without control characters, as names and ids that others see must be.
bool IsPlainText(std::string_view text);
// An absolute http or https address without white space.
bool IsWebAddress(std::string_view text);

// Thrown inside a transaction to roll it back and answer with the refusal.
struct CallRefused {
  BackendReply reply;
};

}  // namespace server::backend
