/*
 * Checks where a token lands, when a seat has won and what each rank is paid. A position is 0 in
 * base, 1 to 52 on the round, 54 to 57 on the home stretch and 58 at home. getMove takes a seat, a
 * token index and an index into the seat's rolls, and returns the new position or -1 when the move
 * is refused. The tests share the fixture's rules, which UseRules switches to another variation,
 * and change seats in place through the With calls.
 */
#include "gameplay/rules/move_rules.h"

#include <gtest/gtest.h>

#include "gameplay/support/rules_fixture.h"

namespace gameplay_testing {
namespace {

using lg::Corner;
using lg::GameType;

// Describes token 0 of a seat whose other three tokens are in base, with a single roll to play.
struct MoveCase {
  GameType type;
  int kills;
  int position;
  int roll;
  int expected;
};

class MoveRulesTest : public RulesFixture, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveRulesTest, MovesTokenByItsRoll) {
  const MoveCase& c = GetParam();
  UseRules(c.type);
  MemorySeat& seat = Seat(Corner::BottomLeft, {c.position, 0, 0, 0}, {c.roll});
  seat.WithKills(c.kills);
  EXPECT_EQ(rules_.getMove(seat, 0, 0), c.expected) << "from " << c.position << " with " << c.roll;
}

// From 50 a roll of 3 passes 51 and 52 and lands on 54. A Quick token without a kill goes 51, 52,
// 1, 2 on a roll of 4; with one kill it goes 51, 52, 54, 55. Master asks for the kill too, while
// Classic lets a token in without one.
INSTANTIATE_TEST_SUITE_P(
    Positions, MoveRulesTest,
    ::testing::Values(MoveCase{GameType::Classic, 0, 0, 5, -1},  // base needs a six
                      MoveCase{GameType::Classic, 0, 0, 6, 1}, MoveCase{GameType::Master, 0, 0, 6, 1},
                      MoveCase{GameType::Quick, 0, 0, 6, 1},
                      MoveCase{GameType::Classic, 0, 50, 3, 54},  // the stretch skips 53
                      MoveCase{GameType::Classic, 0, 52, 1, 54}, MoveCase{GameType::Classic, 0, 51, 1, 52},
                      MoveCase{GameType::Quick, 0, 50, 4, 2},  // no kill yet: round again
                      MoveCase{GameType::Quick, 1, 50, 4, 55}, MoveCase{GameType::Master, 0, 50, 4, 2},
                      MoveCase{GameType::Master, 1, 50, 4, 55},
                      MoveCase{GameType::Classic, 0, 55, 3, 58},  // home needs the exact count
                      MoveCase{GameType::Classic, 0, 55, 4, -1}, MoveCase{GameType::Classic, 0, 58, 1, -1},
                      MoveCase{GameType::Classic, 0, 58, 6, -1}));

class JointMoveTest : public RulesFixture {
 protected:
  JointMoveTest() : RulesFixture(GameType::Master) {}
};

// The pair moves by half the roll: 20 + 6/2 is 23 and 20 + 4/2 is 22, while 5 cannot be halved and
// gives -1. Asking for either token of the pair gives the pair's move.
TEST_F(JointMoveTest, AJointMovesHalfOnlyOnEvenRolls) {
  MemorySeat& seat = Seat(Corner::BottomLeft, {20, 20, 0, 0}, {5, 6, 4});
  seat.WithJoint(0, {0, 1});
  EXPECT_EQ(rules_.getMove(seat, 0, 0), -1);
  EXPECT_EQ(rules_.getMove(seat, 1, 1), 23);
  EXPECT_EQ(rules_.getMove(seat, 0, 2), 22);
}

// Half of 4 is two steps, 52 to 54 to 55, with 53 skipped as for a single token. The kill is
// needed because Master opens the stretch only after one. The pair sits in slot 1 as {1, 0} but is
// asked for through token 0, so neither slot nor order may matter.
TEST_F(JointMoveTest, AJointEntersTheStretchFromTheLastCell) {
  MemorySeat& seat = Seat(Corner::BottomLeft, {52, 52, 0, 0}, {4});
  seat.WithJoint(1, {1, 0}).WithKills(1);
  EXPECT_EQ(rules_.getMove(seat, 0, 0), 55);
}

// Two loose tokens on 57 do not stop the exact roll from 55 to 58; joined, the same two tokens do,
// even though they belong to the mover's own seat.
TEST_F(JointMoveTest, AJointInTheWayBlocksEvenAMoveHome) {
  MemorySeat& mover = Seat(Corner::BottomLeft, {55, 57, 57, 0}, {3});
  mover.WithKills(1);
  EXPECT_EQ(rules_.getMove(mover, 0, 0), 58);
  mover.WithJoint(0, {1, 2});
  EXPECT_EQ(rules_.getMove(mover, 0, 0), -1) << "a joint on the way stands in it";
}

class PositionRulesTest : public RulesFixture {};

TEST_F(PositionRulesTest, RefusesBadTokenAndRollIndices) {
  MemorySeat& seat = Seat(Corner::BottomLeft, {10, 0, 0, 0}, {3});
  EXPECT_EQ(rules_.getMove(seat, 4, 0), -1);
  EXPECT_EQ(rules_.getMove(seat, -1, 0), -1);
  EXPECT_EQ(rules_.getMove(seat, 0, -1), -1);
  EXPECT_EQ(rules_.getMove(seat, 0, 1), -1);
  // The same seat does move from 10 to 13 with valid indices, so the refusals above come from the
  // indices alone.
  EXPECT_EQ(rules_.getMove(seat, 0, 0), 13);
}

TEST_F(PositionRulesTest, MoveAvailableNeedsARollThatMovesSomething) {
  EXPECT_FALSE(rules_.isMoveAvailable(Seat(Corner::BottomLeft, {10, 0, 0, 0})));
  EXPECT_FALSE(rules_.isMoveAvailable(Seat(Corner::TopRight, {0, 0, 0, 0}, {3})));
  // No token can use the 3, so the answer depends on going on to the second roll.
  EXPECT_TRUE(rules_.isMoveAvailable(Seat(Corner::TopLeft, {0, 0, 0, 0}, {3, 6})));
}

// Classic and Master want all four tokens home, Quick only one. The seats stay as they are while
// the rules change around them, so only the variation can alter the answer.
TEST_F(PositionRulesTest, VictoryCountsTokensHomeByVariation) {
  MemorySeat& one = Seat(Corner::BottomLeft, {58, 10, 0, 0});
  MemorySeat& all = Seat(Corner::TopRight, {58, 58, 58, 58});
  EXPECT_FALSE(rules_._checkVictoryFor(one));
  EXPECT_TRUE(rules_._checkVictoryFor(all));
  UseRules(GameType::Master);
  EXPECT_FALSE(rules_._checkVictoryFor(one));
  UseRules(GameType::Quick);
  EXPECT_TRUE(rules_._checkVictoryFor(one));
}

TEST_F(PositionRulesTest, TokenQueriesReadPositions) {
  MemorySeat& seat = Seat(Corner::BottomLeft, {0, 9, 53, 58});
  EXPECT_TRUE(lg::MoveRules::isTokenAtBase(seat, 0));
  EXPECT_TRUE(lg::MoveRules::isTokenOnPath(seat, 1));
  EXPECT_TRUE(lg::MoveRules::isTokenOnStaticSafe(seat, 1));
  EXPECT_TRUE(lg::MoveRules::isTokenOnHomePath(seat, 2)) << "53 counts as the stretch";
  EXPECT_TRUE(lg::MoveRules::isTokenAtHome(seat, 3));
  // Home is not part of the stretch: the token on 58 answers to one query only.
  EXPECT_FALSE(lg::MoveRules::isTokenOnHomePath(seat, 3));
}

// Slot 0 is left empty on purpose, so the lookup has to search past it. A token in no pair gets an
// invalid pair and slot -1.
TEST_F(PositionRulesTest, JointLookupFindsTheSlotOfAToken) {
  MemorySeat& seat = Seat(Corner::BottomLeft, {20, 20, 30, 30});
  seat.WithJoint(1, {2, 3});
  EXPECT_EQ(lg::MoveRules::getJointTokenFor(seat, 3), (lg::JointToken{2, 3}));
  EXPECT_EQ(lg::MoveRules::getJointTokenIndexFor(seat, 2), 1);
  EXPECT_FALSE(lg::MoveRules::getJointTokenFor(seat, 0).isValid());
  EXPECT_EQ(lg::MoveRules::getJointTokenIndexFor(seat, 0), -1);
}

struct RewardCase {
  std::uint8_t seats;
  std::int32_t bet;
  std::vector<int> rewards;  // ranks 1 to 4
};

class RewardTest : public RulesFixture, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardTest, RanksShareThePot) {
  const RewardCase& c = GetParam();
  UseRules(GameType::Classic, c.seats);
  for (std::size_t rank = 0; rank < c.rewards.size(); ++rank) {
    EXPECT_EQ(rules_._getRewardAmountFor(static_cast<int>(rank) + 1, c.bet), c.rewards[rank]) << "rank " << rank + 1;
  }
  // Ranks start at 1, so 0 and 5 lie just outside the table on either side and must pay nothing.
  EXPECT_EQ(rules_._getRewardAmountFor(0, c.bet), 0);
  EXPECT_EQ(rules_._getRewardAmountFor(5, c.bet), 0);
}

// The rewards add up to the pot. Four seats at 100 make 400, of which the winner takes 300 and the
// second gets the stake of 100 back; with two seats the winner takes all 200. A bet of 1 still
// splits evenly into 3 and 1.
INSTANTIATE_TEST_SUITE_P(Pots, RewardTest,
                         ::testing::Values(RewardCase{4, 100, {300, 100, 0, 0}}, RewardCase{2, 100, {200, 0, 0, 0}},
                                           RewardCase{4, 25, {75, 25, 0, 0}}, RewardCase{4, 1, {3, 1, 0, 0}}));

// The last rank earns 10 whether it is the fourth of four or the second of two, and a rank beyond
// the seats in play earns nothing.
TEST_F(PositionRulesTest, ExperienceByRank) {
  EXPECT_EQ(rules_._getExperienceFor(1), 50);
  EXPECT_EQ(rules_._getExperienceFor(4), 10);
  UseRules(GameType::Classic, 2);
  EXPECT_EQ(rules_._getExperienceFor(2), 10);
  EXPECT_EQ(rules_._getExperienceFor(3), 0);
}

}  // namespace
}  // namespace gameplay_testing
