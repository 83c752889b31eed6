#include "match/controller/token_positions.h"

#include <cstdint>
#include <vector>

#include "gameplay/engine/gameplay_manager.h"

namespace Kestrune::Tumbleyard {

int FirstOfJoint(const lg::Player& player, int token) {
  lg::JointToken joint = lg::GameplayManager::getJointTokenFor(player, token);
  return joint.isValid() ? joint.First : token;
}

int EnginePosition(const lg::Player& player, int token) {
  std::vector<std::int32_t> tokens = player.Tokens();
  if (token < 0 || token >= static_cast<int>(tokens.size())) return 0;
  return tokens[static_cast<std::size_t>(token)];
}

}  // namespace Kestrune::Tumbleyard
