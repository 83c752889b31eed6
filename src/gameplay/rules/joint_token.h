#pragma once

#include <cstdint>

namespace Kestrune::Ludo::Gameplay {

// Two tokens of one seat that stand on one cell and move as one block (Master only). (-1, -1) marks a
// free slot.
struct JointToken {
  std::int32_t First = -1;   // the token that moved onto the cell and made the joint
  std::int32_t Second = -1;  // the token that was already there

  constexpr JointToken() = default;
  constexpr JointToken(std::int32_t aFirst, std::int32_t aSecond) : First(aFirst), Second(aSecond) {}

  constexpr bool isValid() const { return First != -1 && Second != -1; }
  constexpr bool containsToken(std::int32_t aTokenNum) const { return aTokenNum == First || aTokenNum == Second; }
  bool operator==(const JointToken&) const = default;
};

}  // namespace Kestrune::Ludo::Gameplay
