/*
 * Solves 50 x L x (L - 1) for the level a total reaches: 400 points give level 3, with 100 of its
 * 300 gained.
 */
#include "app/profile/level_curve.h"

#include <cmath>

namespace app {

LevelStanding calculatePlayerStats(double totalXP) {
  const double level =
      std::floor(std::sqrt(8 * XP_THRESHOLD * totalXP + XP_THRESHOLD * XP_THRESHOLD) / XP_THRESHOLD_DBLD + 0.5);
  const double levelStart = std::floor(level * (level - 1) * XP_THRESHOLD_HLVD);
  const double nextLevelStart = std::floor(level * (level + 1) * XP_THRESHOLD_HLVD);
  return {level, totalXP - levelStart, nextLevelStart - levelStart};
}

}  // namespace app
