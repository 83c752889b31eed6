#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server::web {

struct WebRequest {
  std::string gameId;
  std::string sessionTicket;
};

// The two members every call carries; none when the body is not a JSON object of them as text.
// Other members are the caller's own and are ignored.
std::optional<WebRequest> ParseWebRequest(std::string_view body);

}  // namespace server::web
