/*
 * Feeds hand-written push payloads to EntryOfPush and checks which notification entry, if one at
 * all, comes back. The caller gets a pointer to a base entry, so the tests use dynamic_cast to
 * prove the concrete class before they read its own values. One test walks through readable types,
 * one lists payloads that must give null, and one shows how the second argument, whether the game
 * was in front, decides about a screen push.
 */
#include <gtest/gtest.h>

#include "services/notifications/notification_entries.h"
#include "services/notifications/push_entry_builder.h"
#include "services/support/services_test.h"

namespace {

using namespace Kestrune::Tumbleyard;  // NOLINT(google-build-using-namespace): the entry classes

class PushEntryBuilderTest : public services_testing::ServicesTest {};

TEST_F(PushEntryBuilderTest, EachTypeBecomesItsEntryWithOnlyItsKeys) {
  // The bet arrives as the text "250" and is read as the number 250. The payload has no
  // sendername, which gives an empty name and not a refusal, and the unknown key "extra" must not
  // reach RawData.
  const NotificationData invite = {{"type", "INVITE_TABLE"}, {"senderid", "S"},    {"recieverid", "R"},
                                   {"tableid", "room"},      {"betamount", "250"}, {"extra", "dropped"}};
  // The third argument comes back unchanged as the entry's time stamp, here 77.
  const auto entry = EntryOfPush(invite, true, 77);
  const auto* table = dynamic_cast<TableInviteNotificationEntry*>(entry.get());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->TimeStamp(), 77);
  EXPECT_EQ(table->BetAmount(), 250);
  EXPECT_EQ(table->SenderName(), "");
  EXPECT_FALSE(table->RawData()->contains("extra"));

  // Without a betamount the bet reads as 0. The reference cast below also proves that the
  // automatic entry is a kind of table invitation, since it would throw otherwise.
  const auto automatic = EntryOfPush({{"type", "AUTO_INVITE_TABLE"}, {"recieverid", "R"}, {"tableid", "t"}}, false, 1);
  ASSERT_NE(dynamic_cast<AutoTableInviteNotificationEntry*>(automatic.get()), nullptr);
  EXPECT_EQ(dynamic_cast<TableInviteNotificationEntry&>(*automatic).BetAmount(), 0);

  // Coins must be a JSON number: 40 is read here, while the text "40" is refused in the test of
  // dropped pushes.
  const auto gift = EntryOfPush({{"type", "GIFT_COINS"}, {"coins", 40}}, false, 1);
  ASSERT_NE(dynamic_cast<CoinGiftNotificationEntry*>(gift.get()), nullptr);
  EXPECT_EQ(dynamic_cast<CoinGiftNotificationEntry&>(*gift).Coins(), 40);

  // A type may also be given as digits: "4" leads to the friend request, while "9" leads to no
  // entry.
  const auto request = EntryOfPush({{"type", "4"}, {"isreceivedrequest", false}}, false, 1);
  ASSERT_NE(dynamic_cast<FriendRequestNotificationEntry*>(request.get()), nullptr);
  EXPECT_FALSE(dynamic_cast<FriendRequestNotificationEntry&>(*request).IsReceivedRequest());

  // The senderid is sent on purpose: a screen entry does not take that key, so SenderID stays
  // empty.
  const auto screen = EntryOfPush({{"type", "OPEN_SCREEN"}, {"screentoopen", "iap"}, {"senderid", "S"}}, false, 1);
  ASSERT_NE(dynamic_cast<OpenScreenNotificationEntry*>(screen.get()), nullptr);
  EXPECT_EQ(screen->SenderID(), "");
  EXPECT_EQ(dynamic_cast<OpenScreenNotificationEntry&>(*screen).TopTapToOpen(), "");
}

TEST_F(PushEntryBuilderTest, PushesThatCannotBeReadAreDropped) {
  const std::vector<NotificationData> dropped = {
      {{"newsfeed", "no type"}},
      {{"type", "news_feed"}, {"newsfeed", "lower case"}},
      {{"type", "NONE"}},
      {{"type", "9"}},
      {{"type", "INVITE_TABLE"}, {"recieverid", "R"}},  // no table
      {{"type", "INVITE_TABLE"}, {"recieverid", "R"}, {"tableid", "t"}, {"betamount", "lots"}},
      {{"type", "NEWS_FEED"}},
      {{"type", "NEWS_FEED"}, {"newsfeed", 5}},
      {{"type", "GIFT_COINS"}, {"coins", "40"}},
      {{"type", "GIFT_COINS"}, {"sendername", true}},
      {{"type", "FRIEND_REQUEST"}},
      {{"type", "FRIEND_REQUEST"}, {"isreceivedrequest", "true"}},
  };
  // The payload is printed on failure, because the loop alone would not tell which case broke.
  for (const auto& payload : dropped) EXPECT_EQ(EntryOfPush(payload, false, 1), nullptr) << payload.dump();
}

TEST_F(PushEntryBuilderTest, AScreenToOpenIsKeptOnlyWhenTheGameWasNotInFront) {
  const NotificationData payload = {{"type", "OPEN_SCREEN"}, {"screentoopen", "lucky_spin"}};
  EXPECT_EQ(EntryOfPush(payload, true, 1), nullptr);
  EXPECT_NE(EntryOfPush(payload, false, 1), nullptr);
}

}  // namespace
