#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

namespace server::content {

// The remote configuration as the game reads it: the file, with the phone platform's override merged
// in, so that the server prices and pays what the game shows. Throws std::runtime_error naming the
// file and the fault.
nlohmann::json ReadConfiguration(const std::filesystem::path& configFile);

}  // namespace server::content
