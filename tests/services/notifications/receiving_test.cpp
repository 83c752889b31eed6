/*
 * Drives pushes into the notification manager as the transport would and checks what it hands to
 * the game, what it keeps pending and what it saves. Receive makes the transport's call, the
 * application records what it was shown in app.shown, and Tables reads the pending list back in
 * order. Whether a shown entry stays pending depends on app.consume, so tests about the list
 * itself turn it off first. The last test works without the fixture's application and looks at the
 * stored text too.
 */
#include <gtest/gtest.h>

#include "services/account/account_manager.h"
#include "services/notifications/push_notification_manager.h"
#include "services/support/services_test.h"
#include "services/support/test_application.h"
#include "toolbox/storage/storage_manager.h"

namespace {

using Kestrune::ToolBox::Accounts::AccountManager;
using Kestrune::ToolBox::Services::PushPayload;
using Kestrune::Tumbleyard::AutoTableInviteNotificationEntry;
using Kestrune::Tumbleyard::PushNotificationType;
using services_testing::TestApplication;

// One phone, signed in as "ME", whose game is up: pushes come straight from the transport.
class ReceivingTest : public services_testing::ServicesTest {
 protected:
  // The id equals the recieverid that Invite writes; with another id those invitations would count
  // as meant for someone else.
  ReceivingTest() { AccountManager::LocalPlayer().SetId("ME"); }
  static PushPayload Invite(const std::string& sender, const std::string& table, const char* type = "INVITE_TABLE") {
    return {{"type", type}, {"senderid", sender}, {"recieverid", "ME"}, {"tableid", table}, {"sendername", "Ann"}};
  }
  // The payload is taken by value because the manager wants a pointer to an object it may change.
  // The copy lives until the call returns, and the caller's payload stays as it was, so it can be
  // sent twice.
  void Receive(PushPayload payload, bool active = true) {
    app.manager().onOneSignalPushRecieved("t", "m", &payload, active);
  }
  // Gives the table id of the pending entries in list order, with "-" for an entry without one, so
  // that one comparison checks content, order and count together.
  std::vector<std::string> Tables() {
    std::vector<std::string> tables;
    for (const auto& entry : app.manager().PendingNotifications()) {
      const auto found = entry->RawData()->find("tableid");
      tables.push_back(found != entry->RawData()->end() ? found->get<std::string>() : "-");
    }
    return tables;
  }

  TestApplication& app = TestApplication::Create();
};

TEST_F(ReceivingTest, ALaterInvitationFromTheSameSenderReplacesTheEarlierAtTheEnd) {
  // Shown entries now stay in the list, which lets the later invitation meet the earlier one.
  app.consume = false;
  Receive(Invite("S1", "first"));
  Receive({{"type", "GIFT_COINS"}, {"senderid", "S1"}, {"coins", 10}});
  Receive(Invite("S2", "other"));
  Receive(Invite("S1", "second"));
  // After three pushes the list reads first, -, other. The fourth takes out "first" and appends
  // "second", giving -, other, second. The coin gift also came from S1 and stays, so the sender
  // alone is not enough for a replacement.
  EXPECT_EQ(Tables(), (std::vector<std::string>{"-", "other", "second"}));
  EXPECT_EQ(app.shown.size(), 4U);
}

TEST_F(ReceivingTest, AManualInvitationAfterAnAutomaticOneKeepsTheAutomaticForm) {
  app.consume = false;
  // The automatic form builds its message from this text; {0} is filled with the sender's name,
  // Ann.
  AddEnglish({{"auto_notif_join_message", "{0} is playing"}});
  Receive(Invite("S1", "auto", "AUTO_INVITE_TABLE"));
  Receive(Invite("S1", "manual"));
  auto& list = app.manager().PendingNotifications();
  ASSERT_EQ(list.size(), 1U);
  // The one remaining entry has the automatic class but the type of the manual push, so class and
  // type must not be taken for the same thing.
  EXPECT_NE(dynamic_cast<AutoTableInviteNotificationEntry*>(list[0].get()), nullptr);
  EXPECT_EQ(list[0]->NotificationType(), PushNotificationType::INVITE_TABLE);
  EXPECT_EQ(list[0]->getMessage(), "Ann is playing");
}

TEST_F(ReceivingTest, OnlyPushesForThisPlayerOrNobodyAreHandedOver) {
  PushPayload elsewhere = Invite("S1", "for-someone-else");
  elsewhere["recieverid"] = "OTHER";
  Receive(elsewhere);
  // This push names no receiver and therefore counts as meant for everybody.
  Receive({{"type", "NEWS_FEED"}, {"newsfeed", "for all"}});
  ASSERT_EQ(app.shown.size(), 1U);
  EXPECT_NE(app.shown[0].find("for all"), std::string::npos);
  // The game consumed what it showed; the other player's invitation waits.
  EXPECT_EQ(Tables(), (std::vector<std::string>{"for-someone-else"}));
  // Without an argument the question is about the signed-in player, ME, for whom nothing is left;
  // the other player's entry is found only by naming its receiver.
  EXPECT_EQ(app.manager().getNotificationsForUser().size(), 0U);
  EXPECT_EQ(app.manager().getNotificationsForUser("OTHER").size(), 1U);
}

TEST_F(ReceivingTest, AScreenToOpenCountsOnlyFromTheTray) {
  const PushPayload screen = {{"type", "OPEN_SCREEN"}, {"screentoopen", "iap"}, {"toptabtoopen", "gems"}};
  // The same payload is sent twice and only the active flag differs: nothing is shown for true,
  // one entry for false.
  Receive(screen, true);
  EXPECT_TRUE(app.shown.empty());
  Receive(screen, false);
  ASSERT_EQ(app.shown.size(), 1U);
  EXPECT_NE(app.shown[0].find("gems"), std::string::npos);
}

TEST_F(ReceivingTest, EntriesOfOneSecondKeepTheirOwnIdsAndTheOneShownIsTheOneRemoved) {
  app.consume = false;
  Receive(Invite("S1", "a"));
  Receive(Invite("S2", "b"));
  auto& list = app.manager().PendingNotifications();
  ASSERT_EQ(list.size(), 2U);
  // The clock does not move between the two pushes, yet the time stamps must differ, because
  // consuming an entry finds it by its time stamp.
  EXPECT_NE(list[0]->TimeStamp(), list[1]->TimeStamp());
  app.manager().OnNotificationConsumed(list[1]->TimeStamp(), true);
  EXPECT_EQ(Tables(), (std::vector<std::string>{"a"}));
}

TEST_F(ReceivingTest, NothingIsHandedOverBeforeTheApplicationIsUpAndConsumingSavesTheList) {
  // The fixture's application is taken down, its callback cleared and one step run, so that only
  // the second application can receive what follows.
  device.runtime().Destroy(app.Owner());
  TestApplication::Manager::onPushNotificationRecieved() = nullptr;
  device.Step();
  // With false the application is created but not yet up, so the push below is kept and saved
  // without being shown.
  TestApplication& later = TestApplication::Create(false);
  PushPayload invite = Invite("S1", "waiting");
  later.manager().onOneSignalPushRecieved("t", "m", &invite, true);
  EXPECT_TRUE(later.shown.empty());
  ASSERT_EQ(later.manager().PendingNotifications().size(), 1U);

  using Kestrune::ToolBox::Common::Utilities::Storage::StorageManager;
  std::string saved;
  StorageManager::Local().get("notifications", "notifdata", saved);
  EXPECT_NE(saved.find("waiting"), std::string::npos);
  later.manager().OnTableInviteConsumedForSenderID(12345);  // no such id: nothing changes
  EXPECT_EQ(later.manager().PendingNotifications().size(), 1U);
  later.manager().OnTableInviteConsumedForSenderID("S1");
  EXPECT_TRUE(later.manager().PendingNotifications().empty());
  StorageManager::Local().get("notifications", "notifdata", saved);
  // The saved copy follows the list at once: with nothing pending it is an empty JSON array, and
  // the old invitation cannot return at the next start.
  EXPECT_EQ(saved, "[]");
}

}  // namespace
