/*
 * Covers what a pawn shows around itself: the panel of mini dice, the gold ring, the XP burst and
 * a character's looks. The tests find these child objects by name and compare them with what
 * RecordingHost hands out or writes down. Clicks are made by invoking the button's event, without
 * a finger on the screen. Flags and sorting order are read straight after a call, whereas animated
 * changes need Run first.
 */
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "engine/assets/resources.h"
#include "engine/figure/figure.h"

namespace board_testing {
namespace {

engine::ui::Image& MiniDie(const LudoPawnController& pawn, int k) {
  // The objects are numbered from 1, so k stands for the roll at index k - 1.
  return *pawn.Owner().Find("Moves/Die" + std::to_string(k))->GetComponent<engine::ui::Image>();
}

TEST_F(BoardTest, TheMiniDiceShowTheRollsInOrder) {
  LudoPawnController& pawn = Pawn("red-0");
  pawn.SetupAvailableMoves({6, 3});
  EXPECT_EQ(MiniDie(pawn, 1).GetSprite(), host->DiceFace(6));
  EXPECT_EQ(MiniDie(pawn, 2).GetSprite(), host->DiceFace(3));
  EXPECT_TRUE(MiniDie(pawn, 2).Owner().ActiveSelf());
  // Two rolls fill two dice, and the ones left over are hidden.
  EXPECT_FALSE(MiniDie(pawn, 3).Owner().ActiveSelf());

  // -1 is no roll's index, so the check below fails if the callback is not called.
  int chosen = -1;
  pawn.OnSelectDiceForMoveCallback() = [&chosen](int index) { chosen = index; };
  engine::GameObject& second = MiniDie(pawn, 2).Owner();
  second.GetComponent<engine::ui::Button>()->OnClick().Invoke(second);
  EXPECT_EQ(chosen, 1) << "the second mini die stands for the second roll";

  // The first five take a roll each; every further roll lands on the sixth.
  pawn.SetupAvailableMoves({1, 2, 3, 4, 5, 6, 2});
  EXPECT_EQ(MiniDie(pawn, 5).GetSprite(), host->DiceFace(5));
  // The sixth die first takes the roll of 6 and then the seventh roll, 2, which is the one that
  // stays.
  EXPECT_EQ(MiniDie(pawn, 6).GetSprite(), host->DiceFace(2));
  pawn.SetupAvailableMoves({4});
  EXPECT_FALSE(MiniDie(pawn, 6).Owner().ActiveSelf()) << "set up afresh each time";
}

TEST_F(BoardTest, ThePanelOpensTowardsTheMiddleAndClosesBehindItself) {
  struct Case {
    const char* pawn;
    float xScale;
  };
  // A negative x scale mirrors the panel, so the two pawns open it to opposite sides at the same
  // size.
  for (const Case& c : {Case{"red-0", 1.3f}, Case{"yellow-3", -1.3f}}) {
    LudoPawnController& pawn = Pawn(c.pawn);
    engine::GameObject& panel = *pawn.Owner().Find("Moves");
    // Read before the panel opens, because opening raises the pawn to the animated order. Closing
    // has to bring this value back.
    const int order = pawn.SortingCanvas()->SortingOrder();
    pawn.ShowMoveSelectionUI();
    EXPECT_TRUE(pawn.IsMoveSelectionUIShown());
    EXPECT_TRUE(host->blocker->ActiveSelf());
    EXPECT_EQ(pawn.SortingCanvas()->SortingOrder(), LudoPawnController::PAWN_SORTINGORGER_ANIMATED);
    Run(0.3);
    EXPECT_NEAR(panel.Rect().LocalScale().x, c.xScale, 1e-4) << c.pawn;
    EXPECT_NEAR(panel.Rect().LocalScale().y, 1.3f, 1e-4) << c.pawn;

    pawn.HideMoveSelectionUI();
    EXPECT_TRUE(pawn.IsMoveSelectionUIShown()) << "until the panel has closed";
    // Hiding only starts the closing animation. The panel, the blocker and the sorting order are
    // back to normal once it has ended.
    Run(0.3);
    EXPECT_FALSE(pawn.IsMoveSelectionUIShown());
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_FALSE(host->blocker->ActiveSelf());
    EXPECT_EQ(pawn.SortingCanvas()->SortingOrder(), order);
  }
}

TEST_F(BoardTest, ASelectablePawnWearsTheGoldRingAndTakesTaps) {
  LudoPawnController& pawn = Pawn("green-1");
  auto& ring = *pawn.Owner().Find("Highlight")->GetComponent<engine::figure::Figure>();
  EXPECT_FALSE(pawn.Selectable());
  EXPECT_FALSE(ring.Enabled());

  int taps = 0;
  auto subscription = pawn.OnClickCallback().Subscribe([&taps] { ++taps; });
  pawn.SetSelectable(true);
  EXPECT_TRUE(pawn.Selectable());
  EXPECT_TRUE(ring.Enabled());
  // Stops the test if no animation is playing, since the next line dereferences the track.
  ASSERT_TRUE(ring.State().Current(LudoPawnController::kFigureTrack));
  EXPECT_TRUE(ring.State().Current(LudoPawnController::kFigureTrack)->Loop());
  pawn.Owner().GetComponent<engine::ui::Button>()->OnClick().Invoke(pawn.Owner());
  EXPECT_EQ(taps, 1);

  pawn.SetSelectable(false);
  EXPECT_FALSE(pawn.Selectable());
  EXPECT_FALSE(ring.Enabled());
}

TEST_F(BoardTest, XpBurstsOnceAndGoes) {
  LudoPawnController& pawn = Pawn("blue-2");
  auto& burst = *pawn.Owner().Find("Xp")->GetComponent<engine::figure::Figure>();
  EXPECT_FALSE(burst.Enabled());
  pawn.PlayXPAnimation(true);
  EXPECT_TRUE(burst.Enabled());
  EXPECT_EQ(host->sounds.back(), "get-xp");
  // Nobody switches the burst off: it has to end by itself within this time.
  Run(1.1);
  EXPECT_FALSE(burst.Enabled());
}

TEST_F(BoardTest, ACharactersLooksComeFromTheApplication) {
  LudoPawnController& pawn = Pawn("yellow-0");
  auto& critter = *pawn.Owner().Find("Critter")->GetComponent<engine::figure::Figure>();
  const auto before = critter.Data();
  // The colour index 3 is valid, so it is the unknown character 8 that makes the host return null.
  // The pawn then keeps the figure it had.
  pawn.setTokenType(RecordingHost::kKnownCharacter + 1, 3);
  EXPECT_EQ(critter.Data(), before) << "a character without looks changes nothing";
  pawn.setTokenType(RecordingHost::kKnownCharacter, 1);
  // Colour index 1 is blue. The comparison is between pointers, so it holds only if Resources
  // returns the same object for the same name.
  EXPECT_EQ(critter.Data(), runtime.Local<engine::Resources>().Figure("figures/critters/owl?seat=blue"));
  ASSERT_TRUE(critter.State().Current(LudoPawnController::kFigureTrack));
  EXPECT_EQ(critter.State().Current(LudoPawnController::kFigureTrack)->Animation()->name,
            LudoPawnController::ANIMATION_IDLE);
}

}  // namespace
}  // namespace board_testing
