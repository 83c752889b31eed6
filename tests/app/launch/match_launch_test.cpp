#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "app/game/game.h"
#include "app/support/app_window.h"
#include "match/controller/game_controller.h"
#include "match/screens/end_game_ui.h"
#include "match/screens/in_game_ui.h"
#include "match/ui/ui_controller.h"

namespace {

using Kestrune::Tumbleyard::GameController;
using Kestrune::Tumbleyard::UI::UIController;

// Play on the options screen leads to a match on the match screen, and its end back to the lobby.
// No window: a whole match is minutes of game time, and nothing here is about pixels.
class MatchLaunch : public app_testing::AppWindow {
 protected:
  MatchLaunch() : AppWindow(false) {}

  static Kestrune::Tumbleyard::UI::InGameUI* MatchScreen() { return UIController::Instance().InGameUI(); }
  static Kestrune::Tumbleyard::UI::EndGameUI* EndScreen() { return UIController::Instance().EndGameUI(); }
};

TEST_F(MatchLaunch, AComputerMatchPlaysToItsEndAndTheLobbyComesBack) {
  SignInToLobby();
  const std::int64_t coins = app::Game::Instance().PlayerCoins();
  Click("main-menu.main-menu-computer");
  Click("game-options.game-options-play");
  ASSERT_TRUE(RunUntil([] { return MatchScreen() != nullptr && MatchScreen()->IsShown(); }));
  auto* controller = runtime->FindObjectOfType<GameController>(true);
  ASSERT_NE(controller, nullptr);
  EXPECT_FALSE(Lobby()->IsShown());

  // Nobody taps: the seat played here rolls and moves on its turn clock, as a player who dawdles.
  ASSERT_TRUE(RunUntil([] { return EndScreen() != nullptr && EndScreen()->IsShown(); }, std::chrono::minutes(4)));
  EXPECT_FALSE(controller->Ranks().RankData.empty());

  EndScreen()->OnClickLobby();
  ASSERT_TRUE(RunUntil([this] { return Lobby()->IsShown() && !MatchScreen()->IsShown(); }));
  Steps(120);
  // A match against the computer is played for nothing.
  EXPECT_EQ(app::Game::Instance().PlayerCoins(), coins);
}

}  // namespace
