/*
 * Covers the list of notifications kept in local storage: loading, merging, saving and the message
 * of the entry classes. A test either builds entries and saves them or stores raw JSON text, and
 * then constructs a new PendingNotifications, which reads the storage by itself. The type string
 * of a stored entry decides which class it comes back as.
 */
#include <gtest/gtest.h>

#include "services/notifications/notification_entries.h"
#include "services/notifications/pending_notifications.h"
#include "services/support/services_test.h"
#include "toolbox/storage/storage_manager.h"

namespace {

using namespace Kestrune::Tumbleyard;  // NOLINT(google-build-using-namespace): the entry classes
using Kestrune::ToolBox::Common::Utilities::Storage::StorageManager;

class PendingNotificationsTest : public services_testing::ServicesTest {
 protected:
  // Has to run before the PendingNotifications under test is constructed, since that is when the
  // text is read.
  void Store(const std::string& json) {
    StorageManager::Local().set(PendingNotifications::NOTIFCATIONS_SECTION, PendingNotifications::NOTIFICATION_DATA_KEY,
                                json);
  }
  // The fixed bet of 500 and timestamp of 100 let a test change one field by searching the text.
  static std::string Invite(const std::string& sender, const std::string& table, const char* type = "INVITE_TABLE") {
    return std::string(R"({"type":")") + type + R"(","timestamp":100,"senderid":")" + sender +
           R"(","senderavurl":"","recieverid":"R","sendername":"Ann","tableid":")" + table +
           R"(","tablepwd":"","betamount":500})";
  }
  static std::string News(const std::string& sender) {
    return R"({"type":"NEWS_FEED","timestamp":101,"senderid":")" + sender +
           R"(","senderavurl":"","recieverid":"","newsfeed":"hello"})";
  }
  // The returned list shares ownership of its entries, so they outlive the local object they were
  // loaded into.
  NotificationList Load() {
    PendingNotifications pending;
    return pending.List();
  }
};

TEST_F(PendingNotificationsTest, EntriesSurviveASaveAndLoadWithTheirClassesAndTypes) {
  PendingNotifications pending;
  // The bet of 5'000'000'000 is beyond 32 bits, so a narrower type anywhere on the way to storage
  // and back would show.
  pending.List().push_back(std::make_shared<TableInviteNotificationEntry>(1'767'225'600, "S1", "av", "R", "Ann",
                                                                          "room-1", "", 5'000'000'000));
  pending.List().push_back(std::make_shared<CoinGiftNotificationEntry>(1'767'225'601, "S2", "", "", "Bo", 25));
  pending.List().push_back(std::make_shared<FriendRequestNotificationEntry>(1'767'225'602, "S3", "", "R", "Cy", true));
  pending.SaveAllNotificationsToPlayerPrefs();

  const NotificationList loaded = Load();
  ASSERT_EQ(loaded.size(), 3U);
  const auto* invite = dynamic_cast<TableInviteNotificationEntry*>(loaded[0].get());
  ASSERT_NE(invite, nullptr);
  EXPECT_EQ(invite->TimeStamp(), 1'767'225'600);
  EXPECT_EQ(invite->BetAmount(), 5'000'000'000);
  EXPECT_EQ(invite->TableID(), "room-1");
  // Compares the contents behind the two pointers, which covers the fields not checked one by one.
  EXPECT_EQ(*invite->RawData(), *pending.List()[0]->RawData());
  const auto* gift = dynamic_cast<CoinGiftNotificationEntry*>(loaded[1].get());
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(gift->Coins(), 25);
  const auto* request = dynamic_cast<FriendRequestNotificationEntry*>(loaded[2].get());
  ASSERT_NE(request, nullptr);
  EXPECT_TRUE(request->IsReceivedRequest());
  EXPECT_EQ(request->NotificationType(), PushNotificationType::FRIEND_REQUEST);
}

TEST_F(PendingNotificationsTest, OnlyAnInvitationReplacesAnInvitationFromTheSameSender) {
  // Four entries go in and three come out. The last one is an invitation from S1 and merges into
  // the first; the news from S1 has the same sender but stays, since it is no invitation.
  Store("[" + Invite("S1", "first") + "," + News("S1") + "," + News("S2") + "," +
        Invite("S1", "second", "AUTO_INVITE_TABLE") + "]");
  const NotificationList loaded = Load();
  ASSERT_EQ(loaded.size(), 3U);
  // The earlier invitation keeps its place and class and holds the later one's data.
  ASSERT_NE(dynamic_cast<TableInviteNotificationEntry*>(loaded[0].get()), nullptr);
  // The merged entry reports the later type although its class is still that of the first, so the
  // class alone does not tell the type.
  EXPECT_EQ(loaded[0]->NotificationType(), PushNotificationType::AUTO_INVITE_TABLE);
  EXPECT_EQ(dynamic_cast<TableInviteNotificationEntry&>(*loaded[0]).TableID(), "second");
  EXPECT_EQ(loaded[1]->NotificationType(), PushNotificationType::NEWS_FEED);
  EXPECT_EQ(loaded[1]->SenderID(), "S1");
  EXPECT_EQ(loaded[2]->SenderID(), "S2");
}

TEST_F(PendingNotificationsTest, MalformedStoredEntriesAreDroppedAndTheRestLoad) {
  std::string wrongBet = Invite("S3", "t");
  // Turns the bet from a number into the string "500", which is not converted on loading.
  wrongBet.replace(wrongBet.find("500"), 3, "\"500\"");
  // Six entries are unusable: the type NONE, a type in lower case, no type, a bare 7, news without
  // its text, and the invitation with the quoted bet. The good ones stand first and last, so
  // loading must carry on past each failure.
  Store("[" + News("S1") + R"(,{"type":"NONE","timestamp":1},{"type":"invite_table"},{"timestamp":1},7,)" +
        R"({"type":"NEWS_FEED","timestamp":102,"senderid":"S2","senderavurl":"","recieverid":""},)" + wrongBet + "," +
        News("S4") + "]");
  const NotificationList loaded = Load();
  ASSERT_EQ(loaded.size(), 2U);
  EXPECT_EQ(loaded[0]->SenderID(), "S1");
  EXPECT_EQ(loaded[1]->SenderID(), "S4");
  EXPECT_EQ(CountLines("Notification entry deserialized was null!!"), 6);
}

TEST_F(PendingNotificationsTest, AnEmptyStoredListLoadsAsEmpty) {
  // An empty list, empty text and JSON that is not a list all load as no entries, and loading
  // still counts as done.
  for (const char* stored : {"[]", "", "{\"not\":\"a list\"}"}) {
    Store(stored);
    PendingNotifications pending;
    EXPECT_TRUE(pending.List().empty()) << stored;
    EXPECT_TRUE(pending.LoadedFromPlayerPref());
  }
  // Storage still holds the object from the last round, so saving has to replace it with a proper
  // empty list.
  PendingNotifications pending;
  pending.SaveAllNotificationsToPlayerPrefs();
  std::string saved;
  StorageManager::Local().get(PendingNotifications::NOTIFCATIONS_SECTION, PendingNotifications::NOTIFICATION_DATA_KEY,
                              saved);
  EXPECT_EQ(saved, "[]");
}

TEST_F(PendingNotificationsTest, EachClassNamesItsTypeAndMessage) {
  // The messages are templates in which {0} is filled with the sender's name, so the texts are
  // supplied here.
  AddEnglish({{"join_table_message", "{0} invites you"},
              {"auto_notif_join_message", "{0} is playing"},
              {"notif_friend_req_received", "{0} wants to be friends"},
              {"notif_friend_req_response", "{0} is your friend"}});
  const AutoTableInviteNotificationEntry automatic(1, "S", "", "R", "Ann", "t", "", 10);
  // The two invitation classes take the same arguments and differ in their type and message.
  EXPECT_EQ(automatic.NotificationType(), PushNotificationType::AUTO_INVITE_TABLE);
  EXPECT_EQ(automatic.getMessage(), "Ann is playing");
  const TableInviteNotificationEntry invite(1, "S", "", "R", "Ann", "t", "", 10);
  EXPECT_EQ(invite.NotificationType(), PushNotificationType::INVITE_TABLE);
  EXPECT_EQ(invite.getMessage(), "Ann invites you");
  // The false flag marks a request that was not received but answered, which picks the response
  // text.
  EXPECT_EQ(FriendRequestNotificationEntry(1, "S", "", "", "Bo", false).getMessage(), "Bo is your friend");
  const OpenScreenNotificationEntry screen(1, "iap", "gems");
  // This class and the news entry return their own text directly, without a template.
  EXPECT_EQ(screen.getMessage(), "iap");
  EXPECT_EQ(screen.SenderID(), "");
  EXPECT_EQ(NewsFeedNotificationEntry(1, "news", "", "", "").getMessage(), "news");
}

}  // namespace
