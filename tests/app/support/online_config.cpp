/*
 * Gives tests a blocking configuration load and a filtered view of the analytics file, which holds
 * one JSON record per line.
 */
#include "app/support/online_config.h"

#include <fstream>
#include <optional>
#include <string>

#include "toolbox/config/game_config.h"

namespace app_testing {

bool LoadOnlineConfig(testing_support::OnlineDevice& device) {
  // Empty until the callback answers, so a reported failure ends the wait early, while 600 silent
  // frames also count as false.
  std::optional<bool> loaded;
  {
    engine::Runtime::Scope scope(device.runtime());
    Kestrune::Tumbleyard::GameConfig::load([&loaded](bool ok) { loaded = ok; }, {});
  }
  for (int frame = 0; frame < 600 && !loaded; ++frame) device.Step();
  return loaded.value_or(false);
}

std::vector<nlohmann::json> AnalyticsRecords(const testing_support::OnlineDevice& device, std::string_view kind) {
  std::ifstream in(device.dataFolder() / "analytics.jsonl");
  std::vector<nlohmann::json> records;
  for (std::string line; std::getline(in, line);) {
    auto record = nlohmann::json::parse(line, nullptr, false);
    // A line that fails to parse is no object, and value() would throw on it, so the type is
    // tested first.
    if (record.is_object() && record.value("kind", "") == kind) records.push_back(std::move(record));
  }
  return records;
}

}  // namespace app_testing
