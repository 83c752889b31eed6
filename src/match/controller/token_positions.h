#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "gameplay/seats/player.h"

namespace Kestrune::Tumbleyard {

namespace lg = Kestrune::Ludo::Gameplay;

// The token that stands for a joint on the board: its first, or the token itself when it is in none.
int FirstOfJoint(const lg::Player& player, int token);
// Where the rules have put the token, 0 (the base) for a token the seat does not have.
int EnginePosition(const lg::Player& player, int token);
// The same from a seat's values decoded once, for code that looks at many of its tokens.
int FirstOfJoint(const std::array<lg::JointToken, 2>& joints, int token);
int EnginePosition(const std::vector<std::int32_t>& tokens, int token);

}  // namespace Kestrune::Tumbleyard
