#pragma once

#include <array>
#include <cstdint>

#include "gameplay/rules/joint_token.h"

namespace Kestrune::Ludo::Gameplay {

// The rule tables. Positions count along a seat's own path: 0 base, 1 to 52 the loop from the seat's
// start, 53 to 57 its home stretch (53 is skipped on entry, so nothing rests there), 58 home.
struct Constants {
  static constexpr std::int32_t LocationBase = 0;
  static constexpr std::int32_t LocationPathBegin = 1;
  static constexpr std::int32_t LocationPathEnd = 52;
  static constexpr std::int32_t LocationPathLength = 52;
  static constexpr std::int32_t LocationHomePathBegin = 53;
  static constexpr std::int32_t LocationHome = 58;
  static constexpr std::array<std::int32_t, 8> LocationSafes = {1, 9, 14, 22, 27, 35, 40, 48};

  static constexpr std::int32_t TokenTotal = 4;
  static constexpr std::int32_t DiceRollExit = 6;
  static constexpr std::int32_t DiceRollRepeat = 6;
  static constexpr std::array<std::int32_t, 3> DiceRollsForJointTokens = {2, 4, 6};

  static constexpr std::int16_t XPOnKill = 5;
  static constexpr std::int16_t XPOnHome = 10;
  static constexpr std::array<std::int16_t, 2> XPOnRank2P = {50, 10};
  static constexpr std::array<std::int16_t, 4> XPOnRank4P = {50, 30, 20, 10};

  static constexpr float TurnRollDuration = 15.0F;
  static constexpr float TurnActionDuration = 15.0F;

  static constexpr std::array<std::int32_t, 4> EmptyTokens = {0, 0, 0, 0};
  static constexpr JointToken EmptyJointToken{};
  static constexpr std::array<JointToken, 2> EmptyJointTokens = {JointToken{}, JointToken{}};

  static constexpr std::size_t MaxChatMessageSize = 32;
  static constexpr std::int16_t PinCodeMin = 10000;
  static constexpr std::int16_t PinCodeMax = 32767;
  static constexpr float UpdateInterval = 0.05F;
};

}  // namespace Kestrune::Ludo::Gameplay
