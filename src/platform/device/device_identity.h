#pragma once

#include <filesystem>
#include <string>

namespace platform::device {

// The device identity: 32 lowercase hex characters, made at random once per data folder and kept in
// a file there readable by the owner alone. A missing or corrupt file is replaced by a new identity.
std::string DeviceIdentity(const std::filesystem::path& dataFolder);

}  // namespace platform::device
