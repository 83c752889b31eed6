#pragma once

#include <string_view>

#include "wire/backend/player_keys.h"

namespace Kestrune::ToolBox::Accounts {

// The backend's names for the balances it credits outside the currencies, and for the location.
using wire::backend::kBalanceCoins;
using wire::backend::kBalanceGems;
inline constexpr std::string_view kLocationKey = wire::backend::kLocation;

class Constants {
 public:
  static constexpr std::string_view DownloadGroup = "accounts";
  static constexpr std::string_view GeoIPServiceURL = "https://geo.tumbleyard.test/json/";
  static constexpr std::string_view DefaultCountry = "US";
};

}  // namespace Kestrune::ToolBox::Accounts
