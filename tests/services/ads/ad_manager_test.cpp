/*
 * Follows rewarded videos from loading to the coins they credit, using two ad networks behind one
 * manager. The fixture signs in a guest and records reward callbacks in a list; a test then sets a
 * user id, waits for a video, shows it and asks the server for the new balance. The manager tries
 * its networks in order, so the second one matters when the first has nothing to show.
 */
#include "services/ads/ad_manager.h"

#include <gtest/gtest.h>

#include "services/account/account_manager.h"
#include "services/ads/ad_colony_provider.h"
#include "services/ads/cb_provider.h"
#include "services/support/signed_in.h"

namespace {

using Kestrune::ToolBox::Accounts::AccountManager;
using Kestrune::ToolBox::Accounts::AccountType;
using Kestrune::ToolBox::Accounts::ReturnCode;
using Kestrune::ToolBox::Ads::AdManager;
using Kestrune::ToolBox::Ads::AdProviderType;
using Kestrune::ToolBox::Ads::AdType;
using Kestrune::ToolBox::Ads::Providers::AdColonyProvider;
using Kestrune::ToolBox::Ads::Providers::CBProvider;
using services_testing::ServiceDevice;

class AdManagerTest : public ::testing::Test {
 protected:
  // Signs in first because the user id given to the networks is built from the local player's id.
  AdManagerTest() {
    EXPECT_EQ(services_testing::SignIn(device, AccountType::GUEST), ReturnCode::OK);
    device.Do([this] {
      rewards = AdManager::addRewardedVideoListener(
          [this](AdProviderType type, std::int32_t amount) { watched.emplace_back(type, amount); });
    });
  }

  // Relies on the order of the provider list: position 0 must hold this class, and position 1 the
  // one that Second returns.
  AdColonyProvider& First() {
    return *dynamic_cast<AdColonyProvider*>(
        device.Do([] { return AdManager::Instance().Providers()[0].second.get(); }));
  }
  CBProvider& Second() {
    return *dynamic_cast<CBProvider*>(device.Do([] { return AdManager::Instance().Providers()[1].second.get(); }));
  }
  void SetUser() {
    device.Do([] { AdManager::setUserId("tumbleyard:" + AccountManager::LocalPlayer().Id()); });
  }
  // Refreshes the inventory before reading the coins, so the result is the server's balance and
  // not a figure kept from before the video.
  std::int64_t ServerCoins() {
    std::optional<ReturnCode> code;
    device.Do([&] { AccountManager::refreshInventory([&](ReturnCode c) { code = c; }); });
    device.RunUntil([&] { return code.has_value(); });
    return device.Do([] { return AccountManager::LocalPlayer().Coins(); });
  }

  testing_support::StandInWorld world;
  // Built from world, so it has to be declared after it; members are constructed in order of
  // declaration.
  ServiceDevice device{world};
  engine::Subscription rewards;
  std::vector<std::pair<AdProviderType, std::int32_t>> watched;
};

TEST_F(AdManagerTest, WatchedVideoOfTheFirstNetworkRaisesTheBalanceTheServerReports) {
  const std::int64_t before = ServerCoins();
  SetUser();
  // Waits for both networks, so that the first one is chosen by its place and not because it
  // loaded sooner.
  ASSERT_TRUE(
      device.RunUntil([&] { return First().isAvailable(AdType::REWARDED) && Second().isAvailable(AdType::REWARDED); }));
  EXPECT_EQ(First().RewardAmount(), 250);
  EXPECT_TRUE(device.Do([] { return AdManager::showAd(AdType::REWARDED); }));
  // A video can be shown once; showing it uses it up at once, before the reward arrives.
  EXPECT_FALSE(First().isAvailable(AdType::REWARDED));
  ASSERT_TRUE(device.RunUntil([&] { return !watched.empty(); }));
  EXPECT_EQ(watched, (std::vector<std::pair<AdProviderType, std::int32_t>>{{AdProviderType::ADCOLONY, 250}}));
  // The callback's amount and the server's credit are checked separately: 250 reported, and 250
  // added to the balance.
  EXPECT_EQ(ServerCoins(), before + 250);
  // The next video is asked for 5 s after the close.
  EXPECT_TRUE(device.RunUntil([&] { return First().isAvailable(AdType::REWARDED); }, 7));
}

TEST_F(AdManagerTest, SecondNetworkServesWhenTheFirstHasNothing) {
  const std::int64_t before = ServerCoins();
  // The first call creates the manager, and loading starts without a user id.
  device.Do([] { AdManager::Instance(); });
  ASSERT_TRUE(device.RunUntil([&] { return Second().IsReady(); }));
  EXPECT_FALSE(device.Do([] { return AdManager::isAvailable(AdType::REWARDED); }));  // nobody to credit yet
  // The id goes to the second network alone, which leaves the first unable to serve.
  device.Do([&] { Second().setUserId("tumbleyard:" + AccountManager::LocalPlayer().Id()); });
  ASSERT_TRUE(device.RunUntil([] { return AdManager::isAvailable(AdType::REWARDED); }));
  EXPECT_FALSE(First().IsReady());
  // An available rewarded video does not stand in for an interstitial.
  EXPECT_FALSE(device.Do([] { return AdManager::showAd(AdType::INTERSTITIAL); }));
  EXPECT_TRUE(device.Do([] { return AdManager::showAd(AdType::REWARDED); }));
  ASSERT_TRUE(device.RunUntil([&] { return !watched.empty(); }));
  EXPECT_EQ(watched.front(), std::make_pair(AdProviderType::CHARTBOOST, 200));
  EXPECT_EQ(ServerCoins(), before + 200);
}

TEST_F(AdManagerTest, ExpiredVideoIsNotShownAndAnotherIsAskedFor) {
  SetUser();
  ASSERT_TRUE(device.RunUntil([&] { return First().isAvailable(AdType::REWARDED); }));
  device.device.clock().Advance(3601);  // past the video's life, before any frame could notice
  // The answer is still true although the video has run out, so the log line and the empty reward
  // list are what show that nothing was played.
  EXPECT_TRUE(device.Do([] { return AdManager::showAd(AdType::REWARDED); }));
  EXPECT_EQ(device.CountLines("ADCOLONY: showAd: Ad expired"), 1);
  EXPECT_FALSE(First().isAvailable(AdType::REWARDED));
  device.Run(3);
  EXPECT_TRUE(watched.empty());
  // The expired video is replaced without another call from the test.
  EXPECT_TRUE(device.RunUntil([&] { return First().isAvailable(AdType::REWARDED); }, 5));
}

TEST_F(AdManagerTest, FailedLoadsWaitLongerEachTimeUpToTheCap) {
  SetUser();
  ASSERT_TRUE(device.RunUntil([&] { return First().IsReady(); }));
  // The network always has a video, so the failures are injected where the client reports them.
  auto& failed = First().Client().On().loadFailed;
  std::vector<std::int32_t> waits;
  device.Do([&] {
    for (int i = 0; i < 4; ++i) {
      failed("rewarded-coins");
      waits.push_back(First().NextWait());
    }
    // Each failure adds 5, so the first four give 5, 10, 15 and 20. With these forty it would be
    // 44 × 5 = 220, which the cap holds at 180.
    for (int i = 0; i < 40; ++i) failed("rewarded-coins");
    waits.push_back(First().NextWait());
  });
  EXPECT_EQ(waits, (std::vector<std::int32_t>{5, 10, 15, 20, 180}));
}

TEST_F(AdManagerTest, EmptyUserIdIsRefusedByEveryProvider) {
  device.Do([] { AdManager::setUserId(""); });
  // One line from each of the two networks.
  EXPECT_EQ(device.CountLines("showAd: User Id cannot be null or empty!"), 2);
  device.Run(10);
  EXPECT_FALSE(First().IsReady());
}

}  // namespace
