#pragma once

#include <string_view>
#include <vector>

#include "platform/http/curl_transport.h"

namespace platform::http {

// The pinned host that covers this host name, ignoring case, or none. A suffix with a leading dot
// covers the names below it; one without covers that name alone.
const PinnedHost* FindPinnedHost(const std::vector<PinnedHost>& pinnedHosts, std::string_view host);

}  // namespace platform::http
