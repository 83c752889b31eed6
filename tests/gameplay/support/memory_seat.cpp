/*
 * Fills a memory-held seat through the Player setters, and its With methods return the seat so
 * that calls can be chained.
 */
#include "gameplay/support/memory_seat.h"

namespace gameplay_testing {

MemorySeat::MemorySeat(lg::Corner corner, std::vector<std::int32_t> tokens, std::vector<std::int32_t> rolls,
                       std::int32_t id)
    : Player(nullptr, lg::PlayerType::Local) {
  SetId(id);
  SetCorner(corner);
  SetTokens(tokens);
  SetDiceRolls(rolls);
  SetJointTokens({lg::JointToken{}, lg::JointToken{}});
  SetKills(0);
}

MemorySeat& MemorySeat::WithKills(std::int32_t kills) {
  SetKills(kills);
  return *this;
}

// The joints are stored as a pair, so both are read, one replaced and both written back; slot must
// be 0 or 1.
MemorySeat& MemorySeat::WithJoint(std::size_t slot, lg::JointToken joint) {
  std::array<lg::JointToken, 2> joints = JointTokens();
  joints[slot] = joint;
  SetJointTokens(joints);
  return *this;
}

}  // namespace gameplay_testing
