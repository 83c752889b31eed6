#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/profile/player_level.h"

namespace app {

// One statistic row of a profile: the title's localization key, the value as shown, when the row
// grows in (seconds after the screen opens), and whether a tap copies the value.
struct ProfileRow {
  std::string_view titleKey;
  std::string value;
  float delay = 0;
  bool copyOnClick = false;
};

// What the profile shows of the player, in the order shown.
struct ProfileFacts {
  bool localPlayer = false;
  std::string playerId;
  std::int64_t coins = 0;
  std::int64_t gems = 0;
  StatTable stats;
};

int get2PWin(const StatTable& stats);
int get4PWin(const StatTable& stats);
int getTotalWin(const StatTable& stats);
// Won over played as a percentage with two decimals and no digit forced before the point ("33.33%",
// ".50%"); "-" while nothing was played or nothing won.
std::string WinRateText(int won, int played);
// The rows of the identity and the balances, which only the player's own profile has.
std::vector<ProfileRow> OwnProfileRows(const ProfileFacts& facts);
// The rows everybody's profile has, then team wins and the streak where the backend keeps them.
std::vector<ProfileRow> StatisticRows(const ProfileFacts& facts);
// The level panel's "gained/span", "gained" or "0/0", and the bar's fraction.
struct LevelPanel {
  std::string text;
  float fraction = 0;
};
LevelPanel LevelPanelOf(const StatTable& stats);

}  // namespace app
