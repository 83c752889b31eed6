/*
 * Looks up joints and positions of tokens; the overloads that take a player fetch its values and
 * pass them to the ones that do the work.
 */
#include "match/controller/token_positions.h"

#include <cstdint>
#include <vector>

#include "gameplay/engine/gameplay_manager.h"

namespace Kestrune::Tumbleyard {

int FirstOfJoint(const lg::Player& player, int token) { return FirstOfJoint(player.JointTokens(), token); }

int FirstOfJoint(const std::array<lg::JointToken, 2>& joints, int token) {
  lg::JointToken joint = lg::MoveRules::getJointTokenFor(joints, token);
  return joint.isValid() ? joint.First : token;
}

int EnginePosition(const lg::Player& player, int token) { return EnginePosition(player.Tokens(), token); }

int EnginePosition(const std::vector<std::int32_t>& tokens, int token) {
  // With four values, -1 and 4 both give 0; the check must precede the unsigned cast.
  if (token < 0 || token >= static_cast<int>(tokens.size())) return 0;
  return tokens[static_cast<std::size_t>(token)];
}

}  // namespace Kestrune::Tumbleyard
