#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace server::web {

struct WebReply {
  int status = 200;
  std::string body;
};

// The game reads only the status of a refusal; the body says why, for people reading traffic.
inline WebReply Refuse(int status, std::string_view error) { return {status, nlohmann::json{{"error", error}}.dump()}; }

}  // namespace server::web
