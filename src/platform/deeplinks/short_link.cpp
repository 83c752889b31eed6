#include "platform/deeplinks/short_link.h"

#include <curl/curl.h>

#include <climits>
#include <memory>

namespace platform::deeplinks {
namespace {

// libcurl escapes every byte outside the unreserved set; the handle argument is not needed.
std::string Escaped(std::string_view text) {
  if (text.size() > static_cast<std::size_t>(INT_MAX)) return {};
  const std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
  return escaped ? std::string(escaped.get()) : std::string();
}

}  // namespace

std::string ShortLink(std::string_view feature, std::string_view referrer, std::string_view channel) {
  const std::string path = Escaped(feature);
  const std::string ref = Escaped(referrer);
  if (path.empty() || ref.empty()) return {};
  std::string link = std::string(kLinkBase) + path + "?ref=" + ref;
  if (!channel.empty()) link += "&channel=" + Escaped(channel);
  return link;
}

}  // namespace platform::deeplinks
