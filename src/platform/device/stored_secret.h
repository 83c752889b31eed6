#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform::device {

// A secret of this device: lowercase hex of random bytes, made on first use and kept in a file of the
// data folder that only the owner can read. Empty when none can be kept (no folder, or one that
// cannot be written), since a secret that is not kept would lock the device out of what it opened.
std::string StoredSecret(const std::filesystem::path& dataFolder, std::string_view fileName, std::size_t bytes);

// The secret when it is already kept; empty otherwise. Never makes one.
std::string KeptSecret(const std::filesystem::path& dataFolder, std::string_view fileName, std::size_t bytes);

}  // namespace platform::device
