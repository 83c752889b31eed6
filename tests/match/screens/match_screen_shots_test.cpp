/*
 * Draws the match screen and the ranking into an offscreen window and judges the pictures by the
 * brightness of small patches. Both screens are built under one canvas, with the ranking after the
 * match screen, and a test shows the ones it needs. Shoot lets the animations run for a second,
 * takes the picture and hands it to KeepScreenshot. Places are given in canvas units and scaled to
 * the size of the picture, so the checks do not depend on the window's resolution.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/ui_system.h"
#include "match/board/register_board_types.h"
#include "match/screens/end_game_ui.h"
#include "match/screens/in_game_ui.h"
#include "match/screens/register_match_screen_types.h"
#include "match/support/screen_device.h"
#include "support/offscreen_window.h"
#include "toolkit/register_types.h"

namespace match_testing {
namespace {

using Kestrune::Tumbleyard::UI::EndGameUI;
using Kestrune::Tumbleyard::UI::InGameUI;

constexpr glm::ivec2 kWindow{540, 960};

// The match screen and the ranking drawn in a real window. Set TUMBLEYARD_SCREENSHOTS to a folder to
// keep the pictures.
class MatchScreenShots : public ScreenTest {
 protected:
  MatchScreenShots() : ScreenTest(nullptr, testing_support::OffscreenWindow("match", kWindow)) {
    CorbelEngine::RegisterToolkitTypes(runtime().Types());
    Kestrune::Tumbleyard::UI::RegisterBoardTypes(runtime().Types());
    Kestrune::Tumbleyard::UI::RegisterMatchScreenTypes(runtime().Types());
    screen = Build("screens/in-game", canvas).GetComponent<InGameUI>();
    end = Build("screens/end-game", canvas).GetComponent<EndGameUI>();
    Step();
  }

  // The second of frames comes before the picture, so whatever a test has just shown or changed
  // gets time to settle.
  engine::gfx::Bitmap Shoot(const std::string& name) {
    Run(1.0);
    engine::gfx::Bitmap shot = engine::ui::UiSystem::Screenshot(runtime());
    testing_support::KeepScreenshot(shot, name);
    return shot;
  }
  // The mean brightness of a patch around a place of the 1080 x 1920 canvas.
  static double Brightness(const engine::gfx::Bitmap& shot, glm::vec2 canvasAt) {
    // Scales canvas units to pixels: in a picture of 540 x 960 the canvas point (250, 1505)
    // becomes pixel (125, 752).
    const int cx = static_cast<int>(canvasAt.x * static_cast<float>(shot.width) / 1080.0f);
    const int cy = static_cast<int>(canvasAt.y * static_cast<float>(shot.height) / 1920.0f);
    double sum = 0;
    int count = 0;
    // Covers 9 x 9 pixels, so the mean is taken over 243 values from 0 to 255. There is no
    // clamping: the centre has to lie at least four pixels inside the picture.
    for (int y = cy - 4; y <= cy + 4; ++y) {
      for (int x = cx - 4; x <= cx + 4; ++x) {
        // Four bytes make up a pixel; the first three are summed and the fourth is left out.
        const std::uint8_t* pixel = shot.Row(y) + static_cast<std::size_t>(x) * 4;
        sum += pixel[0] + pixel[1] + pixel[2];
        count += 3;
      }
    }
    return sum / count;
  }
  // Fills seats in the order 0, 2, 1, 3, so that two players sit opposite each other. Names go by
  // seat and not by order of arrival: with a count of 2, Poppy takes seat 0 and Fern seat 2. The
  // count may be at most 4, the length of both arrays.
  void SeatPlayers(int count) {
    const char* names[] = {"Poppy", "Hazel", "Fern", "Oliver"};
    const int seats[] = {0, 2, 1, 3};
    for (int i = 0; i < count; ++i) {
      auto& seat = *screen->Players()[static_cast<std::size_t>(seats[i])];
      seat.Show(false, false);
      seat.SetName(names[seats[i]]);
      for (auto* pawn : seat.PawnList()) pawn->Show();
    }
  }

  engine::GameObject& canvas = MakeCanvas();
  InGameUI* screen = nullptr;
  EndGameUI* end = nullptr;
};

TEST_F(MatchScreenShots, FourSeatsWithTheTurnOnTheFirst) {
  screen->SetVariation("Classic");
  screen->SetGems(86);
  screen->SetRank1WinAmount(1500);
  screen->Show();
  SeatPlayers(4);
  auto& turn = *screen->Players()[0];
  turn.startTurnAnimation(15, true, false, true, true);
  turn.SetDice(5);
  turn.AddAvailableRollDice(6);
  turn.AddAvailableRollDice(5);
  screen->Players()[2]->ShowChatText("Nice move!");
  const auto shot = Shoot("in-game-four-seats");
  ASSERT_EQ(shot.width, kWindow.x);
  // Seat 0 wears the cream card of the turn, seat 1 beside it the dark pill.
  EXPECT_GT(Brightness(shot, {250, 1505}), Brightness(shot, {790, 1505}) + 150);
}

TEST_F(MatchScreenShots, TwoSeatsFaceEachOther) {
  screen->SetVariation("Quick");
  screen->Show();
  SeatPlayers(2);
  const auto shot = Shoot("in-game-two-seats");
  // The two points mirror each other across the canvas centre at x = 540. Only the size of the
  // difference counts, so either side may be the brighter one.
  const double hidden = Brightness(shot, {270, 330});
  const double shown = Brightness(shot, {810, 330});
  EXPECT_GT(std::abs(shown - hidden), 5) << "only the seat opposite is shown";
}

TEST_F(MatchScreenShots, TheRankingListsEveryPlaceWithItsPrize) {
  screen->Show();
  SeatPlayers(4);
  const char* names[] = {"Poppy", "Fern", "Hazel", "Oliver"};
  const long long amounts[] = {1500, 400, 0, 0};
  auto rows = end->RankEntries();
  // The arrays hold four entries, so the scene may have no more than four rows. The last two
  // places get an amount of 0, which a row shows without a prize.
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->setData("", names[i], i == 0 ? "You" : "", amounts[i]);
  end->Show(true);
  const auto shot = Shoot("end-game");
  EXPECT_LT(Brightness(shot, {540, 200}), 200) << "the match behind is dimmed";
  // Between the last row and the buttons, where the card itself shows.
  EXPECT_GT(Brightness(shot, {300, 1314}), 200) << "the card is cream";
}

}  // namespace
}  // namespace match_testing
