/*
 * Works out coins, prices, levels and experience as plain arithmetic on the arguments, with no
 * stored state. A seat count other than 2 or 4 earns nothing instead of raising an error, so a
 * caller cannot tell it from a losing rank.
 */
#include "server/economy/match_rules.h"

#include <array>
#include <cmath>

namespace server::economy {

namespace {

constexpr std::array<std::int32_t, 2> kRankExperience2 = {50, 10};
constexpr std::array<std::int32_t, 4> kRankExperience4 = {50, 30, 20, 10};
constexpr double kLevelStep = 100.0;

// The four-seat shares are taken in single precision and rounded down, as the devices show them.
std::int64_t Share(std::int64_t pot, float share) {
  // A float holds whole numbers exactly only up to 16777216, so a larger pot may be rounded before
  // the share is taken.
  return static_cast<std::int64_t>(std::floor(static_cast<float>(pot) * share));
}

}  // namespace

std::int64_t RewardFor(std::int32_t rank, std::int64_t bet, std::int32_t seats) {
  const std::int64_t pot = bet * seats;
  if (seats == 2) return rank == 1 ? pot : 0;
  if (seats != 4) return 0;
  // Rounding down can leave a coin unpaid: a pot of 30 gives 22 to the first and 7 to the second.
  if (rank == 1) return Share(pot, 0.75F);
  if (rank == 2) return Share(pot, 0.25F);
  return 0;
}

std::int32_t RankExperience(std::int32_t rank, std::int32_t seats) {
  if (rank < 1) return 0;
  const auto index = static_cast<std::size_t>(rank - 1);
  if (seats == 2 && index < kRankExperience2.size()) return kRankExperience2.at(index);
  if (seats == 4 && index < kRankExperience4.size()) return kRankExperience4.at(index);
  return 0;
}

Level LevelFor(std::int64_t totalExperience) {
  const double total = static_cast<double>(totalExperience < 0 ? 0 : totalExperience);
  // Solves total = 100 n (n - 1) / 2 for n. A total of 300 gives sqrt(250000) / 200 + 0.5 = 3,
  // with base 300 and next 600.
  const double level =
      std::floor(std::sqrt(8.0 * kLevelStep * total + kLevelStep * kLevelStep) / (2.0 * kLevelStep) + 0.5);
  const double base = std::floor(level * (level - 1.0) * kLevelStep / 2.0);
  const double next = std::floor(level * (level + 1.0) * kLevelStep / 2.0);
  return {static_cast<std::int64_t>(level), static_cast<std::int64_t>(total - base),
          static_cast<std::int64_t>(next - base)};
}

std::int64_t PriceAfter(std::span<const std::int64_t> prices, std::int64_t used) {
  if (prices.empty()) return 0;
  if (used < 0) used = 0;
  const auto index = static_cast<std::size_t>(used);
  return index < prices.size() ? prices[index] : prices.back();
}

std::int64_t Boosted(std::int64_t experience, std::int64_t percent) {
  if (percent <= 0) return experience;
  // The whole-number division drops the fraction: 5 with 50 percent adds 250 / 100 = 2 and gives
  // 7.
  return experience + experience * percent / 100;
}

}  // namespace server::economy
