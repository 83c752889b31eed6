/*
 * Turns a player's statistics and balances into the titled rows and the level panel that a profile
 * shows. It only builds texts and delays, and the caller draws them. Missing statistics count as
 * 0, except where their absence removes a row or shortens the panel text.
 */
#include "app/profile/profile_rows.h"

#include <fmt/format.h>

#include "toolbox/util/misc_utility.h"

namespace app {

namespace {

int Stat(const StatTable& stats, std::string_view key) {
  auto found = stats.find(std::string(key));
  return found == stats.end() ? 0 : found->second;
}

// Needed beside Stat, whose 0 may mean either a stored zero or no entry.
bool Has(const StatTable& stats, std::string_view key) { return stats.contains(std::string(key)); }

std::string Short(std::int64_t value) { return MiscUtility::ConvertToCurrencyStringFrom10K(value); }

}  // namespace

int get2PWin(const StatTable& stats) { return Stat(stats, "games_won_2p"); }

int get4PWin(const StatTable& stats) { return Stat(stats, "games_won_4p"); }

int getTotalWin(const StatTable& stats) { return get2PWin(stats) + get4PWin(stats); }

std::string WinRateText(int won, int played) {
  // Tested before dividing, since nothing played would leave no meaningful rate.
  if (played == 0) return "-";
  const float rate = static_cast<float>(won) / static_cast<float>(played) * 100.0f;
  if (rate == 0) return "-";
  std::string text = fmt::format("{:.2f}", rate);
  // 1 win in 200 games gives "0.50" and becomes ".50%", while "10.00" does not begin with "0." and
  // is left alone.
  if (text.starts_with("0.")) text.erase(0, 1);
  return text + "%";
}

std::vector<ProfileRow> OwnProfileRows(const ProfileFacts& facts) {
  if (!facts.localPlayer) return {};
  // Of all the rows only the player id can be copied by a tap.
  return {
      {"stat_player_id", facts.playerId, 0.25f, true},
      {"stat_gold", Short(facts.coins), 0.3f},
      {"stat_gem", Short(facts.gems), 0.35f},
  };
}

std::vector<ProfileRow> StatisticRows(const ProfileFacts& facts) {
  const StatTable& stats = facts.stats;
  // The player's own three rows take the delays 0.25 to 0.35, so the statistics follow at 0.4.
  // Other profiles lack those rows and start at 0.3.
  const float d = facts.localPlayer ? 0.4f : 0.3f;
  const int played = Stat(stats, "games_played_2p") + Stat(stats, "games_played_4p");
  const int won = getTotalWin(stats);
  std::vector<ProfileRow> rows = {
      {"stat_total_earn", Short(Stat(stats, "coins_won")), d},
      {"stat_games_played", std::to_string(played), d + 0.05f},
      {"stat_games_won", std::to_string(won), d + 0.10f},
      {"stat_win_rate", WinRateText(won, played), d + 0.15f},
      {"stat_2_player_win", std::to_string(get2PWin(stats)), d + 0.20f},
      {"stat_4_player_win", std::to_string(get4PWin(stats)), d + 0.25f},
  };
  if (Has(stats, "games_won_teamup")) {
    rows.push_back({"stat_tem_win", std::to_string(Stat(stats, "games_won_teamup")), d + 0.30f});
  }
  if (Has(stats, "win_streak")) {
    // The delay follows the last row present: d + 0.35 after team wins, d + 0.30 without them, so
    // a missing row leaves no pause.
    rows.push_back({"stat_win_streak", std::to_string(Stat(stats, "win_streak")), rows.back().delay + 0.05f});
  }
  return rows;
}

LevelPanel LevelPanelOf(const StatTable& stats) {
  // The gained points decide first: without them a lone span is not shown. The bar stays empty
  // unless both figures exist.
  if (!Has(stats, "xp_for_level")) return {"0/0", 0};
  const int gained = Stat(stats, "xp_for_level");
  if (!Has(stats, "xp_for_level_max")) return {std::to_string(gained), 0};
  const int span = Stat(stats, "xp_for_level_max");
  return {fmt::format("{}/{}", gained, span), span != 0 ? static_cast<float>(gained) / static_cast<float>(span) : 0};
}

}  // namespace app
