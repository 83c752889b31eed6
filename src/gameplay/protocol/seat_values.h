#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "gameplay/rules/joint_token.h"
#include "gameplay/rules/types.h"
#include "wire/realtime/value.h"

namespace Kestrune::Ludo::Gameplay {

// The wire forms of a seat's shared values, and their checked reading: a value of another wire type,
// or out of the range that the rules know, reads as none.
struct SeatValues {
  // More unused rolls than a turn can hold. Three sixes in a row are cancelled, but a token that
  // kills or reaches home earns another round of rolls while the rolls left from before wait, so a
  // turn may hold more than four; only a list past any real turn is taken for a broken value.
  static constexpr std::size_t MaxRolls = 32;

  static wire::realtime::Value tokens(const std::vector<std::int32_t>& positions);
  static wire::realtime::Value joints(const std::array<JointToken, 2>& joints);
  static wire::realtime::Value rolls(const std::vector<std::int32_t>& rolls);
  static wire::realtime::Value corner(Corner corner);
  static wire::realtime::Value team(Team team);

  static std::optional<std::vector<std::int32_t>> readTokens(const wire::realtime::Value& value);
  static std::optional<std::array<JointToken, 2>> readJoints(const wire::realtime::Value& value);
  static std::optional<std::vector<std::int32_t>> readRolls(const wire::realtime::Value& value);
  static std::optional<Corner> readCorner(const wire::realtime::Value& value);
  static std::optional<Team> readTeam(const wire::realtime::Value& value);
  static std::optional<std::int32_t> readKills(const wire::realtime::Value& value);

  static bool isCorner(int value) { return value >= 1 && value <= 4; }
  static bool isToken(int value) { return value >= 0 && value <= 3; }
  static bool isRoll(int value) { return value >= 1 && value <= 6; }
  static bool isPosition(int value) { return value >= 0 && value <= 58; }
};

}  // namespace Kestrune::Ludo::Gameplay
