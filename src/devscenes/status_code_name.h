#pragma once

#include <string_view>

#include "platform/realtime/status_code.h"

namespace Kestrune::Tumbleyard::Staging {

// The realtime client's status code by its name, for log lines; another value reads as "Unknown".
std::string_view StatusCodeName(platform::realtime::StatusCode aCode);

}  // namespace Kestrune::Tumbleyard::Staging
