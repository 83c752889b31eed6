#include "app/launch/lobby_return.h"

#include <gtest/gtest.h>

#include "app/support/signed_in_device.h"
#include "engine/assets/resources.h"
#include "services/account/account_manager.h"
#include "support/stand_in/stand_in_world.h"

namespace {

using Kestrune::ToolBox::Accounts::AccountManager;
using Kestrune::ToolBox::Accounts::AccountType;
using Kestrune::ToolBox::Accounts::ReturnCode;

class RecordingShell : public app::LobbyReturnShell {
 public:
  void ShowConnectingOverlay() override { ++overlays; }
  void BringBackLobby() override { ++lobbies; }
  void RedrawInventory(bool) override { ++redraws; }
  std::int64_t LocalPlayerReward() override { return reward; }
  bool HasRated() override { return rated; }
  void ShowRatingDialog() override { ++ratings; }
  void RefreshProfileViews() override { ++profiles; }
  void _onBackToLobby() override { ++settled; }

  std::int64_t reward = 0;
  bool rated = false;
  int overlays = 0, lobbies = 0, redraws = 0, ratings = 0, profiles = 0, settled = 0;
};

class LobbyReturnTest : public testing::Test {
 protected:
  LobbyReturnTest() {
    // EXPECT rather than ASSERT, which cannot be used in a constructor.
    EXPECT_EQ(app_testing::SignIn(device, AccountType::GUEST), ReturnCode::OK);
    engine::Runtime::Scope scope(device.runtime());
    accountCoins = AccountManager::LocalPlayer().Coins();
  }

  void Return() {
    // Compared with the count before the exit, so a second return in one test waits for its own
    // end.
    const int before = shell.settled;
    {
      engine::Runtime::Scope scope(device.runtime());
      lobbyReturn.ExitToLobby();
    }
    app_testing::StepUntil(device, [this, before] { return shell.settled > before; });
  }

  testing_support::StandInWorld world;
  testing_support::OnlineDevice device{world};
  RecordingShell shell;
  app::ShownWallet wallet{[](bool) {}};
  app::LobbyReturn lobbyReturn{shell, wallet};
  std::int64_t accountCoins = 0;
};

TEST_F(LobbyReturnTest, TheAccountsBalanceAlreadyHoldsTheReward) {
  {
    engine::Runtime::Scope scope(device.runtime());
    wallet.setLocalWallet(accountCoins - 100, 0, false, false);  // the bet, taken when the table was ready
  }
  // With 100 taken and 150 won, adding the reward to the local figure would show 50 more than
  // before the match; the wallet must match the account instead.
  shell.reward = 150;
  Return();
  EXPECT_EQ(shell.lobbies, 1);
  EXPECT_EQ(shell.profiles, 1);
  EXPECT_EQ(shell.redraws, 1);
  engine::Runtime::Scope scope(device.runtime());
  EXPECT_EQ(wallet.PlayerCoins(), AccountManager::LocalPlayer().Coins());
  EXPECT_TRUE(wallet.RereadPending());
}

TEST_F(LobbyReturnTest, ALocalFigureStillInUseGetsTheRewardAdded) {
  {
    engine::Runtime::Scope scope(device.runtime());
    wallet.setLocalWallet(accountCoins - 100, 0, true, false);  // a re-read is pending, so none is made now
  }
  shell.reward = 150;
  Return();
  EXPECT_EQ(shell.redraws, 0);
  // The local figure is kept and the reward goes on top: -100 + 150 leaves 50 above the account's
  // coins.
  EXPECT_EQ(wallet.PlayerCoins(), accountCoins + 50);
}

TEST_F(LobbyReturnTest, OneReturnPerMatchAndOneRatingPromptPerRequest) {
  lobbyReturn.ShowRatingOnExitToLobby();
  {
    engine::Runtime::Scope scope(device.runtime());
    lobbyReturn.ExitToLobby();
    // This exit comes before the first has settled and must not bring the lobby back twice.
    lobbyReturn.ExitToLobby();
  }
  app_testing::StepUntil(device, [this] { return shell.settled > 0; });
  // Gives a second return or prompt time to show up before the counts are read.
  device.Run(2);
  EXPECT_EQ(shell.lobbies, 1);
  EXPECT_EQ(shell.ratings, 1);
  Return();
  EXPECT_EQ(shell.lobbies, 2);
  // rated is still false here, so the prompt stays away because its one request was used up.
  EXPECT_EQ(shell.ratings, 1);
}

}  // namespace

// A match ends on a screen of the lobby's scene, so no new scene lets go of what only the match held.
TEST_F(LobbyReturnTest, BeingBackLetsGoOfWhatOnlyTheMatchHeld) {
  std::weak_ptr<const engine::Sprite> shownInTheMatch;
  {
    engine::Runtime::Scope scope(device.runtime());
    shownInTheMatch = device.runtime().Local<engine::Resources>().Sprite("art/ui/bubble");
  }
  // The test's own reference is weak, so something else must still hold the sprite here; otherwise
  // the last check would prove nothing.
  ASSERT_FALSE(shownInTheMatch.expired());
  Return();
  device.Step();  // what was asked for in a frame is let go at the start of the next
  EXPECT_TRUE(shownInTheMatch.expired());
}
