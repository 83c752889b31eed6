#include <gtest/gtest.h>

#include "match/controller/seat_binding.h"
#include "match/controller/token_event_queue.h"

namespace match_testing {
namespace {

namespace mt = Kestrune::Tumbleyard;
namespace lg = Kestrune::Ludo::Gameplay;
using C = lg::Corner;

constexpr C kCorners[] = {C::BottomLeft, C::BottomRight, C::TopRight, C::TopLeft};

TEST(SeatTable, EachLocalCornerSeesTheTableTurnedNotMirrored) {
  struct Row {
    C local;
    C seat1, seat2, seat3;
  };
  const Row rows[] = {
      {C::BottomLeft, C::BottomRight, C::TopRight, C::TopLeft},
      {C::BottomRight, C::TopRight, C::TopLeft, C::BottomLeft},
      {C::TopRight, C::TopLeft, C::BottomLeft, C::BottomRight},
      {C::TopLeft, C::BottomLeft, C::BottomRight, C::TopRight},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.local));
    EXPECT_EQ(mt::SeatBinding::SeatForCorner(row.local, row.local), 0);
    EXPECT_EQ(mt::SeatBinding::SeatForCorner(row.seat1, row.local), 1);
    EXPECT_EQ(mt::SeatBinding::SeatForCorner(row.seat2, row.local), 2);
    EXPECT_EQ(mt::SeatBinding::SeatForCorner(row.seat3, row.local), 3);
    EXPECT_EQ(mt::SeatBinding::getBesideCorner(row.local), row.seat1);
    EXPECT_EQ(mt::SeatBinding::getOppositeCorner(row.local), row.seat2);
  }
  EXPECT_EQ(mt::SeatBinding::SeatForCorner(C::TopRight, C::None), 2) << "no corner yet counts as the bottom left";
  EXPECT_EQ(mt::SeatBinding::getOppositeCorner(C::None), C::None);
  EXPECT_EQ(mt::SeatBinding::getBesideCorner(C::None), C::None);
}

// Two devices agree on which pawns share a square only when one's seats are the other's turned by
// the same amount for every player.
TEST(SeatTable, AnyTwoDevicesDifferByOneTurn) {
  for (C one : kCorners) {
    for (C two : kCorners) {
      int turn = (mt::SeatBinding::SeatForCorner(two, one) + 4) % 4;
      for (C player : kCorners) {
        EXPECT_EQ((mt::SeatBinding::SeatForCorner(player, one) - mt::SeatBinding::SeatForCorner(player, two) + 4) % 4,
                  turn);
      }
    }
  }
}

TEST(StepsTaken, CountsTheCellsTheBoardWalks) {
  struct Case {
    int to, from, steps;
  };
  const Case cases[] = {
      {54, 50, 3},  // into the home column: engine position 53 has no square
      {52, 49, 3},  // the square after the track's last
      {3, 50, 5},   // round past the start
      {56, 54, 2},  // inside the home column
      {1, 0, 1},    // out of base
      {58, 52, 5},  // from the column's first square home
  };
  for (const Case& c : cases) {
    EXPECT_EQ(mt::TokenEventQueue::GetStepsTaken(c.to, c.from), c.steps) << c.from << " -> " << c.to;
  }
}

}  // namespace
}  // namespace match_testing
