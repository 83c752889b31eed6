/*
 * Follows two red pawns through being joined, walking as one, parting, being sent home and
 * standing in the way of another seat. While they are joined, only the front pawn is active and
 * listed on its square, and the partner is hidden until the joint is broken or killed. The fixture
 * puts both on index 9 of their path, and the tests start from there.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "board_fixture.h"

namespace board_testing {
namespace {

class JointTest : public BoardTest {
 protected:
  // Two pawns of one seat on one square, joined; a pawn of each of two other seats behind them.
  JointTest() {
    // These walks are not animated, so the pawns stand on their square when the call returns and
    // no frame has to run before they are joined.
    front.moveBySteps(10, false, false, nullptr);
    back.moveBySteps(10, false, false, nullptr);
    // Positions count from 1 on the path, with 0 for the base, so position 10 belongs to index 9.
    front.SetPosition(10);
    back.SetPosition(10);
    for (int i = 0; i < 4; ++i) {
      Pawn("red-" + std::to_string(i)).SetPlayerUI(&redSeat);
      Pawn("blue-" + std::to_string(i)).SetPlayerUI(&blueSeat);
    }
  }
  FakeSeat& redSeat = runtime.CreateObject("RedSeat").AddComponent<FakeSeat>();
  FakeSeat& blueSeat = runtime.CreateObject("BlueSeat").AddComponent<FakeSeat>();
  // Initialised after BoardTest has built the board and before the constructor body, which already
  // walks both pawns.
  LudoPawnController& front = Pawn("red-0");
  LudoPawnController& back = Pawn("red-1");
};

TEST_F(JointTest, AJointShowsOnePawnForTwo) {
  LudoPathObjectController& square = PathCell(front, 9);
  ASSERT_TRUE(front.CreatePawnJoint(back));
  EXPECT_EQ(front.PawnInJoint(), &back);
  EXPECT_EQ(back.PawnInJoint(), &front);
  EXPECT_FALSE(back.Owner().ActiveSelf());
  EXPECT_EQ(square.Pawns(), std::vector<LudoPawnController*>{&front});
  EXPECT_EQ(Spot(front), glm::trunc(square.Rect().AnchoredPosition())) << "laid out alone";
  EXPECT_TRUE(front.Owner().Find("Joint")->ActiveSelf()) << "the marker shows";

  EXPECT_FALSE(front.CreatePawnJoint(Pawn("red-2"))) << "already joined";
  EXPECT_FALSE(Pawn("red-2").BreakPawnJoint(front)) << "not joined";

  // Only the front pawn is told to walk, from index 9 to 12. After the break the partner has to be
  // found there too.
  ASSERT_TRUE(WalkAndWait(front, 3));
  ASSERT_TRUE(front.BreakPawnJoint(back));
  EXPECT_FALSE(front.IsJoinedPawn());
  EXPECT_FALSE(back.IsJoinedPawn());
  EXPECT_TRUE(back.Owner().ActiveSelf());
  EXPECT_FALSE(front.Owner().Find("Joint")->ActiveSelf());
  EXPECT_EQ(back.CurrentPosition(), front.CurrentPosition());
  EXPECT_EQ(back.Position(), front.Position());
  EXPECT_EQ(PathCell(front, 12).Pawns(), (std::vector<LudoPawnController*>{&front, &back}));
}

TEST_F(JointTest, KillingAJointSendsBothHome) {
  ASSERT_TRUE(front.CreatePawnJoint(back));
  bool finished = false;
  // Only the front pawn is sent home. The checks on the partner show that the joint passes the
  // order on.
  front.goToStartPosition(true, [&finished] { finished = true; });
  Run(0.8);
  EXPECT_TRUE(finished);
  EXPECT_FALSE(front.IsJoinedPawn());
  EXPECT_FALSE(back.IsJoinedPawn());
  EXPECT_TRUE(back.Owner().ActiveSelf()) << "the partner comes back too";
  EXPECT_TRUE(back.IsAtStart());
  EXPECT_EQ(back.Position(), 0);
  EXPECT_EQ(Spot(back), back.BaseSpot());
  EXPECT_EQ(Spot(front), front.BaseSpot());
}

TEST_F(JointTest, OnlyAJointMayLandOnAnotherSeatsJoint) {
  ASSERT_TRUE(front.CreatePawnJoint(back));
  // Blue's index 48 is red's 9: blue walks up behind the joint.
  LudoPawnController& blue = Pawn("blue-0");
  blue.moveBySteps(46, false, false, nullptr);  // index 45, three squares short of the joint
  LudoPathObjectController& joint = PathCell(front, 9);
  struct Case {
    int steps;
    bool jointMoving;
    bool blocked;
  };
  const Case cases[] = {
      {3, false, true},  // a single pawn may not land on it
      {3, true, false},  // a joint may
      {4, true, true},   // nothing passes it
      {2, false, false},
  };
  for (const Case& c : cases) {
    // The result is the square to land on, and null means the way is blocked. From index 45, three
    // steps reach 48, which is 48 + 13 - 52 = 9 on red's path.
    LudoPathObjectController* landing = blue.isBlockedByJointToken(c.steps, false, c.jointMoving);
    EXPECT_EQ(landing == nullptr, c.blocked) << c.steps << " squares, joint " << c.jointMoving;
    if (c.steps == 3 && !c.blocked) {
      EXPECT_EQ(landing, &joint);
    }
  }
  EXPECT_EQ(blue.CurrentPosition(), 45) << "asking moves nothing";
}

}  // namespace
}  // namespace board_testing
