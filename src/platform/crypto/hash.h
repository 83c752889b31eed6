#pragma once

#include <string>
#include <string_view>

namespace platform::crypto {

// Raw digest bytes; ToHex turns them into text.
std::string Md5(std::string_view data);
std::string Sha1(std::string_view data);
std::string Sha256(std::string_view data);
std::string ToHex(std::string_view bytes, bool upperCase);

}  // namespace platform::crypto
