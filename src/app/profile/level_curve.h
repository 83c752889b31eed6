#pragma once

namespace app {

// Where a total of experience stands on the level curve: level L spans 100 x L points, so level 2
// begins at 100, level 3 at 300 and level 6 at 1500.
struct LevelStanding {
  double level = 1;
  double xp_for_level = 0;      // gained within the level
  double xp_for_level_max = 0;  // what the level spans
};

inline constexpr double XP_THRESHOLD = 100.0;
inline constexpr double XP_THRESHOLD_HLVD = XP_THRESHOLD / 2;
inline constexpr double XP_THRESHOLD_DBLD = XP_THRESHOLD * 2;

LevelStanding calculatePlayerStats(double totalXP);

}  // namespace app
