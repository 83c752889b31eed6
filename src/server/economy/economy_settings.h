#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace server::economy {

// The gem prices of a seat's first, second, ... power-up and undo within one match.
struct EconomySettings {
  std::vector<std::int64_t> powerUpGems = {2, 5, 7, 12, 20};
  std::vector<std::int64_t> undoGems = {5, 10, 25, 50, 100};
};

// The prices from the remote configuration the devices read ("gameOptions" of config.json), so that
// what a device shows is what it is charged. A file that is absent gives the defaults; one that cannot
// be read or holds a wrong list throws std::runtime_error naming the file.
EconomySettings LoadEconomySettings(const std::filesystem::path& configFile);

}  // namespace server::economy
