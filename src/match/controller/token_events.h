#pragma once

#include <cstdint>
#include <memory>

#include "gameplay/seats/player.h"

namespace Kestrune::Tumbleyard {

namespace lg = Kestrune::Ludo::Gameplay;

class SeatSlot;

// What one record of the animation queue shows.
enum class TokenEventType : std::int32_t {
  MOVE = 0,
  KILL = 1,
  XP = 2,
  JOIN_TOKEN = 3,
  BREAKE_JOINT = 4,
  END_GAME = 5,
  RANK_DONE = 6
};

struct TokenEventData {
  TokenEventType Type = TokenEventType::MOVE;
  std::shared_ptr<Ludo::Gameplay::Player> Player;
  // The seat the record acts on; for a kill, the attacker's seat, whose home lock the kill lifts.
  SeatSlot* PlayerUI = nullptr;
  int EventDataOne = 0;
  int EventDataTwo = 0;
  bool Circular = false;
};

struct RankingData {
  std::shared_ptr<Ludo::Gameplay::Player> Player;
  int Rank = 0;
  int Reward = 0;
};

}  // namespace Kestrune::Tumbleyard
