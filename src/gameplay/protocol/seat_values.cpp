/*
 * Turns a seat's token positions, rolls, joints, corner and team into wire values and reads them
 * back with checks. The writers test no ranges; the readers refuse a wrong type, size or range at
 * the first mismatch, so a caller gets a complete value or none. Int32 lists share one pair of
 * helpers, with the element check passed in, while joints go through JointTokenWire and are then
 * checked against the seat's token numbers.
 */
#include "gameplay/protocol/seat_values.h"

#include <algorithm>

#include "gameplay/protocol/joint_wire.h"

namespace Kestrune::Ludo::Gameplay {

namespace wr = wire::realtime;

namespace {

wr::Value Int32Array(const std::vector<std::int32_t>& values) {
  wr::Value::Array items;
  items.reserve(values.size());
  for (std::int32_t value : values) items.push_back(wr::Value::Int32(value));
  return wr::Value::Items(std::move(items));
}

template <class Check>
std::optional<std::vector<std::int32_t>> ReadInt32Array(const wr::Value& value, std::size_t maxLength, Check check) {
  const auto* items = value.As<wr::Value::Array>();
  if (items == nullptr || items->size() > maxLength) return std::nullopt;
  std::vector<std::int32_t> numbers;
  numbers.reserve(items->size());
  for (const wr::Value& item : *items) {
    const auto* number = item.As<std::int32_t>();
    // One bad element refuses the whole list. Skipping it would shift the later entries, and an
    // entry's index in the positions is its token number.
    if (number == nullptr || !check(*number)) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

bool IsJointSlot(const JointToken& joint) {
  // The free slot has to pass before the range test: isToken(-1) is false, so a seat without
  // joints would otherwise not read at all.
  if (joint == JointToken{}) return true;
  return SeatValues::isToken(joint.First) && SeatValues::isToken(joint.Second) && joint.First != joint.Second;
}

}  // namespace

wr::Value SeatValues::tokens(const std::vector<std::int32_t>& positions) { return Int32Array(positions); }
wr::Value SeatValues::rolls(const std::vector<std::int32_t>& rolls) { return Int32Array(rolls); }

wr::Value SeatValues::joints(const std::array<JointToken, 2>& joints) {
  return wr::Value::Items({JointTokenWire::serialize(joints[0]), JointTokenWire::serialize(joints[1])});
}

wr::Value SeatValues::corner(Corner corner) { return wr::Value::Byte(static_cast<std::uint8_t>(corner)); }
wr::Value SeatValues::team(Team team) { return wr::Value::Byte(static_cast<std::uint8_t>(team)); }

std::optional<std::vector<std::int32_t>> SeatValues::readTokens(const wr::Value& value) {
  auto positions = ReadInt32Array(value, 4, isPosition);
  // The limit passed above only stops lists longer than four; a shorter one would leave some token
  // numbers without a position.
  if (!positions || positions->size() != 4) return std::nullopt;
  return positions;
}

std::optional<std::vector<std::int32_t>> SeatValues::readRolls(const wr::Value& value) {
  return ReadInt32Array(value, MaxRolls, isRoll);
}

std::optional<std::array<JointToken, 2>> SeatValues::readJoints(const wr::Value& value) {
  const auto* items = value.As<wr::Value::Array>();
  if (items == nullptr || items->size() != 2) return std::nullopt;
  std::array<JointToken, 2> joints;
  for (std::size_t slot = 0; slot < 2; ++slot) {
    std::optional<JointToken> joint = JointTokenWire::deserialize((*items)[slot]);
    if (!joint || !IsJointSlot(*joint)) return std::nullopt;
    joints[slot] = *joint;
  }
  return joints;
}

std::optional<Corner> SeatValues::readCorner(const wr::Value& value) {
  const auto* byte = value.As<std::uint8_t>();
  if (byte == nullptr || *byte > 4) return std::nullopt;
  return static_cast<Corner>(*byte);
}

std::optional<Team> SeatValues::readTeam(const wr::Value& value) {
  const auto* byte = value.As<std::uint8_t>();
  if (byte == nullptr || *byte > 4) return std::nullopt;
  return static_cast<Team>(*byte);
}

std::optional<std::int32_t> SeatValues::readKills(const wr::Value& value) {
  const auto* number = value.As<std::int32_t>();
  // Zero is a valid count. MoveRules::isEntryToHomeAllowed accepts any count other than zero, so a
  // negative one must not get through.
  if (number == nullptr || *number < 0) return std::nullopt;
  return *number;
}

}  // namespace Kestrune::Ludo::Gameplay
