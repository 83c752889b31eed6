/*
 * Decides from a character's criterion and a set of facts whether it is locked, how far the player
 * has come and which buttons its row shows. Criteria with a number go through Counting, those that
 * are simply met or not through Uncounted. The same file keeps the invited friends as
 * comma-separated text, whose length supplies one of the counts. Nothing here reads or writes
 * storage; callers pass the facts and the text in.
 */
#include "app/rewards/character_unlocks.h"

#include <algorithm>
#include <cmath>

#include "toolbox/util/misc_utility.h"

namespace app {

namespace {

using Criterion = Kestrune::Tumbleyard::GameConfig::UnlockCritaria;

// A statistic the account does not have yet counts as zero.
std::int64_t Stat(const StatTable& stats, std::string_view key) {
  auto found = stats.find(std::string(key));
  return found == stats.end() ? 0 : found->second;
}

// Reaching the target exactly unlocks. With a count of 3 and a target of 4 the row is locked at
// 0.75; with 6 it is unlocked at 1.5, as the fraction is not capped.
CharacterUnlockProgress Counting(std::int64_t count, float target, bool unlockButton) {
  CharacterUnlockProgress progress;
  const auto n = static_cast<float>(count);
  progress.IsLocked = n < target;
  progress.ShowUnlockButton = unlockButton;
  progress.ShowProgress = true;
  // A target of zero would divide by zero, so it reads as complete; the lock test agrees, since a
  // count of 0 is not below 0.
  progress.Progress = target != 0 ? n / target : 1.0f;
  // The text rounds the target to a whole number while the lock compares the exact one: a target
  // of 2.5 is written from 3, and a count of 3 unlocks it.
  progress.ProgressText = MiscUtility::ConvertToCurrencyStringFrom10K(count) + "/" +
                          MiscUtility::ConvertToCurrencyStringFrom10K(static_cast<std::int64_t>(std::lround(target)));
  return progress;
}

CharacterUnlockProgress Uncounted(bool locked, bool unlockButton) {
  CharacterUnlockProgress progress;
  progress.IsLocked = locked;
  progress.ShowUnlockButton = unlockButton;
  return progress;
}

bool OwnsItem(const UnlockFacts& facts, std::string_view itemId) {
  // The product id only has to occur somewhere within an inventory id, so a longer id that
  // contains it counts as owned.
  return std::ranges::any_of(facts.inventoryItemIds,
                             [itemId](const std::string& id) { return id.find(itemId) != std::string::npos; });
}

}  // namespace

CharacterUnlockProgress getCharacterUnlockProgress(const Kestrune::Tumbleyard::GameConfig::ChararDetails& character,
                                                   const UnlockFacts& facts) {
  const StatTable& stats = facts.stats;
  const float target = character.UnlockAt;
  switch (character.UnlockOn) {
    case Criterion::NONE:
      // The default value is unlocked, with no button and no progress.
      return {};
    case Criterion::RATE_GAME:
      return Uncounted(!facts.hasRated, true);
    case Criterion::INSTALL_APP:
      return Uncounted(true, true);
    case Criterion::PERFORM_IAP:
      return Uncounted(!OwnsItem(facts, character.UnlockID), true);
    case Criterion::WATCH_VIDEOS: {
      auto progress = Counting(facts.watchedVideos, target, true);
      // Set in addition to the unlock button, which stays on, so the row has to choose between the
      // two.
      progress.ShowUnavailableButton = !facts.rewardedVideoAvailable;
      return progress;
    }
    case Criterion::GAMES_PLAYED:
      // The two table sizes are kept as separate statistics and added here: 7 games for two and
      // none recorded for four give 7.
      return Counting(Stat(stats, "games_played_2p") + Stat(stats, "games_played_4p"), target, true);
    case Criterion::GAMES_WON:
      return Counting(Stat(stats, "games_won_2p") + Stat(stats, "games_won_4p"), target, true);
    case Criterion::COINS_WON:
      return Counting(Stat(stats, "coins_won"), target, true);
    case Criterion::TWO_PLAYER_WINS:
      return Counting(Stat(stats, "games_won_2p"), target, true);
    case Criterion::FOUR_PLAYER_WINS:
      return Counting(Stat(stats, "games_won_4p"), target, true);
    case Criterion::USED_GEMES:
      return Counting(Stat(stats, "gems_used"), target, false);
    case Criterion::FRIENDS_INVITED:
      return Counting(facts.friendsInvited, target, true);
    case Criterion::GET_LEVEL:
      return Counting(LevelOf(stats), target, true);
  }
  // Reached only by a criterion value outside the cases above. The character stays locked with an
  // empty bar and no button, rather than being given away.
  CharacterUnlockProgress unknown;
  unknown.IsLocked = true;
  unknown.ShowProgress = true;
  return unknown;
}

// An empty text gives no ids, and a trailing comma adds none: "a,b," yields a and b.
std::vector<std::string> SplitInvitedFriends(std::string_view stored) {
  std::vector<std::string> ids;
  while (!stored.empty()) {
    const auto comma = stored.find(',');
    ids.emplace_back(stored.substr(0, comma));
    if (comma == std::string_view::npos) break;
    stored.remove_prefix(comma + 1);
  }
  return ids;
}

std::optional<std::string> AddInvitedFriends(std::string_view stored, const std::vector<std::string>& invited) {
  std::vector<std::string> ids = SplitInvitedFriends(stored);
  std::string text(stored);
  bool added = false;
  for (const std::string& id : invited) {
    if (std::ranges::find(ids, id) != ids.end()) continue;
    // Adding the id here as well as to the text catches a friend named twice in one answer. With
    // "a,b" stored, inviting b, c and c gives "a,b,c".
    ids.push_back(id);
    if (!text.empty()) text += ',';
    text += id;
    added = true;
  }
  // Nothing rather than the unchanged text, so the caller can tell that no write is needed.
  if (!added) return std::nullopt;
  return text;
}

}  // namespace app
