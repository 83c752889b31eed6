/*
 * Reads the spin's price, the coin range and the social bonus from the configuration file and
 * checks them once at load. LoadWebRules parses the file, Read picks out and checks the values,
 * and Amount bounds each number. A value that fails stops the load with an exception.
 */
#include "server/web/web_rules.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "server/content/configuration.h"
#include "server/store/wallet_store.h"

namespace server::web {
namespace {

// Every cell is a picture on the game's reel; a few dozen is a full reel.
constexpr std::int64_t kMaxCoinCells = 1000;

std::int64_t Amount(const nlohmann::json& block, const char* key, std::int64_t fallback) {
  const auto member = block.find(key);
  if (member == block.end()) return fallback;
  if (!member->is_number_integer()) throw std::runtime_error(std::string(key) + " is not a whole number");
  const auto value = member->get<std::int64_t>();
  // An unsigned number beyond the signed range turns negative in the conversion, so the lower
  // bound refuses it as well.
  if (value < 0 || value > store::kMaxBalance) throw std::runtime_error(std::string(key) + " is out of range");
  return value;
}

WebRules Read(const nlohmann::json& config) {
  if (!config.is_object()) throw std::runtime_error("the file is not a JSON object");
  WebRules rules;
  const auto general = config.value("general", nlohmann::json::object());
  rules.socialBonus = Amount(general, "fb_bonus", 0);
  const auto slots = config.find("slotData");
  if (slots == config.end() || !slots->is_object()) throw std::runtime_error("slotData is missing");
  rules.spin = {Amount(*slots, "gems", 0), Amount(*slots, "chipsStart", 0), Amount(*slots, "chipsEnd", 0),
                Amount(*slots, "chipsStep", 0)};
  if (rules.spin.price == 0) throw std::runtime_error("a spin must cost gems");
  // A range that holds coin cells needs a positive step, and this must be settled before the
  // division below. With chipsEnd under chipsStart there are no coin cells and the step is not
  // looked at.
  if (rules.spin.chipsEnd >= rules.spin.chipsStart && rules.spin.chipsStep <= 0) {
    throw std::runtime_error("chipsStep must be positive");
  }
  // The quotient is one less than the number of cells: 100 to 1000 by 100 gives 9 for ten cells.
  // So 999 is the largest quotient that passes.
  if (rules.spin.chipsEnd >= rules.spin.chipsStart &&
      (rules.spin.chipsEnd - rules.spin.chipsStart) / rules.spin.chipsStep >= kMaxCoinCells) {
    throw std::runtime_error("the coin range makes too many cells");
  }
  return rules;
}

}  // namespace

WebRules LoadWebRules(const std::filesystem::path& configFile) {
  const nlohmann::json config = content::ReadConfiguration(configFile);
  try {
    return Read(config);
  } catch (const std::exception& error) {
    throw std::runtime_error("configuration " + configFile.string() + ": " + error.what());
  }
}

}  // namespace server::web
