/*
 * Checks how seat-relative positions map to board cells and what follows for blocking and killing.
 * Positions 1 to 52 run round a shared loop from each seat's own start, higher ones lead up its
 * home stretch to 58, and 0 is the base. The geometry tests pin that mapping down, and the board
 * tests then place seats from different corners on it. To compare two seats, turn one's position
 * into the other's: a TopLeft position p is BottomLeft's (p - 1 + 13) % 52 + 1.
 */
#include "gameplay/board/position_board.h"

#include <gtest/gtest.h>

#include <set>

#include "gameplay/support/rules_fixture.h"

namespace gameplay_testing {
namespace {

using Cell = lg::BoardGeometry::Cell;
using lg::BoardGeometry;
using lg::Corner;
using lg::GameType;

// The 52 distinct cells show that the loop never crosses itself. Every other corner must then give
// the same cells shifted by its offset: TopLeft's 1 is BottomLeft's 14, and BottomRight's 14 is
// (13 + 39) % 52 + 1, which wraps to 1.
TEST(BoardGeometryTest, EverySeatWalksTheSameLoopFromItsOwnStart) {
  const std::vector<std::pair<Corner, int>> starts = {
      {Corner::BottomLeft, 0}, {Corner::TopLeft, 13}, {Corner::TopRight, 26}, {Corner::BottomRight, 39}};
  std::set<std::pair<int, int>> loop;
  for (int position = 1; position <= 52; ++position) {
    Cell cell = *BoardGeometry::cellOf(Corner::BottomLeft, position);
    loop.insert({cell.column, cell.row});
    bool onCross = (cell.column >= 6 && cell.column <= 8) || (cell.row >= 6 && cell.row <= 8);
    EXPECT_TRUE(onCross && cell.column >= 0 && cell.column < 15 && cell.row >= 0 && cell.row < 15) << position;
  }
  EXPECT_EQ(loop.size(), 52U);
  for (const auto& [corner, offset] : starts) {
    for (int position = 1; position <= 52; ++position) {
      int same = (position - 1 + offset) % 52 + 1;
      EXPECT_EQ(BoardGeometry::cellOf(corner, position), BoardGeometry::cellOf(Corner::BottomLeft, same))
          << static_cast<int>(corner) << " at " << position;
    }
  }
}

// Position 52 lies one cell behind the start, and 54 to 58 climb the middle column from row 13 to
// row 9. The base and a seat without a corner have no cell, so the result is empty.
TEST(BoardGeometryTest, NamedCellsOfTheBottomLeftSeat) {
  EXPECT_EQ(BoardGeometry::cellOf(Corner::BottomLeft, 1), (Cell{6, 13}));
  EXPECT_EQ(BoardGeometry::cellOf(Corner::BottomLeft, 52), (Cell{6, 14}));
  EXPECT_EQ(BoardGeometry::cellOf(Corner::BottomLeft, 54), (Cell{7, 13}));
  EXPECT_EQ(BoardGeometry::cellOf(Corner::BottomLeft, 58), (Cell{7, 9}));
  EXPECT_EQ(BoardGeometry::cellOf(Corner::TopLeft, 1), (Cell{1, 6}));
  EXPECT_EQ(BoardGeometry::cellOf(Corner::TopLeft, 54), (Cell{1, 7}));
  EXPECT_FALSE(BoardGeometry::cellOf(Corner::BottomLeft, 0));
  EXPECT_FALSE(BoardGeometry::cellOf(Corner::None, 5));
}

// From 50 to 2 the walk wraps: 51, 52, 1, 2 makes four steps. From 50 to 54 one position is passed
// over, so the length is 3 and not 4. From 54 to 57 plain subtraction holds.
TEST(BoardGeometryTest, MoveLengthUndoesTheSkippedCellAndTheWrap) {
  EXPECT_EQ(BoardGeometry::moveLength(10, 14), 4);
  EXPECT_EQ(BoardGeometry::moveLength(50, 2), 4);
  EXPECT_EQ(BoardGeometry::moveLength(50, 54), 3);
  EXPECT_EQ(BoardGeometry::moveLength(54, 57), 3);
}

class PositionBoardTest : public RulesFixture {
 protected:
  PositionBoardTest() : RulesFixture(GameType::Master) {}
};

// TopLeft's 1 is BottomLeft's 14, so the first pair meets. Equal numbers prove nothing by
// themselves: 58 against 58 and 0 against 0 are not shared cells.
TEST_F(PositionBoardTest, SeatsMeetOnTheSharedLoop) {
  MemorySeat& left = Seat(Corner::BottomLeft, {14, 58, 0, 0});
  MemorySeat& top = Seat(Corner::TopLeft, {1, 58, 0, 0});
  EXPECT_TRUE(board_.isOnSameCell(left, 0, top, 0));
  EXPECT_FALSE(board_.isOnSameCell(left, 1, top, 1)) << "home is off the board";
  EXPECT_FALSE(board_.isOnSameCell(left, 2, top, 2)) << "base is off the board";
}

// TopLeft's 46 is (45 + 13) % 52 + 1 = 7 for BottomLeft. Going from 5 to 8 passes it and going to
// 7 lands on it, while a token at 10 already has the joint behind it.
TEST_F(PositionBoardTest, AJointBlocksTheWayButNotAJointAttackersLastCell) {
  MemorySeat& wall = Seat(Corner::TopLeft, {46, 46, 0, 0});  // bottom-left's 7
  wall.WithJoint(0, {0, 1});
  MemorySeat& single = Seat(Corner::BottomLeft, {5, 0, 0, 0});
  EXPECT_TRUE(board_.isBlockedByJointToken(single, 0, 8)) << "no token passes a joint";
  EXPECT_TRUE(board_.isBlockedByJointToken(single, 0, 7)) << "a single token cannot land on a joint";
  MemorySeat& pair = Seat(Corner::BottomLeft, {4, 4, 0, 0});
  pair.WithJoint(0, {0, 1});
  EXPECT_FALSE(board_.isBlockedByJointToken(pair, 0, 7)) << "a joint may land on another seat's joint";
  MemorySeat& ahead = Seat(Corner::BottomLeft, {10, 0, 0, 0});
  EXPECT_FALSE(board_.isBlockedByJointToken(ahead, 0, 12));
}

// The same distance rule decides all three: 13 hits the token there, 12 stops one short, and 14
// hits a token that its start cell protects.
TEST_F(PositionBoardTest, KillsNeedTheExactCellOffTheSafeOnes) {
  MemorySeat& attacker = Seat(Corner::BottomLeft, {10, 0, 0, 0});
  MemorySeat& victim = Seat(Corner::TopLeft, {52, 1, 0, 0});  // bottom-left's 13 and 14
  EXPECT_TRUE(board_.canKillToken(attacker, 0, victim, 0, 13));
  EXPECT_FALSE(board_.canKillToken(attacker, 0, victim, 0, 12));
  EXPECT_FALSE(board_.canKillToken(attacker, 0, victim, 1, 14)) << "the victim stands on its start";
}

// Both attackers aim at the victim's very cell, 11, so the refusal of the single token comes from
// the joint alone.
TEST_F(PositionBoardTest, OnlyAJointTakesAJoint) {
  MemorySeat& single = Seat(Corner::BottomLeft, {10, 0, 0, 0});
  MemorySeat& joint = Seat(Corner::BottomLeft, {8, 8, 0, 0});
  joint.WithJoint(0, {0, 1});
  MemorySeat& victim = Seat(Corner::TopLeft, {50, 50, 0, 0});  // bottom-left's 11
  victim.WithJoint(0, {1, 0});
  EXPECT_FALSE(board_.canKillToken(single, 0, victim, 0, 11));
  EXPECT_TRUE(board_.canKillToken(joint, 0, victim, 0, 11));
}

// Both targets are five steps from 50. Without a kill these lead round to 3, where the victim
// stands; with one they lead into the home stretch at 56, away from it.
TEST_F(PositionBoardTest, WithoutAKillTheWalkCirclesTheLoop) {
  MemorySeat& attacker = Seat(Corner::BottomLeft, {50, 0, 0, 0});
  MemorySeat& victim = Seat(Corner::TopLeft, {42, 0, 0, 0});  // bottom-left's 3
  EXPECT_TRUE(board_.canKillToken(attacker, 0, victim, 0, 3));
  attacker.WithKills(1);
  EXPECT_FALSE(board_.canKillToken(attacker, 0, victim, 0, 56)) << "with a kill it enters its stretch";
}

}  // namespace
}  // namespace gameplay_testing
