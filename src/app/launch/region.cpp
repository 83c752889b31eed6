/*
 * Finds the region that lists a country code, or falls back to kDefaultRegion.
 */
#include "app/launch/region.h"

#include <algorithm>
#include <cctype>

namespace app {

std::string RegionForCountry(std::string_view country, const Kestrune::Tumbleyard::GameConfig::RegionMap& regions) {
  std::string lower(country);
  // The unsigned char parameter keeps std::tolower from getting a negative value, which is
  // undefined.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const auto& [region, codes] : regions) {
    if (std::ranges::find(codes, lower) != codes.end()) return region;
  }
  return std::string(kDefaultRegion);
}

}  // namespace app
