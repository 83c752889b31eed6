/*
 * Checks how a pawn moves over the board: which cells its path holds, how an animated walk is
 * timed, and where circling, sharing a square and being killed leave it. moveBySteps adds its
 * steps to a path index that is -1 in base and 56 at home. Its second argument asks for an
 * animated walk, which needs Run to advance, and its third sends the pawn round by the extra
 * square instead of into the home column. The engine position is a separate number, which the
 * tests set themselves through SetPosition.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "board_fixture.h"

namespace board_testing {
namespace {

using Kestrune::Tumbleyard::UI::BoardGeometry;

// A path has 57 entries: indices 0 to 55 are the cells that BoardGeometry lists for the corner,
// and index 56 is that corner's home. Owners are compared by address, so an equal-looking cell
// elsewhere on the board does not pass.
TEST_F(BoardTest, EveryPawnWalksItsCornersSquares) {
  for (const auto& [name, corner] :
       {std::pair{"red-0", BoardCorner::BottomLeft}, std::pair{"blue-1", BoardCorner::TopLeft},
        std::pair{"green-2", BoardCorner::TopRight}, std::pair{"yellow-3", BoardCorner::BottomRight}}) {
    LudoPawnController& pawn = Pawn(name);
    ASSERT_EQ(pawn.path.size(), 57u) << name;
    const auto walk = BoardGeometry::Path(corner);
    for (int i = 0; i < 56; ++i) EXPECT_EQ(pawn.path[i].Get(), &Cell(walk[i]).Owner()) << name << " #" << i;
    EXPECT_EQ(pawn.path[56].Get(), &squares->Home(corner)->Owner()) << name;
    EXPECT_EQ(pawn.circulatPointExtra.Get(), &Cell(BoardGeometry::ExtraCell(corner)).Owner()) << name;
    EXPECT_TRUE(pawn.IsAtStart());
  }
}

TEST_F(BoardTest, AWalkHopsOneSquareEveryHopAndArrivesOnce) {
  LudoPawnController& pawn = Pawn("red-0");
  const glm::vec2 base = Spot(pawn);
  int arrivals = 0;
  pawn.moveBySteps(6, true, false, [&arrivals] { ++arrivals; });
  EXPECT_EQ(pawn.CurrentPosition(), 5) << "the final index at once";
  EXPECT_EQ(pawn.SortingCanvas()->SortingOrder(), LudoPawnController::PAWN_SORTINGORGER_ANIMATED);
  EXPECT_EQ(pawn.getCurrentLudoPathObjectController()->PawnCount(), 0u) << "on no square while walking";

  // A hop starts every 0.325 s and takes half of that, so 0.08 s into the third beat the pawn is
  // near the middle of its hop. The first hop leads from base to index 0, so the third leads from
  // index 1 to index 2.
  Run(0.325 * 2 + 0.08);  // halfway through the third hop
  const glm::vec2 from = PathCell(pawn, 1).Rect().AnchoredPosition();
  const glm::vec2 to = PathCell(pawn, 2).Rect().AnchoredPosition();
  EXPECT_NE(Spot(pawn), base);
  EXPECT_LT(glm::distance(Spot(pawn), (from + to) * 0.5f), 20.0f);

  // Brings the total to 1.75 s, just short of the end at 5 * 0.325 + 0.1625 = 1.7875 s. The next
  // 0.07 s passes it.
  Run(1.75 - (0.325 * 2 + 0.08));
  EXPECT_EQ(arrivals, 0) << "six squares take 1.7875 s";
  Run(0.07);
  EXPECT_EQ(arrivals, 1);
  EXPECT_TRUE(PathCell(pawn, 5).contains(pawn));
  // The pawn comes to rest on whole units, so the cell's position is truncated before the exact
  // comparison.
  EXPECT_EQ(Spot(pawn), glm::vec2(glm::trunc(PathCell(pawn, 5).Rect().AnchoredPosition())));
  Run(1);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(std::count(host->sounds.begin(), host->sounds.end(), "character-move"), 6);
}

TEST_F(BoardTest, AWalkFromBaseEndsOnTheSquareOfItsPosition) {
  LudoPawnController& pawn = Pawn("yellow-2");
  // The stops are positions 1, 13, 39, 51 and 52. Up to 52 the path index is the position less
  // one, and from 54 on it is the position less two. So 52 is index 51, and two steps more give
  // index 53, which is position 55.
  for (int steps : {1, 12, 26, 12, 1}) {
    const int position = pawn.Position() + steps;
    pawn.moveBySteps(steps, false, false, nullptr);
    pawn.SetPosition(position);
    EXPECT_EQ(pawn.getCurrentLudoPathObjectController(), pawn.cellForPosition(position, false)) << position;
  }
  pawn.moveBySteps(2, false, false, nullptr);  // from 52 into the home column, where 53 is skipped
  EXPECT_EQ(pawn.getCurrentLudoPathObjectController(), pawn.cellForPosition(55, false));
}

TEST_F(BoardTest, CirclingPawnsGoRoundInsteadOfHome) {
  LudoPawnController& pawn = Pawn("blue-0");
  pawn.moveBySteps(51, false, false, nullptr);  // to index 50, the last square before the home column
  ASSERT_EQ(pawn.CurrentPosition(), 50);

  // From index 50 a circling pawn's next square is the extra one, not index 51.
  ASSERT_TRUE(WalkAndWait(pawn, 1, true));
  EXPECT_EQ(pawn.getCurrentLudoPathObjectController()->Owner().GetComponent<LudoPathObjectController>(),
            pawn.circulatPointExtra->GetComponent<LudoPathObjectController>());
  // On the extra square a pawn walks on round, whatever it is told.
  ASSERT_TRUE(WalkAndWait(pawn, 2, false));
  // The two steps from the extra square are index 0 and index 1.
  EXPECT_EQ(pawn.CurrentPosition(), 1);
  EXPECT_TRUE(PathCell(pawn, 1).contains(pawn));

  pawn.moveBySteps(44, false, true, nullptr);  // to index 45
  // Of the nine steps from index 45, five reach index 50, the sixth is the extra square and the
  // last three are indices 0, 1 and 2.
  pawn.moveBySteps(9, false, true, nullptr);
  EXPECT_EQ(pawn.CurrentPosition(), 2);
  EXPECT_TRUE(PathCell(pawn, 2).contains(pawn));
}

TEST_F(BoardTest, WhenHomeOpensAPawnOnTheExtraSquareStepsAcross) {
  LudoPawnController& pawn = Pawn("green-0");
  pawn.moveBySteps(51, false, false, nullptr);
  pawn.moveBySteps(1, false, true, nullptr);
  ASSERT_TRUE(pawn.circulatPointExtra->GetComponent<LudoPathObjectController>()->contains(pawn));

  bool arrived = false;
  // The extra square and index 51 both stand for position 52, so crossing between them uses up no
  // step. Five more steps then make 51 + 5 = 56, home.
  pawn.stepAcrossFromExtraCell(true, [&arrived] { arrived = true; });
  Run(0.4);
  EXPECT_TRUE(arrived);
  EXPECT_FALSE(pawn.circulatPointExtra->GetComponent<LudoPathObjectController>()->contains(pawn));
  EXPECT_TRUE(PathCell(pawn, 51).contains(pawn)) << "the home column's first square";
  ASSERT_TRUE(WalkAndWait(pawn, 5));
  EXPECT_TRUE(pawn.IsAtEnd());
}

TEST_F(BoardTest, WalksThatCannotBeMadeChangeNothing) {
  LudoPawnController& pawn = Pawn("yellow-1");
  pawn.moveBySteps(54, false, false, nullptr);
  ASSERT_EQ(pawn.CurrentPosition(), 53);
  int finished = 0;
  // 53 + 4 = 57 lies beyond index 56, so the pawn stays put. The callback still comes, and before
  // any Run, because a caller waiting for it would otherwise never continue.
  pawn.moveBySteps(4, true, false, [&finished] { ++finished; });  // one past home
  EXPECT_EQ(finished, 1) << "the caller's queue goes on";
  EXPECT_EQ(pawn.CurrentPosition(), 53);
  EXPECT_TRUE(PathCell(pawn, 53).contains(pawn));

  pawn.moveBySteps(0, true, false, [&finished] { ++finished; });
  Run(1);
  EXPECT_EQ(finished, 1) << "a walk of nothing reports nothing";
  EXPECT_TRUE(PathCell(pawn, 53).contains(pawn));
}

TEST_F(BoardTest, PawnsSharingASquareStandRoundItSmaller) {
  LudoPawnController& red = Pawn("red-0");
  LudoPawnController& blue = Pawn("blue-0");
  const glm::vec3 normal = red.Rect().LocalScale();
  // Blue's 40th square is red's first.
  red.moveBySteps(1, false, false, nullptr);
  blue.moveBySteps(40, false, false, nullptr);
  LudoPathObjectController& shared = PathCell(red, 0);
  ASSERT_EQ(shared.PawnCount(), 2u);
  const glm::vec2 centre = shared.Rect().AnchoredPosition();
  const float offset = shared.stackSpread / 2;
  // Two pawns stand on opposite sides of the centre, each moved by half the cell's stackSpread on
  // both axes.
  EXPECT_EQ(Spot(red), centre + glm::vec2(offset, -offset)) << "up and to the right";
  EXPECT_EQ(Spot(blue), centre + glm::vec2(-offset, offset));
  // Scales are relative to the pawn's size in base: 0.85 while two share the square, 0.95 once a
  // pawn has it to itself.
  EXPECT_FLOAT_EQ(red.Rect().LocalScale().x, normal.x * 0.85f);
  EXPECT_GT(blue.Owner().SiblingIndex(), red.Owner().SiblingIndex()) << "the later arrival in front";

  ASSERT_TRUE(WalkAndWait(blue, 1));
  EXPECT_EQ(Spot(red), centre) << "alone again";
  EXPECT_FLOAT_EQ(red.Rect().LocalScale().x, normal.x * 0.95f);
}

TEST_F(BoardTest, AKilledPawnTumblesBackToBase) {
  LudoPawnController& pawn = Pawn("green-3");
  const glm::vec2 base = Spot(pawn);
  const glm::vec3 normal = pawn.Rect().LocalScale();
  pawn.moveBySteps(9, false, false, nullptr);
  pawn.SetPosition(9);
  int finished = 0;
  pawn.goToStartPosition(true, [&finished] { ++finished; });
  // Index, position and the cell's hold on the pawn change at once, while the callback waits for
  // the tumble to end. Code that reads the pawn during the animation therefore already sees it in
  // base.
  EXPECT_EQ(pawn.CurrentPosition(), -1);
  EXPECT_EQ(pawn.Position(), 0);
  EXPECT_FALSE(PathCell(pawn, 8).contains(pawn));
  EXPECT_EQ(finished, 0) << "not before the tumble";
  EXPECT_EQ(pawn.SortingCanvas()->SortingOrder(), LudoPawnController::PAWN_SORTINGORGER_ANIMATED);
  Run(0.8);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Spot(pawn), base);
  EXPECT_EQ(pawn.Rect().LocalScale(), normal);
  EXPECT_NE(std::find(host->sounds.begin(), host->sounds.end(), "character-kill"), host->sounds.end());
}

}  // namespace
}  // namespace board_testing
