/*
 * Checks how a character's unlock criterion and a player's facts combine into the lock, the
 * progress and the buttons, and how newly invited friends are merged into one comma-separated
 * text. Character builds a description with just the criterion, the goal and the id, and
 * UnlockFacts carries the statistics, inventory and flags it is measured against. The tests change
 * the facts between calls, so each call has to answer for the facts as they stand.
 */
#include "app/rewards/character_unlocks.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Criterion = Kestrune::Tumbleyard::GameConfig::UnlockCritaria;
using Kestrune::Tumbleyard::GameConfig;

GameConfig::ChararDetails Character(Criterion criterion, float at, std::string id = "") {
  GameConfig::ChararDetails character;
  character.UnlockOn = criterion;
  character.UnlockAt = at;
  character.UnlockID = std::move(id);
  return character;
}

TEST(CharacterUnlocks, CountingCriteriaShowProgressInTheShortForm) {
  app::UnlockFacts facts;
  facts.stats = {{"coins_won", 15000}, {"games_won_2p", 3}, {"games_won_4p", 4}, {"games_played_2p", 9}};
  facts.watchedVideos = 3;
  struct Case {
    Criterion criterion;
    float at;
    bool locked;
    float progress;
    std::string text;
  };
  // Progress is the player's count over UnlockAt: 15000 / 50000 is 0.3. Games won adds both seat
  // counts, 3 + 4 = 7, and reaching the goal exactly unlocks.
  const std::vector<Case> cases = {
      {Criterion::COINS_WON, 50000, true, 0.3f, "15K/50K"},
      {Criterion::GAMES_WON, 7, false, 1.0f, "7/7"},
      {Criterion::GAMES_PLAYED, 10, true, 0.9f, "9/10"},
      {Criterion::TWO_PLAYER_WINS, 15, true, 0.2f, "3/15"},
      {Criterion::WATCH_VIDEOS, 5, true, 0.6f, "3/5"},
      // Without a "level" statistic the player is on level 1.
      {Criterion::GET_LEVEL, 25, true, 0.04f, "1/25"},
  };
  for (const Case& c : cases) {
    const auto progress = app::getCharacterUnlockProgress(Character(c.criterion, c.at), facts);
    EXPECT_EQ(progress.IsLocked, c.locked) << c.text;
    EXPECT_TRUE(progress.ShowProgress) << c.text;
    EXPECT_NEAR(progress.Progress, c.progress, 1e-5) << c.text;
    EXPECT_EQ(progress.ProgressText, c.text);
  }
}

TEST(CharacterUnlocks, ButtonsFollowTheCriterion) {
  app::UnlockFacts facts;
  facts.inventoryItemIds = {"booster_xp", "character_c7"};
  EXPECT_FALSE(app::getCharacterUnlockProgress(Character(Criterion::NONE, 0), facts).IsLocked);
  EXPECT_TRUE(app::getCharacterUnlockProgress(Character(Criterion::RATE_GAME, 1), facts).IsLocked);
  facts.hasRated = true;
  EXPECT_FALSE(app::getCharacterUnlockProgress(Character(Criterion::RATE_GAME, 1), facts).IsLocked);
  // PERFORM_IAP is met by an inventory item named character_ plus the UnlockID, so c7 is unlocked
  // and c8 stays locked.
  EXPECT_FALSE(app::getCharacterUnlockProgress(Character(Criterion::PERFORM_IAP, 1, "c7"), facts).IsLocked);
  EXPECT_TRUE(app::getCharacterUnlockProgress(Character(Criterion::PERFORM_IAP, 1, "c8"), facts).IsLocked);

  const auto gems = app::getCharacterUnlockProgress(Character(Criterion::USED_GEMES, 200), facts);
  EXPECT_TRUE(gems.IsLocked);
  EXPECT_TRUE(gems.ShowProgress);
  EXPECT_FALSE(gems.ShowUnlockButton);

  facts.rewardedVideoAvailable = false;
  EXPECT_TRUE(app::getCharacterUnlockProgress(Character(Criterion::WATCH_VIDEOS, 5), facts).ShowUnavailableButton);
  facts.rewardedVideoAvailable = true;
  EXPECT_FALSE(app::getCharacterUnlockProgress(Character(Criterion::WATCH_VIDEOS, 5), facts).ShowUnavailableButton);
}

TEST(CharacterUnlocks, InvitedFriendsAreKeptOnceInTheOrderOfTheirFirstInvitation) {
  EXPECT_TRUE(app::SplitInvitedFriends("").empty());
  EXPECT_EQ(app::AddInvitedFriends("", {"a", "b", "a"}), std::optional<std::string>("a,b"));
  // Friends b and a are already kept, so only c and d are appended, in the order given.
  EXPECT_EQ(app::AddInvitedFriends("a,b", {"b", "c", "a", "d"}), std::optional<std::string>("a,b,c,d"));
  // nullopt means that the list would not change, which a caller can tell apart from a new text to
  // store.
  EXPECT_EQ(app::AddInvitedFriends("a,b", {"b", "a"}), std::nullopt);
  EXPECT_EQ(app::SplitInvitedFriends("a,b,c").size(), 3U);
}

}  // namespace
