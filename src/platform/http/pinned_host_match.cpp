/*
 * Finds the pinned entry for a host name by trying the entries in list order; the first that
 * covers the name wins.
 */
#include "platform/http/pinned_host_match.h"

#include <algorithm>
#include <cctype>

namespace platform::http {
namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool Covers(std::string_view suffix, std::string_view host) {
  if (suffix.empty()) {
    return false;
  }
  if (suffix.front() != '.') {
    return EqualIgnoringCase(suffix, host);
  }
  // The size check keeps the subtraction from wrapping and demands something before the dot:
  // ".b.c" covers "a.b.c" by its last 4 characters, but not "b.c".
  return host.size() > suffix.size() && EqualIgnoringCase(suffix, host.substr(host.size() - suffix.size()));
}

}  // namespace

const PinnedHost* FindPinnedHost(const std::vector<PinnedHost>& pinnedHosts, std::string_view host) {
  const auto found = std::find_if(pinnedHosts.begin(), pinnedHosts.end(),
                                  [host](const PinnedHost& pinned) { return Covers(pinned.hostSuffix, host); });
  // Points into the caller's vector, so it is valid only while that vector is alive and unchanged.
  return found == pinnedHosts.end() ? nullptr : &*found;
}

}  // namespace platform::http
