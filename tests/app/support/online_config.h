#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/stand_in/online_device.h"

namespace app_testing {

// Loads the content server's configuration on the device, as the start-up does; false when it failed.
bool LoadOnlineConfig(testing_support::OnlineDevice& device);

// The device's analytics records of one kind ("design", "progression", or the named client's "event").
std::vector<nlohmann::json> AnalyticsRecords(const testing_support::OnlineDevice& device, std::string_view kind);

}  // namespace app_testing
