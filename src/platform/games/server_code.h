#pragma once

#include <filesystem>
#include <string>

namespace platform::games {

// The secret this device hands the backend with each games sign-in: 64 lowercase hex characters,
// made at random on first use and kept in the data folder, readable by the owner alone. The backend
// binds the first secret it sees to the games identity, so the same secret must come back every time.
// Empty when no secret can be kept (no data folder, or one that cannot be written).
std::string StoredServerCode(const std::filesystem::path& dataFolder);

}  // namespace platform::games
