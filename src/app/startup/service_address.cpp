/*
 * Reads and writes a server address by splitting it from the right: the pin after the last '#',
 * then the port after the last ':', so the colons of an IPv6 host stay in the host.
 * "[::1]:8443#ab" gives host "::1", port 8443 and pin "ab", and Endpoint puts the brackets back.
 */
#include "app/startup/service_address.h"

#include <charconv>

namespace app {

std::optional<ServiceAddress> ServiceAddress::Parse(std::string_view text) {
  const auto hash = text.rfind('#');
  if (hash == std::string_view::npos || hash + 1 == text.size()) return std::nullopt;
  const std::string_view endpoint = text.substr(0, hash);
  const auto colon = endpoint.rfind(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  ServiceAddress address;
  std::string_view host = endpoint.substr(0, colon);
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  address.host = std::string(host);
  const std::string_view port = endpoint.substr(colon + 1);
  auto [end, status] = std::from_chars(port.data(), port.data() + port.size(), address.port);
  // The end check rejects trailing text such as "80x"; an empty port already fails in from_chars.
  if (status != std::errc() || end != port.data() + port.size() || address.port <= 0 || address.port > 65535) {
    return std::nullopt;
  }
  address.pin = std::string(text.substr(hash + 1));
  return address;
}

std::string ServiceAddress::Endpoint() const {
  const std::string shown = host.find(':') != std::string::npos ? "[" + host + "]" : host;
  return shown + ":" + std::to_string(port);
}

}  // namespace app
