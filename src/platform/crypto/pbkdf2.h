#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::crypto {

// Derives `length` raw bytes. Iterations below one count as one.
std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations, std::size_t length);

}  // namespace platform::crypto
