/*
 * Checks a player's seat over time: its transition, turn countdown, alarm, dice, bubbles and
 * buttons. The fixture shows the screen and its seats and runs a second, so tests begin with seats
 * that are fully shown. Time moves only through frames of the manual clock, which makes delays
 * exact to about a frame. Sounds are read from the recording shell, and the faces of the dice are
 * compared with the screen's own sprites.
 */
#include <vector>

#include <gtest/gtest.h>

#include "match/screens/match_screen_fixture.h"

namespace match_testing {
namespace {

using Kestrune::Tumbleyard::UI::PlayerUI;

class PlayerUITest : public MatchScreenTest {
 protected:
  PlayerUITest() {
    screen->Show();
    for (auto* each : screen->Players()) each->Show(false, false);
    Run(1.0);
  }
  // The game times, from now, at which the low-time alarm sounds during the run.
  std::vector<double> AlarmTimes(double seconds) {
    std::vector<double> times;
    const double start = runtime().GetTime().time;
    // Steps frame by frame and compares the count around each one, so a time is accurate to one
    // frame and several alarms within a frame would give one entry.
    for (double t = 0; t < seconds; t += 1.0 / 60.0) {
      const int before = SoundCount("player-turn");
      Step();
      if (SoundCount("player-turn") > before) times.push_back(runtime().GetTime().time - start);
    }
    return times;
  }
  // Set before the constructor body but after the MatchScreenTest base, which has already built
  // the screen that Seat reads.
  PlayerUI& seat = Seat(0);
};

TEST_F(PlayerUITest, ASeatCountsAsShownOnlyOnceItsTransitionHasCompleted) {
  seat.Hide();
  Run(1.0);
  ASSERT_FALSE(seat.IsShown());
  seat.Show(false, false);
  // Read before a frame has run: asking for the seat is not enough to make it count as shown.
  EXPECT_FALSE(seat.IsShown());
  Run(1.0);
  EXPECT_TRUE(seat.IsShown());
}

TEST_F(PlayerUITest, TheLowTimeAlarmSoundsOnceASecondInTheLastQuarterOfTheRing) {
  seat.startTurnAnimation(15, true, true, true, true);
  const auto times = AlarmTimes(17);
  ASSERT_EQ(times.size(), 4u);
  // The last quarter of 15 s starts at 15 x 0.75 = 11.25 s. A fifth alarm would fall at 15.25 s,
  // after the countdown has ended, so four remain. The tolerance is one and a half frames.
  const double expected[] = {11.25, 12.25, 13.25, 14.25};
  for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], expected[i], 1.5 / 60.0) << i;
  EXPECT_FLOAT_EQ(seat.TurnProgress(), 0);
}

// Two separate reasons for silence: the second argument is false in the first countdown, and the
// second countdown is stopped at 12 s, after its alarm has begun.
TEST_F(PlayerUITest, NoAlarmWithoutVibrationOrAfterAStop) {
  seat.startTurnAnimation(15, false, false, true, true);
  EXPECT_TRUE(AlarmTimes(16).empty());
  seat.startTurnAnimation(15, true, true, true, true);
  Run(12.0);
  seat.stopTurnAnimation(true);
  EXPECT_TRUE(AlarmTimes(3).empty());
  EXPECT_FALSE(seat.IsTurnArrowActive());
}

TEST_F(PlayerUITest, TheRolledFaceStaysUntilTwoSecondsAfterTheLastStop) {
  const auto& faces = screen->DiceSprite();
  seat.SetDice(5);
  seat.stopTurnAnimation(true);  // the roll
  Run(1.0);
  seat.stopTurnAnimation(true);  // the move
  // Had the wait run from the first stop, the face would be gone by now. The second stop restarts
  // it, so the face lasts until 3.0 s and is checked again at 3.3 s.
  Run(1.6);                      // 2.6 s after the first stop
  auto* face = seat.Owner().Find("Panel/Player/Die/Face")->GetComponent<engine::ui::Image>();
  EXPECT_EQ(face->GetSprite(), faces[5]);
  Run(0.7);
  EXPECT_EQ(face->GetSprite(), faces[0]);

  seat.SetDice(4);
  seat.stopTurnAnimation(true);
  // Starting a countdown cancels the pending reset; otherwise the face would go back to faces[0]
  // during the three seconds that follow.
  seat.startTurnAnimation(15, true, false, true, true);  // a new countdown keeps the face
  Run(3.0);
  EXPECT_EQ(face->GetSprite(), faces[4]);
}

TEST_F(PlayerUITest, OnlyARealFaceEndsTheRoll) {
  seat.rollDice(false);
  ASSERT_TRUE(seat.IsDiceRolling());
  // Neither 0 nor 9 is a face of a die, so the roll has to go on after both.
  seat.SetDice(0);
  EXPECT_TRUE(seat.IsDiceRolling());
  seat.SetDice(9);
  EXPECT_TRUE(seat.IsDiceRolling());
  seat.SetDice(6);
  EXPECT_FALSE(seat.IsDiceRolling());
  EXPECT_EQ(shell.sounds.front().first, "dice-roll-v2");
}

TEST_F(PlayerUITest, TheSixthMiniDieTakesEveryRollBeyondFive) {
  // Seven rolls for six dice: the sixth die first takes the 6, then the 3 replaces it. The first
  // five keep what they were given.
  const int rolls[] = {1, 2, 3, 4, 5, 6, 3};
  for (int roll : rolls) seat.AddAvailableRollDice(roll);
  const auto& faces = screen->DiceSprite();
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(seat.DiceRoll(k)->GetComponent<engine::ui::Image>()->GetSprite(), faces[static_cast<std::size_t>(k)]);
  }
  EXPECT_EQ(seat.DiceRoll(6)->GetComponent<engine::ui::Image>()->GetSprite(), faces[3]);
  seat.ClearAvailableRollDice();
  for (int k = 1; k <= 6; ++k) EXPECT_FALSE(seat.DiceRoll(k)->ActiveSelf());
}

TEST_F(PlayerUITest, ATextBubbleGivesWayToAnEmoticonAndBothCloseFiveSecondsAfterIt) {
  auto* chat = seat.Owner().Find("Panel/ChatBubble");
  auto* emoji = seat.Owner().Find("Panel/EmojiBubble");
  seat.ShowChatText("Nice move!");
  Run(1.0);
  EXPECT_GT(chat->Rect().LocalScale().x, 0.9f);
  Run(2.0);
  // Comes 3 s after the text, whose bubble must shrink to nothing within the next second. The
  // close is then timed from here: still open after 4.5 s, gone after 6 s.
  seat.ShowEmoji("");
  Run(1.0);
  EXPECT_FLOAT_EQ(chat->Rect().LocalScale().x, 0);
  EXPECT_GT(emoji->Rect().LocalScale().x, 0.9f);
  Run(3.5);  // 4.5 s after the emoticon, 7.5 s after the text
  EXPECT_GT(emoji->Rect().LocalScale().x, 0.9f);
  Run(1.5);
  EXPECT_FLOAT_EQ(emoji->Rect().LocalScale().x, 0);
}

TEST_F(PlayerUITest, OnlyTheSeatWithTheTurnWearsTheCard) {
  auto* card = seat.Owner().Find("Panel/TurnCard");
  seat.startTurnAnimation(15, true, false, true, true);
  EXPECT_TRUE(card->ActiveSelf());
  seat.rollDice(false);  // stops the ring, but the turn goes on
  EXPECT_TRUE(card->ActiveSelf());
  seat.SetDice(3);
  seat.stopTurnAnimation(true);
  EXPECT_FALSE(card->ActiveSelf());
  EXPECT_FALSE(Seat(1).Owner().Find("Panel/TurnCard")->ActiveSelf());
}

TEST_F(PlayerUITest, ButtonsReportOnlyOnceACallbackIsSet) {
  seat.OnClickRollDice();
  int rolls = 0;
  PlayerUI* invited = nullptr;
  seat.SetOnClickRollDiceCallback([&rolls] { ++rolls; });
  seat.SetOnClickInviteCallback([&invited](PlayerUI* target) { invited = target; });
  seat.OnClickRollDice();
  // Seat 2 has no callback of its own, so its click must not reach the one set on seat 0.
  Seat(2).OnClickInvite(&Seat(2));
  EXPECT_EQ(rolls, 1);
  EXPECT_EQ(invited, nullptr) << "each seat reports to its own callback";
  seat.OnClickInvite(&seat);
  EXPECT_EQ(invited, &seat);
}

}  // namespace
}  // namespace match_testing
