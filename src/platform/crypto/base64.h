#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::crypto {

// The standard alphabet with padding. Decoding refuses anything else: a length that is not a
// multiple of four, characters outside the alphabet (white space too), or padding before the end.
std::string Base64Encode(std::string_view bytes);
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace platform::crypto
