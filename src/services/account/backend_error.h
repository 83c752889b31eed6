#pragma once

#include <string>

#include "platform/backend/call_result.h"

namespace Kestrune::ToolBox::Accounts {

// A failed backend call as JSON for the log: how it ended, the HTTP status, the backend's code, error
// name and message. It never holds a ticket or a token.
std::string ErrorJson(const platform::backend::CallResult& aError);

}  // namespace Kestrune::ToolBox::Accounts
