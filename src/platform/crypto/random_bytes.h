#pragma once

#include <cstddef>
#include <string>

namespace platform::crypto {

// Bytes from the operating system's secure generator. Throws std::runtime_error when it fails.
std::string RandomBytes(std::size_t count);

}  // namespace platform::crypto
