#pragma once

#include <cstdint>

namespace Kestrune::Ludo::Gameplay {

enum class GameplayEventCode : std::uint8_t {
  Ready = 1,
  TurnBegin = 2,
  TurnEnd = 3,
  DiceRoll = 4,
  MoveToken = 5,
  KillToken = 6,
  TokenHome = 7,
  Ranking = 8,
  EndGame = 9,
  XPGranted = 10,
  Chat = 11,
  TokenJoined = 12,
  TokenBroken = 13,
  UndoRoll = 14,
  GrantPowerup = 15,
  BotDone = 51,
  PlayerInGame = 101,
};

// The highest code that the rules engine is handed; the service's own events lie above.
inline constexpr std::uint8_t kHighestGameEventCode = 200;

}  // namespace Kestrune::Ludo::Gameplay
