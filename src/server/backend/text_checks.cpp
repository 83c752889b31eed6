/*
 * Tests text byte by byte for control characters, and for the shape of a web address.
 */
#include "server/backend/text_checks.h"

#include <algorithm>

namespace server::backend {

bool IsPlainText(std::string_view text) {
  return std::none_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
  });
}

bool IsWebAddress(std::string_view text) {
  const bool schemeKnown = text.starts_with("https://") || text.starts_with("http://");
  const std::size_t hostStart = text.find("://") + 3;
  return schemeKnown && text.size() > hostStart && text[hostStart] != '/' &&
         std::none_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20; });
}

}  // namespace server::backend
