/*
 * Checks the planning of walks as plain arithmetic, without a board. Plan turns a start index, a
 * number of steps and a circling flag into a list of hops, or into nothing if the walk is not
 * allowed. SpotOf translates the positions of the rules into the same kind of spot. Indexes count
 * from 0 with -1 for the base, while positions count from 1 with 0 for the base.
 */
#include "match/board/pawn_walk.h"

#include <gtest/gtest.h>

namespace {

using Kestrune::Tumbleyard::UI::PawnSpot;
using Kestrune::Tumbleyard::UI::PawnWalk;

// The indexes run from 0 to 56, and 56 is home.
constexpr int kPath = 57;

TEST(PawnWalkTest, EndsWhereTheHopsLead) {
  struct Case {
    int current;
    bool onExtra;
    int steps;
    bool circular;
    int endIndex;
    PawnSpot end;
  };
  const Case cases[] = {
      {-1, false, 1, false, 0, PawnSpot::Path(0)},
      {10, false, 6, false, 16, PawnSpot::Path(16)},
      {50, false, 1, false, 51, PawnSpot::Path(51)},  // into the home column
      {50, false, 1, true, 51, PawnSpot::Extra()},    // circling: onto the extra square
      {50, false, 2, true, 0, PawnSpot::Path(0)},     // past it onto the start square
      {45, false, 9, true, 2, PawnSpot::Path(2)},
      {51, true, 3, false, 2, PawnSpot::Path(2)},  // on the extra square a pawn always circles
      {50, false, 6, false, 56, PawnSpot::Path(56)},
  };
  for (const Case& c : cases) {
    auto hops = PawnWalk::Plan(c.current, c.onExtra, c.steps, c.circular, kPath);
    ASSERT_TRUE(hops) << c.current << " + " << c.steps;
    // One step is one hop, and the extra square counts as a step too. Nine circling steps from 45
    // take five hops to 50, one to the extra square and three more to 2.
    ASSERT_EQ(hops->size(), static_cast<std::size_t>(c.steps));
    EXPECT_EQ(hops->back().index, c.endIndex) << c.current << " + " << c.steps;
    EXPECT_EQ(hops->back().to, c.end) << c.current << " + " << c.steps;
  }
}

TEST(PawnWalkTest, EachHopStartsWhereTheLastEnded) {
  auto hops = PawnWalk::Plan(-1, false, 1, false, kPath);
  EXPECT_EQ(hops->front().from, PawnSpot::Base());
  hops = PawnWalk::Plan(50, false, 3, true, kPath);
  ASSERT_EQ(hops->size(), 3u);
  EXPECT_EQ((*hops)[0].from, PawnSpot::Path(50));
  EXPECT_EQ((*hops)[1].from, PawnSpot::Extra());
  EXPECT_EQ((*hops)[2].from, PawnSpot::Path(0));
}

TEST(PawnWalkTest, RefusesWalksPastHome) {
  // 51 + 6 is 57, one past the last index, whereas six steps from 50 end exactly on 56.
  EXPECT_FALSE(PawnWalk::Plan(51, false, 6, false, kPath));
  EXPECT_FALSE(PawnWalk::Plan(56, false, 1, false, kPath));
  EXPECT_FALSE(PawnWalk::Plan(54, false, 3, true, kPath));  // circling cannot start inside the home column
}

TEST(PawnWalkTest, PositionsOfTheRulesMapOntoSpots) {
  struct Case {
    int position;
    bool circling;
    std::optional<PawnSpot> spot;
  };
  const Case cases[] = {
      {0, false, PawnSpot::Base()},    {1, false, PawnSpot::Path(0)},   {51, true, PawnSpot::Path(50)},
      {52, true, PawnSpot::Extra()},   {52, false, PawnSpot::Path(51)}, {54, false, PawnSpot::Path(52)},
      {58, false, PawnSpot::Path(56)}, {53, false, std::nullopt},       {59, false, std::nullopt},
      {-1, false, std::nullopt},
  };
  // Position 52 has two meanings: the extra square when circling, otherwise index 51. Position 53
  // has no spot, and from 54 on the index is two less than the position, so 58 gives 56.
  for (const Case& c : cases) EXPECT_EQ(PawnWalk::SpotOf(c.position, c.circling), c.spot) << c.position;
}

}  // namespace
