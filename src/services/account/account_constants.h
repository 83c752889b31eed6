#pragma once

#include <string_view>

namespace Kestrune::ToolBox::Accounts {

// The backend's names for the two currencies and for the balances it credits outside them.
inline constexpr std::string_view kCurrencyCoins = "CO";
inline constexpr std::string_view kCurrencyGems = "GE";
inline constexpr std::string_view kBalanceCoins = "balance_coins";
inline constexpr std::string_view kBalanceGems = "balance_gems";
inline constexpr std::string_view kLocationKey = "location";

class Constants {
 public:
  static constexpr std::string_view DownloadGroup = "accounts";
  static constexpr std::string_view GeoIPServiceURL = "https://geo.tumbleyard.test/json/";
  static constexpr std::string_view DefaultCountry = "US";
};

}  // namespace Kestrune::ToolBox::Accounts
