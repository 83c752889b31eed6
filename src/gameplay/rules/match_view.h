#pragma once

#include <memory>
#include <vector>

#include "gameplay/rules/move_rules.h"

namespace Kestrune::Ludo::Gameplay {

class Player;

// What the token queries and the move choice read of a match: its rules and its seats.
struct MatchView {
  const MoveRules& rules;
  const std::vector<std::shared_ptr<Player>>& players;
};

}  // namespace Kestrune::Ludo::Gameplay
