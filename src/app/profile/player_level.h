#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace app {

using StatTable = std::map<std::string, std::int32_t>;

// The lobby's level line from the account's statistics, which the backend computes.
struct LevelFigures {
  int level = 1;
  std::int64_t xp = 0;
  std::int64_t xpMax = 0;
  float progress = 0;
  // Only a complete pair of experience figures is worth animating towards.
  bool animatable = false;
};

// "level", or 1 while the backend has none.
int LevelOf(const StatTable& stats);
LevelFigures LevelFiguresOf(const StatTable& stats);

}  // namespace app
