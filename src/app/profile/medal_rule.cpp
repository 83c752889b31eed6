/*
 * Takes the position of the first threshold above the level: with 5 and 10, level 7 gives medal 1.
 */
#include "app/profile/medal_rule.h"

#include <algorithm>

namespace app {

int getMedalIndex(int level, std::span<const std::int32_t> thresholds, int medalCount) {
  const int last = std::max(medalCount - 1, 0);
  for (std::size_t k = 0; k < thresholds.size(); ++k) {
    if (thresholds[k] > level) return std::min(static_cast<int>(k), last);
  }
  return last;
}

}  // namespace app
