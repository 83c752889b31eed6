#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app {

// Where the outside services answer, as the server prints it: "HOST:PORT#PIN". The pin names the
// only key the game accepts from it.
struct ServiceAddress {
  std::string host;
  int port = 0;
  std::string pin;

  static std::optional<ServiceAddress> Parse(std::string_view text);
  std::string Endpoint() const;  // "HOST:PORT", the host bracketed when it is an IPv6 address
};

}  // namespace app
