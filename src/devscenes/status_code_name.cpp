/*
 * Maps realtime status codes to string literals, so the returned view stays valid for the whole
 * run and can be kept without a copy.
 */
#include "devscenes/status_code_name.h"

namespace Kestrune::Tumbleyard::Staging {

std::string_view StatusCodeName(platform::realtime::StatusCode aCode) {
  using platform::realtime::StatusCode;
  switch (aCode) {
    case StatusCode::Connect:
      return "Connect";
    case StatusCode::Disconnect:
      return "Disconnect";
    case StatusCode::SendError:
      return "SendError";
    case StatusCode::TimeoutDisconnect:
      return "TimeoutDisconnect";
    case StatusCode::DisconnectByServer:
      return "DisconnectByServer";
    case StatusCode::DisconnectByServerUserLimit:
      return "DisconnectByServerUserLimit";
    case StatusCode::DisconnectByServerLogic:
      return "DisconnectByServerLogic";
  }
  // The switch has no default, so a value outside its cases lands here.
  return "Unknown";
}

}  // namespace Kestrune::Tumbleyard::Staging
