#pragma once

#include <string_view>

// The names the game gives to its currencies and to the read-only data it keeps for each player.
namespace wire::backend {

inline constexpr std::string_view kCoins = "CO";
inline constexpr std::string_view kGems = "GE";
inline constexpr std::string_view kBalanceCoins = "balance_coins";
inline constexpr std::string_view kBalanceGems = "balance_gems";
inline constexpr std::string_view kLocation = "location";

}  // namespace wire::backend
