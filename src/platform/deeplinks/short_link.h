#pragma once

#include <string>
#include <string_view>

namespace platform::deeplinks {

inline constexpr std::string_view kLinkBase = "https://link.tumbleyard.test/";

// A link of the form https://link.tumbleyard.test/<feature>?ref=<id>&channel=<channel>, every part
// percent-encoded so that no text can change the link's shape. Empty when the text cannot be encoded.
std::string ShortLink(std::string_view feature, std::string_view referrer, std::string_view channel);

}  // namespace platform::deeplinks
