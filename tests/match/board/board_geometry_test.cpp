/*
 * Checks the arithmetic of the board's squares with no engine running: the loop of 52 squares, the
 * walk from each corner to home, the extra squares and the cell centres. The bottom-left walk is
 * pinned to fixed cells, and the other corners are then compared with that walk turned by
 * quarters. Columns grow to the right and rows downwards, with (7, 7) in the middle.
 */
#include "match/board/board_geometry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>

namespace {

using Kestrune::Tumbleyard::UI::BoardCell;
using Kestrune::Tumbleyard::UI::BoardCorner;
using Kestrune::Tumbleyard::UI::BoardGeometry;

constexpr BoardCorner kCorners[] = {BoardCorner::BottomLeft, BoardCorner::TopLeft, BoardCorner::TopRight,
                                    BoardCorner::BottomRight};

bool Touch(BoardCell a, BoardCell b) {
  const int dc = std::abs(a.column - b.column);
  const int dr = std::abs(a.row - b.row);
  // Diagonal neighbours count, but a cell does not touch itself. The loop needs the diagonals
  // where it passes from one arm to the next: (6, 9) to (5, 8) differs by 1 both ways.
  return std::max(dc, dr) == 1;
}

bool InArm(BoardCell cell) {
  const bool middleColumns = cell.column >= 6 && cell.column <= 8;
  const bool middleRows = cell.row >= 6 && cell.row <= 8;
  // A cell in both middle bands lies in the centre block and is left out: (7, 13) is in an arm,
  // (7, 7) and (2, 2) are not.
  return (middleColumns || middleRows) && !(middleColumns && middleRows);
}

TEST(BoardGeometryTest, TrackIsOneClosedLoopRoundTheArms) {
  const auto& track = BoardGeometry::Track();
  std::set<std::pair<int, int>> seen;
  for (int i = 0; i < BoardGeometry::kTrackLength; ++i) {
    const BoardCell cell = track[i];
    EXPECT_TRUE(InArm(cell)) << cell.column << "," << cell.row;
    EXPECT_TRUE(Touch(cell, track[(i + 1) % BoardGeometry::kTrackLength])) << "step " << i;
    seen.insert({cell.column, cell.row});
  }
  EXPECT_EQ(seen.size(), 52u);
}

TEST(BoardGeometryTest, BottomLeftWalkStartsUpItsArmAndEndsAtHome) {
  const auto path = BoardGeometry::Path(BoardCorner::BottomLeft);
  EXPECT_EQ(path[0], (BoardCell{6, 13}));
  EXPECT_EQ(path[1], (BoardCell{6, 12}));  // clockwise: up the left lane first
  EXPECT_EQ(path[50], (BoardCell{7, 14}));
  // The extra square lies between the loop's last square (7, 14) and the start (6, 13). The walk
  // home turns off at (7, 14) and so leaves it out.
  EXPECT_EQ(BoardGeometry::ExtraCell(BoardCorner::BottomLeft), (BoardCell{6, 14}));
  for (int i = 0; i < BoardGeometry::kHomeColumnLength; ++i) EXPECT_EQ(path[51 + i], (BoardCell{7, 13 - i}));
  EXPECT_EQ(path[56], (BoardCell{7, 8}));
  for (int i = 0; i + 1 < BoardGeometry::kPathLength; ++i) EXPECT_TRUE(Touch(path[i], path[i + 1])) << "step " << i;
}

TEST(BoardGeometryTest, OtherSeatsWalkTheSameLoopTurnedByQuarters) {
  const auto model = BoardGeometry::Path(BoardCorner::BottomLeft);
  for (BoardCorner corner : kCorners) {
    // The enum's numeric value is used as the number of quarter turns, so its order matters. A
    // quarter is 13 of the 52 squares: the corner with value 2 starts at track index 26.
    const int quarters = static_cast<int>(corner);
    const auto path = BoardGeometry::Path(corner);
    EXPECT_EQ(path[0], BoardGeometry::Track()[13 * quarters]);
    for (int i = 0; i < BoardGeometry::kPathLength; ++i) EXPECT_EQ(path[i], BoardGeometry::Turn(model[i], quarters));
    EXPECT_EQ(BoardGeometry::ExtraCell(corner), BoardGeometry::Turn(BoardCell{6, 14}, quarters));
  }
  EXPECT_EQ(BoardGeometry::Path(BoardCorner::TopLeft)[0], (BoardCell{1, 6}));
  EXPECT_EQ(BoardGeometry::Path(BoardCorner::TopRight)[0], (BoardCell{8, 1}));
  EXPECT_EQ(BoardGeometry::Path(BoardCorner::BottomRight)[0], (BoardCell{13, 8}));
}

TEST(BoardGeometryTest, CellCentresAreMeasuredFromTheBoardsMiddle) {
  EXPECT_EQ(BoardGeometry::CellCentre({7, 7}, 68), glm::vec2(0, 0));
  EXPECT_EQ(BoardGeometry::CellCentre({6, 13}, 68), glm::vec2(-68, 408));
  EXPECT_EQ(BoardGeometry::CellCentre({14, 0}, 68), glm::vec2(476, -476));
}

}  // namespace
