#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform::device {

// The device identity: 32 lowercase hex characters, made at random once per data folder and kept in
// a file there readable by the owner alone. A missing or corrupt file is replaced by a new identity.
// Other secrets of the device (its push token) are kept the same way under their own file names.
std::string DeviceIdentity(const std::filesystem::path& dataFolder, std::string_view fileName = "device-identity");

}  // namespace platform::device
