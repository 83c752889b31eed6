/*
 * Checks the match screen's prize card, its handling of the back key, and the ranking screen with
 * its opening animation. The fixture shows the match screen and runs one second, so tests start
 * with its opening behind them. Ranking tests build their own end screen under the same canvas.
 * After changes that animate or alter the layout, frames are run before the result is read.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/figure/figure.h"

#include "match/screens/end_game_ui.h"
#include "match/screens/match_screen_fixture.h"
#include "match/screens/rank_item_ui.h"

namespace match_testing {
namespace {

using Kestrune::Tumbleyard::UI::EndGameUI;

class InGameUITest : public MatchScreenTest {
 protected:
  InGameUITest() {
    screen->Show();
    Run(1.0);
  }
  // The path is relative to the screen's Panel and has to exist, since the result of Find is
  // dereferenced unchecked.
  engine::GameObject& Panel(const std::string& path) { return *screen->Owner().Find("Panel/" + path); }
};

TEST_F(InGameUITest, ASecondPlaceThatWinsNothingHidesItsRow) {
  screen->SetRank2WinAmount(400);
  Run(0.1);
  // Measured with both rows visible, as the reference for the card's height once the second row is
  // gone.
  const float withBoth = Panel("Win").Rect().LocalRect().size.y;
  screen->SetRank2WinAmount(0);
  Run(0.1);
  EXPECT_FALSE(Panel("Win/Second").ActiveSelf());
  EXPECT_LT(Panel("Win").Rect().LocalRect().size.y, withBoth) << "the card keeps room for the hidden row";
  screen->SetRank2WinAmount(400);
  EXPECT_TRUE(Panel("Win/Second").ActiveSelf());
}

TEST_F(InGameUITest, TheBackKeyClosesTheOpenPanelBeforeAskingToLeave) {
  int exits = 0;
  screen->SetOnClickExitToLobbyCallback([&exits] { ++exits; });
  // Opens the exit panel by playing its own tween forward; IsExitPanelOpen is asked after a
  // second, when the tween has had time to finish.
  Panel("Exit").GetComponent<engine::tween::TweenAnimation>()->DOPlayForward();
  Run(1.0);
  ASSERT_TRUE(screen->IsExitPanelOpen());
  screen->OnBackButtonPressed();
  Run(1.0);
  EXPECT_FALSE(screen->IsExitPanelOpen());
  EXPECT_EQ(exits, 0);
}

TEST_F(InGameUITest, OneBackKeyClosesOnlyTheFirstOpenRollChoice) {
  auto& first = *Seat(0).PawnList().at(0);
  auto& second = *Seat(1).PawnList().at(0);
  for (auto* seat : {&Seat(0), &Seat(1)}) seat->Show(false, false);
  Run(1.0);
  // Two choices are open at once, on different seats. One back key may close just the first, while
  // closeMoveSelectionUI has to close both, which is why the first is reopened in between.
  for (auto* pawn : {&first, &second}) {
    pawn->SetupAvailableMoves({6, 3});
    pawn->ShowMoveSelectionUI();
  }
  Run(0.5);
  screen->OnBackButtonPressed();
  Run(0.5);  // a roll choice closes with a short animation
  EXPECT_FALSE(first.IsMoveSelectionUIShown());
  EXPECT_TRUE(second.IsMoveSelectionUIShown());
  first.ShowMoveSelectionUI();
  Run(0.5);
  screen->closeMoveSelectionUI();
  Run(0.5);
  EXPECT_FALSE(first.IsMoveSelectionUIShown());
  EXPECT_FALSE(second.IsMoveSelectionUIShown());
}

TEST_F(InGameUITest, ARankRowShowsAPrizeOnlyWhenThereIsOne) {
  auto& end = *Build("screens/end-game", canvas).GetComponent<EndGameUI>();
  auto& row = *end.RankEntries().at(0);
  auto* amount = row.Owner().Find("Prize/Amount")->GetComponent<engine::ui::Label>();
  auto* coin = row.Owner().Find("Prize/Coin");
  row.setData("", "Poppy", "", 1500);
  EXPECT_EQ(amount->Text(), "+1,500");
  EXPECT_TRUE(coin->ActiveSelf());
  // The same row is filled again, so the prize text and the coin of the first call must be taken
  // away, not merely left unset.
  row.setData("", "Hazel", "", 0);
  EXPECT_EQ(amount->Text(), "");
  EXPECT_FALSE(coin->ActiveSelf());

  int lobby = 0;
  end.SetOnClickLobbyCallback([&lobby] { ++lobby; });
  end.OnBackButtonPressed();
  EXPECT_EQ(lobby, 1) << "the back key counts as the lobby button";
}

TEST_F(InGameUITest, TheEndScreenOpensWithItsCelebration) {
  auto& end = *Build("screens/end-game", canvas).GetComponent<EndGameUI>();
  auto* figure = end.Owner().Find("Panel/Celebration")->GetComponent<engine::figure::Figure>();
  ASSERT_NE(figure, nullptr);
  // Looks the crown up anew on each call, so the caller sees the pose of the latest frame.
  // Throwing makes a figure without that part fail the test.
  auto crown = [figure]() -> const engine::figure::PosedPart& {
    for (const auto& part : figure->PosedParts())
      if (part.name == "crown") return part;
    throw std::runtime_error("the celebration has no crown");
  };
  end.Show();
  // Three frames: enough for the animation to have started, too early for the crown.
  Run(0.05);
  auto playing = figure->State().Current(1);
  ASSERT_TRUE(playing && playing->Animation() != nullptr) << "the start animation is missing from the figure";
  EXPECT_FALSE(crown().visible) << "the crown drops in a moment after the screen opens";
  Run(2.5);
  EXPECT_TRUE(crown().visible);
  // Once the animation has played, the crown rests where the art draws it, on the banner.
  const glm::mat3 rest = crown().transform;
  // Compares with the identity matrix, ones on the diagonal and zeros elsewhere, within 0.001: no
  // shift, turn or scaling is left over.
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 3; ++row) EXPECT_NEAR(rest[column][row], column == row ? 1.0f : 0.0f, 1e-3f);
}

}  // namespace
}  // namespace match_testing
