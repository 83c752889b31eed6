/*
 * Reads a JSON file, merges the platform override into it in place, and throws with the file's
 * name when a check fails.
 */
#include "server/content/configuration.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "wire/config/platform_override.h"

namespace server::content {

nlohmann::json ReadConfiguration(const std::filesystem::path& configFile) {
  const auto fault = [&configFile](const std::string& reason) {
    return std::runtime_error("configuration " + configFile.string() + ": " + reason);
  };
  std::ifstream stream(configFile, std::ios::binary);
  if (!stream) throw fault("cannot be read");
  // With exceptions off, broken JSON comes back as a discarded value, which the next line turns
  // into the fault.
  nlohmann::json config = nlohmann::json::parse(stream, nullptr, false);
  if (config.is_discarded() || !config.is_object()) throw fault("is no JSON object");
  if (!wire::config::ApplyPlatformOverride(config)) throw fault("the platform override is no JSON object");
  return config;
}

}  // namespace server::content
