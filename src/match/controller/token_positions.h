#pragma once

#include "gameplay/seats/player.h"

namespace Kestrune::Tumbleyard {

namespace lg = Kestrune::Ludo::Gameplay;

// The token that stands for a joint on the board: its first, or the token itself when it is in none.
int FirstOfJoint(const lg::Player& player, int token);
// Where the rules have put the token, 0 (the base) for a token the seat does not have.
int EnginePosition(const lg::Player& player, int token);

}  // namespace Kestrune::Tumbleyard
