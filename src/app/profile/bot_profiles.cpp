/*
 * Invents a player record for a bot the first time its id is asked for and hands the same one out
 * afterwards. The experience total is drawn first, and the level and the least number of games
 * follow from it, so the figures agree with each other. Wins are drawn no higher than the games
 * played. The country comes mostly from the configured list and otherwise from the whole country
 * table.
 */
#include "app/profile/bot_profiles.h"

#include <chrono>

#include "app/profile/level_curve.h"
#include "engine/core/runtime.h"
#include "toolbox/config/game_config.h"
#include "toolbox/util/helpers.h"

namespace app {

namespace {

using Kestrune::ToolBox::Common::Utilities::Helpers;
using Kestrune::Tumbleyard::GameConfig;

int Draw(int min, int max) { return Helpers::Range(Helpers::getRNG(), min, max); }

Kestrune::ToolBox::Accounts::DateTime StartOfToday() {
  const std::int64_t now = engine::Runtime::Current().GetWorld().clock->UtcMilliseconds();
  // Rounding down to whole days gives midnight UTC, whatever the time zone of the device.
  const auto today = std::chrono::floor<std::chrono::days>(
      std::chrono::sys_time<std::chrono::milliseconds>{std::chrono::milliseconds{now}});
  return std::chrono::time_point_cast<std::chrono::seconds>(today);
}

}  // namespace

std::shared_ptr<BotProfiles::MutablePlayer> BotProfiles::getFakeBotProfile(std::string_view a_strPlayerID,
                                                                           std::string_view a_strPlayerNickName,
                                                                           std::string_view a_strPlayerAvatar) {
  // Statistics are drawn only when the id is absent; drawing again would give the same bot a
  // different record at each meeting.
  if (!_botProfileCache.hasKey(a_strPlayerID)) {
    _botProfileCache.add(a_strPlayerID, _createFakeBotProfile(a_strPlayerID, a_strPlayerNickName, a_strPlayerAvatar),
                         decltype(_botProfileCache)::EXPIRES_NEVER);
  }
  auto profile = _botProfileCache.getValue(a_strPlayerID);
  if (profile == nullptr) return nullptr;  // an empty id is never kept
  // Name and picture are written on the cached profile itself, so anyone still holding it from an
  // earlier call sees the change too.
  profile->SetNickname(std::string(a_strPlayerNickName));
  profile->SetAvatar(std::string(a_strPlayerAvatar));
  return profile;
}

std::shared_ptr<BotProfiles::MutablePlayer> BotProfiles::_createFakeBotProfile(
    std::string_view a_strPlayerID, std::string_view a_strPlayerNickName, std::string_view a_strPlayerAvatar) const {
  auto bot = std::make_shared<MutablePlayer>();
  bot->SetId(std::string(a_strPlayerID));
  bot->SetNickname(std::string(a_strPlayerNickName));
  bot->SetAvatar(std::string(a_strPlayerAvatar));
  // Going back from midnight puts the last login late on the previous UTC day, never in the
  // future.
  bot->SetLastLoginTime(StartOfToday() - std::chrono::hours{Draw(1, 3)});
  // 1500 points is the start of level 6 and 19900 lies within level 20, so bots range from level 6
  // to level 20.
  const LevelStanding standing = calculatePlayerStats(Draw(1500, 19900));
  const int level = static_cast<int>(standing.level);
  bot->setStat("level", level);
  bot->setStat("xp_for_level", static_cast<std::int32_t>(standing.xp_for_level));
  bot->setStat("xp_for_level_max", static_cast<std::int32_t>(standing.xp_for_level_max));
  bot->setStat("coins_won", Draw(5000, 25000));
  // A bot of level 10 or more has at least 100 games in each mode, so a high level does not stand
  // beside a short record.
  const int least = level >= 10 ? 100 : 50;
  const int played2 = Draw(least, 200);
  const int played4 = Draw(least, 200);
  bot->setStat("games_played_2p", played2);
  bot->setStat("games_played_4p", played4);
  // The games played are the upper bound, which keeps the win rate from passing 100%.
  bot->setStat("games_won_2p", Draw(0, played2));
  bot->setStat("games_won_4p", Draw(0, played4));
  bot->setStat("win_streak", Draw(1, 15));
  bot->SetCountry(DrawCountry());
  return bot;
}

std::string BotProfiles::DrawCountry() const {
  const auto config = GameConfig::Config();
  // A draw of 9 or more skips the configured codes, so now and then a bot comes from any country
  // in the table.
  if (config && !config->Generals.BotContries.empty() && Draw(0, 10) <= 8) {
    const auto& codes = config->Generals.BotContries;
    return codes[static_cast<std::size_t>(Draw(0, static_cast<int>(codes.size()) - 1))];
  }
  // An empty table would make the upper bound -1, so the country stays empty instead.
  if (_countries.Count() == 0) return {};
  return _countries.CountryData()[static_cast<std::size_t>(Draw(0, static_cast<int>(_countries.Count()) - 1))].first;
}

}  // namespace app
