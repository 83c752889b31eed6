#pragma once

#include <string>
#include <string_view>

#include "toolbox/config/game_config.h"

namespace app {

inline constexpr std::string_view kDefaultRegion = "eu";

// The room region of a country: the first region, in the configuration's order, that lists the
// lower-cased code. The configuration lists lower-case codes, so an upper-case entry never matches.
std::string RegionForCountry(std::string_view country, const Kestrune::Tumbleyard::GameConfig::RegionMap& regions);

}  // namespace app
