#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// The reply of the bonus web service's "spin" and "bonus" endpoints. Members it leaves out keep
// their defaults.
struct OrvantaData {
  struct BonusData {
    std::int64_t FacebookBonus = 0;  // coins for the social sign-in; 0 when none is due
  };
  struct RewardData {
    std::string Type;  // "coins", "xp-booster", or anything else for bad luck
    // The amount as text: the coins, or the catalogue id of the prize.
    std::string AmountText = "0";
    std::optional<std::int64_t> AmountValue = 0;
  };

  std::optional<BonusData> Bonus;
  std::optional<RewardData> SpinReward;

  // Nothing when the text is no JSON object; a member of the wrong type reads as absent.
  static std::optional<OrvantaData> Parse(std::string_view text);
  // The reel cell a spin's reply stops on: the prize's cell, or the bad-luck cell "0".
  std::string SlotID() const;
};

}  // namespace app
