#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "services/account/account_manager.h"
#include "services/notifications/auto_push_notifier.h"
#include "services/social/facebook_manager.h"
#include "services/support/service_device.h"
#include "services/support/test_application.h"
#include "toolbox/config/game_config.h"
#include "toolbox/logging/log.h"
#include "toolbox/storage/storage_manager.h"

namespace {

using Kestrune::ToolBox::Accounts::AccountManager;
using Kestrune::ToolBox::Accounts::AccountType;
using Kestrune::ToolBox::Accounts::FacebookManager;
using Kestrune::ToolBox::Accounts::ReturnCode;
using Kestrune::Tumbleyard::GameConfig;
using Kestrune::Tumbleyard::NotificationList;
using Kestrune::Tumbleyard::PushNotificationManager;
using Kestrune::Tumbleyard::PushNotificationType;
using Kestrune::Tumbleyard::TableInviteNotificationEntry;
using services_testing::ScriptedDialogs;
using services_testing::ServiceDevice;
using services_testing::TestApplication;

// Phones that sign in socially and publish their push ids, as the game does after every sign-in.
class TableInviteTest : public testing::Test {
 protected:
  // Each stage waits for the one before: the dialogs must be set before the login uses them, the
  // push id must be known before the profile can carry it, and the profile must be answered before
  // a friend can rely on it. The returned application belongs to the device's present run and must
  // be fetched again after a restart.
  static TestApplication* StartGame(ServiceDevice& device, const std::string& name) {
    auto dialogs = std::make_shared<ScriptedDialogs>();
    dialogs->name = name;
    TestApplication* application = device.Do([&] {
      FacebookManager::Instance().Client().SetDialogs(dialogs);
      return &TestApplication::Create();
    });
    // Empty means no answer yet, which keeps waiting apart from an answer that reports an error.
    // The callback writes through a reference, so the wait has to end before this function
    // returns.
    std::optional<ReturnCode> signedIn;
    device.Do([&] { AccountManager::login(AccountType::FACEBOOK, [&](ReturnCode code) { signedIn = code; }); });
    EXPECT_TRUE(device.RunUntil([&] { return signedIn.has_value(); }));
    EXPECT_EQ(signedIn, ReturnCode::OK);
    EXPECT_TRUE(device.RunUntil([] { return PushNotificationManager::IsReadyToSendInvite(); }));
    std::optional<ReturnCode> published;
    device.Do([&] {
      // The push id and an empty table_info travel as one JSON text under the key "profile", hence
      // the dump below.
      const nlohmann::json profile = {
          {"notif_id", Kestrune::ToolBox::Services::OneSignalManager::Instance().m_playerUID()},
          {"table_info", nullptr}};
      AccountManager::updateData({{"profile", profile.dump()}}, false, [&](ReturnCode code) { published = code; });
    });
    EXPECT_TRUE(device.RunUntil([&] { return published.has_value(); }));
    return application;
  }
  // Refreshes the friend list and then reads it. The callback reports progress as current out of
  // total, so the list counts as complete only when both are equal; that also ends the wait for a
  // player without friends, at 0 of 0.
  static std::vector<std::string> FriendIds(ServiceDevice& device) {
    bool done = false;
    device.Do([&] {
      AccountManager::refreshFriendList(
          [&](ReturnCode, std::int32_t current, std::int32_t total, const std::string&) { done = current == total; });
    });
    EXPECT_TRUE(device.RunUntil([&] { return done; }));
    return device.Do([] {
      std::vector<std::string> ids;
      for (const auto& friendRecord : AccountManager::LocalPlayer().Friends()) ids.push_back(friendRecord->Id());
      return ids;
    });
  }
  // Pairs friends' ids with their data from the list as last loaded; it asks no server, so
  // FriendIds has to run first.
  static PushNotificationManager::PlayerDataList FriendsData(ServiceDevice& device) {
    return device.Do([] {
      PushNotificationManager::PlayerDataList friends;
      for (const auto& record : AccountManager::LocalPlayer().Friends())
        friends.emplace_back(record->Id(), record->Data());
      return friends;
    });
  }
  // The game closed and opened again, logging as before.
  static void Restart(ServiceDevice& device) {
    using Kestrune::ToolBox::Common::Utilities::Logger::Log;
    device.device.Restart();
    // Logging is set up again for the new run, at the most detailed level, because the tests count
    // log lines.
    device.Do([] {
      Log::initialize();
      Log::setLogLevel(Kestrune::ToolBox::Common::Utilities::Logger::LogLevel::VERBOSE);
    });
  }
  static std::string PlayerId(ServiceDevice& device) {
    return device.Do([] { return AccountManager::LocalPlayer().Id(); });
  }

  // The world is declared before the phones, so it exists when they are built and is destroyed
  // after them.
  testing_support::StandInWorld world;
  ServiceDevice alice{world, 1};
  ServiceDevice bob{world, 2};
};

TEST_F(TableInviteTest, AFriendsInvitationReachesThemAndSurvivesARestart) {
  TestApplication* aliceGame = StartGame(alice, "Alice");
  TestApplication* bobGame = StartGame(bob, "Bob");
  // Both games have started by now, so each player must find exactly the other one as a friend.
  EXPECT_EQ(FriendIds(alice), (std::vector<std::string>{PlayerId(bob)}));
  EXPECT_EQ(FriendIds(bob), (std::vector<std::string>{PlayerId(alice)}));

  bobGame->consume = false;  // Bob closes the game before he answers
  alice.Do([&] {
    // The table "room-7" and the bet 500 are the values Bob must still find after his restart.
    aliceGame->manager().SendJoinTableInvite("Join me", "Alice invites you", false, "room-7", 500, FriendsData(alice));
  });
  // Both phones have to run: Alice's to send the push and Bob's to receive it.
  testing_support::RunTogether({&alice.device, &bob.device}, 3.0);
  ASSERT_EQ(bobGame->shown.size(), 1U);
  EXPECT_EQ(alice.CountLines("PushNotificationManager::onOneSignalPushSent: True"), 1);
  for (ServiceDevice* device : {&alice, &bob}) {
    const std::string token =
        device->Do([] { return Kestrune::ToolBox::Services::OneSignalManager::Instance().m_pushToken(); });
    // Checked first, because a search for an empty token would prove nothing about the log.
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(device->CountLines(token), 0) << "a log line holds the push token";
  }

  Restart(bob);
  // The old pointer belonged to the run that has ended, so it is replaced before it is used again.
  bobGame = StartGame(bob, "Bob");
  bob.Do([&] {
    NotificationList waiting = bobGame->manager().getNotificationsForUser();
    // Alice sends nothing after the restart, so the one waiting entry is the invitation from
    // before it.
    ASSERT_EQ(waiting.size(), 1U);
    const auto* invite = dynamic_cast<TableInviteNotificationEntry*>(waiting[0].get());
    ASSERT_NE(invite, nullptr);
    EXPECT_EQ(invite->NotificationType(), PushNotificationType::INVITE_TABLE);
    EXPECT_EQ(invite->TableID(), "room-7");
    EXPECT_EQ(invite->BetAmount(), 500);
    // PlayerId steps over to Alice's phone from inside Bob's Do; the LocalPlayer call further down
    // speaks of Bob again.
    EXPECT_EQ(invite->SenderID(), PlayerId(alice));
    EXPECT_EQ(invite->SenderName(), "Alice");
    EXPECT_EQ(invite->ReceiverID(), AccountManager::LocalPlayer().Id());
  });
}

TEST_F(TableInviteTest, TheAutomaticInvitationWaitsOutItsCoolDownAcrossRuns) {
  StartGame(alice, "Alice");
  TestApplication* bobGame = StartGame(bob, "Bob");
  // Called for its effect, not its result: it loads Bob into Alice's friend list, and the
  // automatic invitation needs somebody to go to.
  FriendIds(alice);
  std::optional<bool> configured;
  alice.Do([&] { GameConfig::load([&](bool ok) { configured = ok; }, nullptr); });
  ASSERT_TRUE(alice.RunUntil([&] { return configured.has_value(); }));
  ASSERT_TRUE(*configured);
  // The times further down are worked out from these 600 seconds, so another configured value must
  // stop the test here.
  ASSERT_EQ(alice.Do([] { return GameConfig::Config()->Generals.AutoNotifCooldownSeconds; }), 600);

  const auto joinTable = [&] { alice.Do([] { AutoPushNotifier::OnPlayerJoinedTable("room-9", 100); }); };
  joinTable();
  testing_support::RunTogether({&alice.device, &bob.device}, 3.0);
  ASSERT_EQ(bobGame->shown.size(), 1U);
  EXPECT_NE(bobGame->shown[0].find("AUTO_INVITE_TABLE"), std::string::npos);
  const std::string stored = alice.Do([] {
    std::string text;
    Kestrune::ToolBox::Common::Utilities::Storage::StorageManager::Local().get("acdata", "ltjnt", text);
    return text;
  });
  // The stored text has to be readable as a time, because the next run works out the elapsed
  // seconds from it.
  EXPECT_TRUE(AutoPushNotifier::ParseSendTime(stored)) << stored;

  // After a restart the time of the last one is still known; it was kept in whole seconds.
  Restart(alice);
  StartGame(alice, "Alice");
  FriendIds(alice);
  // Without the reset the answer of the first run would still be there and the wait below would
  // end at once.
  configured.reset();
  alice.Do([&] { GameConfig::load([&](bool ok) { configured = ok; }, nullptr); });
  ASSERT_TRUE(alice.RunUntil([&] { return configured.has_value(); }));
  // Joining again so soon falls within the cool-down: the elapsed time is logged and nothing is
  // sent.
  joinTable();
  EXPECT_EQ(alice.CountLines("Elapsed Time: "), 1);
  // The stored time is in seconds and the clock below in milliseconds, hence the factor of 1000.
  const std::int64_t sentMs = *AutoPushNotifier::ParseSendTime(stored) * 1000;
  // Moves Alice's clock to a given moment by stepping the difference from now, so the time already
  // spent on the restart and sign-in does not shift the boundary.
  const auto stepTo = [&](std::int64_t utcMs) {
    alice.device.Step(static_cast<double>(utcMs - alice.device.clock().UtcMilliseconds()) / 1000.0);
  };
  stepTo(sentMs + 600'900);  // 600 whole seconds are not more than the cool-down
  joinTable();
  EXPECT_EQ(alice.CountLines("Elapsed Time: 600, where as cool down time is: 600"), 1);
  // At 601 whole seconds the elapsed time is more than 600 for the first time, so this join sends.
  // Bob's game was not restarted, and its count goes from 1 to 2.
  stepTo(sentMs + 601'000);
  joinTable();
  testing_support::RunTogether({&alice.device, &bob.device}, 3.0);
  EXPECT_EQ(bobGame->shown.size(), 2U);
}

}  // namespace
