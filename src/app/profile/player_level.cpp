/*
 * Reads the level and the experience figures from a statistics table, giving defaults for missing
 * entries.
 */
#include "app/profile/player_level.h"

namespace app {

int LevelOf(const StatTable& stats) {
  auto found = stats.find("level");
  return found == stats.end() ? 1 : found->second;
}

LevelFigures LevelFiguresOf(const StatTable& stats) {
  LevelFigures figures;
  figures.level = LevelOf(stats);
  auto xp = stats.find("xp_for_level");
  auto xpMax = stats.find("xp_for_level_max");
  // A span without gained points is ignored, so both figures stay 0.
  if (xp == stats.end()) return figures;
  if (xpMax == stats.end()) {
    // Without the span the gained points stand where the span would.
    figures.xpMax = xp->second;
    return figures;
  }
  figures.xp = xp->second;
  figures.xpMax = xpMax->second;
  // 100 of 300 gives a progress of about 0.33; a span of 0 gives 0 and avoids the division.
  figures.progress = xpMax->second != 0 ? static_cast<float>(xp->second) / static_cast<float>(xpMax->second) : 0.0f;
  figures.animatable = true;
  return figures;
}

}  // namespace app
