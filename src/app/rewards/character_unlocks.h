#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/profile/player_level.h"
#include "toolbox/config/game_config.h"

namespace app {

// Where the player stands on a character's unlock criterion, and which button its row offers.
struct CharacterUnlockProgress {
  bool IsLocked = false;
  bool ShowUnlockButton = false;
  bool ShowUnavailableButton = false;
  bool ShowProgress = false;
  float Progress = 0;
  std::string ProgressText;
};

// What the criteria count: the account's statistics and items, and what this device noted.
struct UnlockFacts {
  StatTable stats;
  bool hasRated = false;
  std::vector<std::string> inventoryItemIds;
  std::int64_t watchedVideos = 0;
  std::int64_t friendsInvited = 0;
  bool rewardedVideoAvailable = false;
};

CharacterUnlockProgress getCharacterUnlockProgress(const Kestrune::Tumbleyard::GameConfig::ChararDetails& character,
                                                   const UnlockFacts& facts);

// The stored list of invited friends: ids joined by "," in the order of their first invitation.
std::vector<std::string> SplitInvitedFriends(std::string_view stored);
// The list with the ids not yet in it appended in order, or nothing when none was new.
std::optional<std::string> AddInvitedFriends(std::string_view stored, const std::vector<std::string>& invited);

}  // namespace app
