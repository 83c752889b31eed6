/*
 * Checks how joined tokens and seat values are turned into wire values and read back, and how a
 * seat behaves when its properties are missing or malformed. The writers encode even values that
 * break the rules, which lets the tests build bad input with them; refusing it is the readers'
 * job. A seat then reads what was refused as if it were absent.
 */
#include <gtest/gtest.h>

#include "gameplay/protocol/joint_wire.h"
#include "gameplay/protocol/seat_values.h"
#include "gameplay/support/memory_seat.h"
#include "gameplay/support/rules_fixture.h"

namespace gameplay_testing {
namespace {

namespace wr = wire::realtime;
using lg::JointToken;
using lg::JointTokenWire;
using lg::SeatValues;

// Each token index takes two bytes, high byte first: {2, 0} becomes 00 02 00 00. The empty pair
// holds -1 twice, which in two's complement is FF FF FF FF, and it reads back as a valid pair
// value and not as a failure.
TEST(JointTokenWireTest, FourBytesMostSignificantFirst) {
  wr::Value joint = JointTokenWire::serialize({2, 0});
  ASSERT_NE(joint.As<wr::CustomValue>(), nullptr);
  EXPECT_EQ(joint.As<wr::CustomValue>()->type, 1);
  EXPECT_EQ(joint.As<wr::CustomValue>()->bytes, (std::vector<std::uint8_t>{0x00, 0x02, 0x00, 0x00}));
  EXPECT_EQ(JointTokenWire::deserialize(joint), (JointToken{2, 0}));
  wr::Value empty = JointTokenWire::serialize({});
  EXPECT_EQ(empty.As<wr::CustomValue>()->bytes, (std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(JointTokenWire::deserialize(empty), (JointToken{-1, -1}));
  EXPECT_FALSE(JointTokenWire::deserialize(wr::Value::Custom(2, {0, 0, 0, 0}))) << "another custom type";
  EXPECT_FALSE(JointTokenWire::deserialize(wr::Value::Custom(1, {0, 0, 0}))) << "short";
}

TEST(SeatValuesTest, ReadsOnlyWhatTheRulesKnow) {
  auto ints = [](std::vector<std::int32_t> values) { return SeatValues::tokens(values); };
  // Positions run from 0 to 58, and 53 is accepted although moves step over it.
  EXPECT_TRUE(SeatValues::readTokens(ints({0, 12, 53, 58})));
  EXPECT_FALSE(SeatValues::readTokens(ints({0, 12, 53}))) << "three tokens";
  EXPECT_FALSE(SeatValues::readTokens(ints({0, 12, 59, 1}))) << "past home";
  EXPECT_FALSE(SeatValues::readTokens(ints({-1, 12, 5, 1})));
  EXPECT_FALSE(SeatValues::readTokens(
      wr::Value::Items({wr::Value::Byte(1), wr::Value::Byte(2), wr::Value::Byte(3), wr::Value::Byte(4)})))
      << "another wire type";
  EXPECT_TRUE(SeatValues::readRolls(SeatValues::rolls({6, 6, 3})));
  EXPECT_FALSE(SeatValues::readRolls(SeatValues::rolls({7})));
  EXPECT_TRUE(SeatValues::readRolls(SeatValues::rolls({6, 1, 6, 6, 3})))
      << "rolls left from before a token went home, and the round it earned";
  // Every face here is valid, so it is the length of 33 that is refused.
  EXPECT_FALSE(SeatValues::readRolls(SeatValues::rolls(std::vector<std::int32_t>(33, 6))));
  EXPECT_FALSE(SeatValues::readCorner(wr::Value::Byte(5)));
  EXPECT_FALSE(SeatValues::readCorner(wr::Value::Int32(1)));
  EXPECT_FALSE(SeatValues::readJoints(SeatValues::joints({JointToken{1, 1}, JointToken{}}))) << "a token with itself";
  // Token indices stop at 3. One bad pair is enough to refuse the whole list, though the other
  // slot is merely empty.
  EXPECT_FALSE(SeatValues::readJoints(SeatValues::joints({JointToken{4, 1}, JointToken{}})));
  EXPECT_FALSE(SeatValues::readKills(wr::Value::Int32(-1)));
}

class SeatPropertiesTest : public RulesFixture {};

TEST_F(SeatPropertiesTest, AbsentAndMalformedValuesReadAsAbsent) {
  MemorySeat seat(lg::Corner::BottomLeft);
  seat.properties.clear();
  EXPECT_TRUE(seat.Tokens().empty()) << "no tokens, not four in base";
  EXPECT_EQ(seat.LastRoll(), 0);
  EXPECT_FALSE(seat.HasRolls());
  EXPECT_EQ(seat.TokenType(), -1);
  EXPECT_EQ(seat.JointTokens()[1], JointToken{});
  seat.properties["tk"] = wr::Value::Text("four");
  seat.properties["c"] = wr::Value::Byte(9);
  // The number 1 is not taken for true: a flag of another wire type counts as unset.
  seat.properties["kk"] = wr::Value::Int32(1);
  EXPECT_TRUE(seat.Tokens().empty());
  EXPECT_EQ(seat.Corner(), lg::Corner::None);
  EXPECT_FALSE(seat.IsKicked());
  // The last roll is the final entry of the list, here 6. A seat without rolls answered 0 above,
  // which is no face of a die.
  seat.SetDiceRolls({4, 6});
  EXPECT_EQ(seat.LastRoll(), 6);
}

}  // namespace
}  // namespace gameplay_testing
