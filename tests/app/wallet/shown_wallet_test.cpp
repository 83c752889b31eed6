/*
 * Checks the wallet that shows local figures for a while and then returns to the signed-in
 * account's balance. Each test sets local figures, moves the device's clock where timing matters,
 * and looks at the balance mode, the pending re-read and the recorded redraws.
 */
#include "app/wallet/shown_wallet.h"

#include <vector>

#include <gtest/gtest.h>

#include "app/support/signed_in_device.h"
#include "services/account/account_manager.h"
#include "support/stand_in/stand_in_world.h"

namespace {

using Kestrune::ToolBox::Accounts::AccountManager;
using Kestrune::ToolBox::Accounts::AccountType;
using Kestrune::ToolBox::Accounts::ReturnCode;

class ShownWalletTest : public testing::Test {
 protected:
  // Signs in before each test, as the balances are compared with the local player's. ASSERT macros
  // cannot be used in a constructor, hence EXPECT.
  ShownWalletTest() { EXPECT_EQ(app_testing::SignIn(device, AccountType::GUEST), ReturnCode::OK); }

  std::int64_t AccountCoins() {
    engine::Runtime::Scope scope(device.runtime());
    return AccountManager::LocalPlayer().Coins();
  }

  testing_support::StandInWorld world;
  testing_support::OnlineDevice device{world};
  // Declared before the wallet, whose redraw callback appends its smooth flag here.
  std::vector<bool> redraws;
  app::ShownWallet wallet{[this](bool smooth) { redraws.push_back(smooth); }};
};

TEST_F(ShownWalletTest, LocalFiguresNeverGoBelowZeroAndAreRedrawnAtOnce) {
  engine::Runtime::Scope scope(device.runtime());
  EXPECT_EQ(wallet.PlayerCoins(), AccountManager::LocalPlayer().Coins());
  // The coins are raised from -5 to 0 and the gems stay 3. With false as third argument no re-read
  // is scheduled, and the last one reaches the redraw callback as its flag.
  wallet.setLocalWallet(-5, 3, false, true);
  EXPECT_EQ(wallet.PlayerCoins(), 0);
  EXPECT_EQ(wallet.PlayerGems(), 3);
  EXPECT_EQ(redraws, std::vector<bool>{true});
  EXPECT_FALSE(wallet.RereadPending());
}

TEST_F(ShownWalletTest, OneRereadThirtySecondsAfterTheLastChangeGoesBackToTheAccount) {
  const std::int64_t coins = AccountCoins();
  ASSERT_GT(coins, 10);
  {
    engine::Runtime::Scope scope(device.runtime());
    wallet.setLocalWallet(coins - 10, 0, true, false);
  }
  device.Run(10);
  {
    engine::Runtime::Scope scope(device.runtime());
    wallet.setLocalWallet(coins - 20, 0, true, false);
  }
  // A timer still counting from the first change would have fired at 30 s, so local figures at 35
  // s show that the second change restarted the wait.
  device.Run(25);
  EXPECT_TRUE(wallet.UsesLocalBalance());  // 35 s after the first change, 25 after the second
  EXPECT_TRUE(wallet.RereadPending());
  ASSERT_TRUE(app_testing::StepUntil(device, [this] { return !wallet.UsesLocalBalance(); }));
  engine::Runtime::Scope scope(device.runtime());
  EXPECT_EQ(wallet.PlayerCoins(), AccountManager::LocalPlayer().Coins());
  EXPECT_FALSE(wallet.RereadPending());
  EXPECT_EQ(redraws.size(), 2U);  // the re-read itself redraws nothing
}

TEST_F(ShownWalletTest, StoppingCancelsTheRereadAndPicksTheMode) {
  engine::Runtime::Scope scope(device.runtime());
  wallet.setLocalWallet(1, 1, true, false);
  // Passing false leaves the local mode at once, without waiting for the re-read it cancels.
  wallet.StopLocalWalletUpdateTimer(false);
  EXPECT_FALSE(wallet.RereadPending());
  EXPECT_FALSE(wallet.UsesLocalBalance());
}

}  // namespace
