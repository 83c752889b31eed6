/*
 * Starts from the default gem prices and replaces a list when the configuration file holds one
 * under its key.
 */
#include "server/economy/economy_settings.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "server/content/configuration.h"

namespace server::economy {

namespace {

void ReadPrices(const nlohmann::json& options, const char* key, std::vector<std::int64_t>& prices) {
  const auto found = options.find(key);
  if (found == options.end()) return;
  if (!found->is_array() || found->empty()) throw std::runtime_error(std::string(key) + " is no list of prices");
  // Collected apart, so that prices changes only once the whole list has passed: [2, -1] throws
  // and leaves it as it was.
  std::vector<std::int64_t> read;
  for (const auto& price : *found) {
    if (!price.is_number_integer() || price.get<std::int64_t>() < 0) {
      throw std::runtime_error(std::string(key) + " holds a price that is no whole number of gems");
    }
    read.push_back(price.get<std::int64_t>());
  }
  prices = std::move(read);
}

}  // namespace

EconomySettings LoadEconomySettings(const std::filesystem::path& configFile) {
  EconomySettings settings;
  // Checked first because ReadConfiguration throws for a file it cannot open.
  if (!std::filesystem::exists(configFile)) return settings;
  const nlohmann::json config = content::ReadConfiguration(configFile);
  // ReadConfiguration already names the file in its own errors, so it stays outside; ReadPrices
  // names only the key, and the catch adds the file.
  try {
    const auto options = config.find("gameOptions");
    if (options == config.end()) return settings;
    ReadPrices(*options, "diePowerUpGems", settings.powerUpGems);
    ReadPrices(*options, "dieUnrollGems", settings.undoGems);
  } catch (const std::exception& error) {
    throw std::runtime_error("configuration " + configFile.string() + ": " + error.what());
  }
  return settings;
}

}  // namespace server::economy
