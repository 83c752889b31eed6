#pragma once

#include <cstdint>
#include <string>

#include "gameplay/rules/application.h"
#include "gameplay/rules/types.h"
#include "toolbox/config/game_config.h"

namespace app {

// What the Play button knows when it is pressed.
struct LaunchRequest {
  Kestrune::Ludo::Gameplay::MatchMode mode = Kestrune::Ludo::Gameplay::MatchMode::Online;
  Kestrune::Ludo::Gameplay::GameType variation = Kestrune::Ludo::Gameplay::GameType::Classic;
  int offlinePlayers = 2;
  bool teamPlay = false;
  std::int64_t bet = 0;
  std::int64_t playerCoins = 0;
  std::string friendToChallenge;
  std::string country;
};

// How the match is connected, or why it is not.
struct LaunchPlan {
  enum class Outcome : std::uint8_t { Connect, NotEnoughCoins, BetOutOfRange };
  Outcome outcome = Outcome::Connect;
  Kestrune::Ludo::Gameplay::GameType variation = Kestrune::Ludo::Gameplay::GameType::Classic;
  std::uint8_t seats = 2;
  std::int32_t bet = 0;
  bool teamPlay = false;
  bool isPrivate = false;
  std::string region;
};

// Online and private tables are played for coins the player must have; matches on this device are
// played for the fixed stake, and a challenged friend makes a table of two.
LaunchPlan PlanLaunch(const LaunchRequest& request, const Kestrune::Tumbleyard::GameConfig::RegionMap& regions);

}  // namespace app
