#pragma once

#include <cstdint>
#include <span>

namespace server::economy {

inline constexpr std::int32_t kExperienceForKill = 5;
inline constexpr std::int32_t kExperienceForHome = 10;

// The coins a rank wins from the pot of bet times seats: the whole pot in two-seat matches, three
// quarters and one quarter for the first two in four-seat ones, nothing for any other rank.
std::int64_t RewardFor(std::int32_t rank, std::int64_t bet, std::int32_t seats);
// The experience a rank earns; 0 for a rank the seat count does not have.
std::int32_t RankExperience(std::int32_t rank, std::int32_t seats);

struct Level {
  std::int64_t level = 1;
  std::int64_t experienceInLevel = 0;
  std::int64_t levelSpan = 100;
  bool operator==(const Level&) const = default;
};
// Level n spans 100 n experience: level 2 begins at 100, level 3 at 300, level 4 at 600.
Level LevelFor(std::int64_t totalExperience);

// The price of the next one when `used` have been bought: the list's entry, its last beyond its end.
std::int64_t PriceAfter(std::span<const std::int64_t> prices, std::int64_t used);

// Experience with a booster of the given percent on top.
std::int64_t Boosted(std::int64_t experience, std::int64_t percent);

}  // namespace server::economy
