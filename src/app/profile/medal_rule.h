#pragma once

#include <cstdint>
#include <span>

namespace app {

// The medal a level earns: medal k is held from thresholds[k - 1] up to thresholds[k] - 1, medal 0
// below thresholds[0]. The number of medal assets caps the index, and a level past every threshold
// holds the last medal whatever the number of thresholds.
int getMedalIndex(int level, std::span<const std::int32_t> thresholds, int medalCount);

}  // namespace app
