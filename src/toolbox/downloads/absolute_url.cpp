/*
 * Checks and normalises an address with libcurl's URL parser: the text is parsed, its scheme
 * compared, and the address rebuilt from the parsed parts.
 */
#include "toolbox/downloads/absolute_url.h"

#include <curl/curl.h>

#include <memory>

namespace Kestrune::ToolBox::Common::Utilities {

namespace {

struct UrlFree {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct TextFree {
  void operator()(char* text) const { curl_free(text); }
};

// libcurl allocates the text, so it is copied into a string and released with curl_free.
std::optional<std::string> Part(CURLU* url, CURLUPart part) {
  char* raw = nullptr;
  if (curl_url_get(url, part, &raw, 0) != CURLUE_OK || raw == nullptr) return std::nullopt;
  std::unique_ptr<char, TextFree> text(raw);
  return std::string(text.get());
}

}  // namespace

std::optional<std::string> AbsoluteHttpUrl(std::string_view url) {
  std::unique_ptr<CURLU, UrlFree> parsed(curl_url());
  // c_str() would end at an embedded NUL, so that only the front of the text would be checked.
  if (!parsed || std::string_view(url).find('\0') != std::string_view::npos) return std::nullopt;
  // The flag lets unfamiliar schemes through the parser, leaving the decision to the comparison
  // below. No default scheme is requested, so text without one fails here.
  if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
    return std::nullopt;
  }
  auto scheme = Part(parsed.get(), CURLUPART_SCHEME);
  if (!scheme || (*scheme != "http" && *scheme != "https")) return std::nullopt;
  return Part(parsed.get(), CURLUPART_URL);
}

}  // namespace Kestrune::ToolBox::Common::Utilities
