#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "engine/window/png_writer.h"
#include "engine/window/sdl_display.h"
#include "match/controller/match_table.h"
#include "match/screens/in_game_ui.h"
#include "match/screens/player_ui.h"
#include "toolkit/localization/vox_localization.h"

namespace match_testing {
namespace {

constexpr double kFrame = 1.0 / 60.0;

std::shared_ptr<engine::Display> OffscreenWindow() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string error;
  auto display = engine::window::SdlDisplay::Open({"match", nullptr, glm::ivec2{540, 960}}, error);
  EXPECT_TRUE(display) << error;
  return std::shared_ptr<engine::Display>(std::move(display));
}

// Pictures of a four-seat match against the computer, played by its controller on the match scene.
// Set TUMBLEYARD_SCREENSHOTS to a folder to keep them.
class MatchInPlayShots : public ::testing::Test {
 protected:
  void SetUp() override {
    table = std::make_unique<MatchTable>(world, 11, lg::MatchMode::Computer, MatchTable::Board::MatchScene,
                                         OffscreenWindow());
    for (int frame = 0; frame < 600 && !table->SignedIn(); ++frame) table->Step(kFrame);
    ASSERT_TRUE(table->SignedIn());
    engine::Runtime::Scope scope(table->device->runtime());
    table->controller->ShowInGame(false);
    table->Connect(lg::GameType::Classic, 4);
  }

  bool Walking() {
    const mt::TokenEventQueue& events = table->controller->Events();
    return events.IsBusy() && events.currentEvent().Type == mt::TokenEventType::MOVE;
  }

  void Shoot(const std::string& name) {
    engine::gfx::Bitmap shot = engine::ui::UiSystem::Screenshot(table->device->runtime());
    EXPECT_GT(shot.width, 0);
    if (const char* folder = std::getenv("TUMBLEYARD_SCREENSHOTS")) {
      std::filesystem::create_directories(folder);
      EXPECT_TRUE(engine::window::WritePng(shot, std::filesystem::path(folder) / (name + ".png")));
    }
  }

  testing_support::StandInWorld world{testing_support::StandInWorldOptions{7}};
  std::unique_ptr<MatchTable> table;
};

TEST_F(MatchInPlayShots, FourSeatsInPlayAndAPawnInMidHop) {
  // A while into the match every seat has pawns out; then the next walk is caught between squares.
  for (double t = 0; t < 60; t += kFrame) table->Step(kFrame);
  int seated = 0;
  for (int seat = 0; seat < 4; ++seat) seated += table->controller->Seat(seat).IsShown() ? 1 : 0;
  EXPECT_EQ(seated, 4);
  Shoot("match-four-seats");
  double waited = 0;
  while (!Walking() && waited < 30) {
    table->Step(kFrame);
    waited += kFrame;
  }
  ASSERT_TRUE(Walking()) << "no pawn walked";
  for (int frame = 0; frame < 8; ++frame) table->Step(kFrame);
  Shoot("match-pawn-mid-hop");
}

// The prizes panel names what the first two places win as soon as the table is joined: with four
// seats at a stake of 100, three stakes for the winner and the second place's own back.
TEST_F(MatchInPlayShots, ThePrizesPanelShowsWhatTheFirstTwoPlacesWin) {
  engine::Runtime::Scope scope(table->device->runtime());
  engine::GameObject& screen = table->controller->Screen().Screen()->Owner();
  for (const auto& [row, amount] : {std::pair{"First", std::int64_t{300}}, std::pair{"Second", std::int64_t{100}}}) {
    engine::GameObject* place = screen.Find(std::string("Panel/Win/") + row);
    ASSERT_NE(place, nullptr) << row;
    EXPECT_TRUE(place->ActiveSelf()) << row;
    const auto* label = place->Find("Amount")->GetComponent<engine::ui::Label>();
    EXPECT_EQ(label->Text(), CorbelEngine::Localization::VoxLocalization::GetFormatedValueOf("win_amount", amount))
        << row;
  }
}

// The purchases of the device's own seat: the power-up button from the start of play, and the undo
// button with its price once a roll has been made and a pawn can move.
TEST_F(MatchInPlayShots, TheOwnSeatOffersAPowerUpAndTheUndoOfItsRoll) {
  table->tapping = false;
  table->host.gems = 60;
  mt::UI::PlayerUI* seat = nullptr;
  {
    engine::Runtime::Scope scope(table->device->runtime());
    seat = table->controller->Screen().Screen()->Players().at(0);
  }
  bool undoShown = false;
  double nextTap = 0;
  for (double t = 0; t < 600 && !undoShown; t += kFrame) {
    table->Step(kFrame);
    engine::Runtime::Scope scope(table->device->runtime());
    undoShown = seat->ReplayButtonVisible();
    if (!undoShown && t >= nextTap) {
      nextTap = t + 0.4;
      if (table->controller->Seat(0).BotOn()) table->controller->Seat(0).SetBotOn(false);
      table->Tap();
    }
  }
  ASSERT_TRUE(undoShown) << "no roll of the own seat could be undone";
  EXPECT_TRUE(seat->PowerUpButtonVisible());
  for (int frame = 0; frame < 12; ++frame) table->Step(kFrame);
  Shoot("match-undo-button");
}

}  // namespace
}  // namespace match_testing
