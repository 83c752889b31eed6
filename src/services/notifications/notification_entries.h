/*
 * Gives the kinds of notification their own classes, whose getters read by key from the dictionary
 * held in NotificationEntry and whose getMessage supplies the text to show. The classes have no
 * fields of their own, so attaching other data with SetRawData changes what the getters return. A
 * new kind needs a class here, a case in MakeEmptyEntry and a key list in IsWellFormedEntryData.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "services/notifications/notification_entry.h"

namespace Kestrune::Tumbleyard {

// An invitation to a table, with what is needed to join it: the table's id, its password and the
// bet amount.
class TableInviteNotificationEntry : public NotificationEntry {
 public:
  // Leaves the dictionary empty, without even a type; the getters throw until SetRawData supplies
  // the keys.
  TableInviteNotificationEntry() = default;
  TableInviteNotificationEntry(std::int32_t a_iTimeStamp, const std::string& a_strSenderID,
                               const std::string& a_strSenderAvatarURL, const std::string& a_strReceiverID,
                               const std::string& a_strSenderName, const std::string& a_strTableID,
                               const std::string& a_strTablePWD, std::int64_t a_lBetAmount);
  std::string getMessage() const override;

  std::string SenderName() const { return GetCustomData<std::string>(NotificationDataKeys::SENDERNAME); }
  std::string TableID() const { return GetCustomData<std::string>(NotificationDataKeys::TABLEID); }
  std::string TablePWD() const { return GetCustomData<std::string>(NotificationDataKeys::TABLEPWD); }
  // Needs a JSON number: a bet stored as text throws, unlike a time stamp, which may be either.
  std::int64_t BetAmount() const { return GetCustomData<std::int64_t>(NotificationDataKeys::BETAMOUNT); }
};

// Differs from its base in type and message only. A cast to TableInviteNotificationEntry succeeds
// for both, so code that must tell them apart should look at NotificationType.
class AutoTableInviteNotificationEntry : public TableInviteNotificationEntry {
 public:
  AutoTableInviteNotificationEntry() = default;
  AutoTableInviteNotificationEntry(std::int32_t a_iTimeStamp, const std::string& a_strSenderID,
                                   const std::string& a_strSenderAvatarURL, const std::string& a_strReceiverID,
                                   const std::string& a_strSenderName, const std::string& a_strTableID,
                                   const std::string& a_strTablePWD, std::int64_t a_lBetAmount);
  std::string getMessage() const override;
};

// News whose message is the text carried in the data, shown as it came and not looked up in the
// localization.
class NewsFeedNotificationEntry : public NotificationEntry {
 public:
  NewsFeedNotificationEntry() = default;
  NewsFeedNotificationEntry(std::int32_t a_iTimeStamp, const std::string& a_strText, const std::string& a_strSenderID,
                            const std::string& a_strSenderAvatarURL, const std::string& a_strReceiverID);
  std::string getMessage() const override { return Text(); }

  std::string Text() const { return GetCustomData<std::string>(NotificationDataKeys::NEWSFEED); }
};

// A gift of coins from another player; the message names the sender but not the amount, which is
// read through Coins.
class CoinGiftNotificationEntry : public NotificationEntry {
 public:
  CoinGiftNotificationEntry() = default;
  CoinGiftNotificationEntry(std::int32_t a_iTimeStamp, const std::string& a_strSenderID,
                            const std::string& a_strSenderAvatarURL, const std::string& a_strReceiverID,
                            const std::string& a_strSenderName, std::int64_t a_lCoins);
  std::string getMessage() const override;

  std::string SenderName() const { return GetCustomData<std::string>(NotificationDataKeys::SENDERNAME); }
  // A missing key throws; it does not read as zero coins.
  std::int64_t Coins() const { return GetCustomData<std::int64_t>(NotificationDataKeys::COINS); }
};

// Covers both directions of a friend request, told apart by one flag that also selects the
// message.
class FriendRequestNotificationEntry : public NotificationEntry {
 public:
  FriendRequestNotificationEntry() = default;
  FriendRequestNotificationEntry(std::int32_t a_iTimeStamp, const std::string& a_strSenderID,
                                 const std::string& a_strSenderAvatarURL, const std::string& a_strReceiverID,
                                 const std::string& a_strSenderName, bool a_bIsReceivedRequest);
  std::string getMessage() const override;

  std::string SenderName() const { return GetCustomData<std::string>(NotificationDataKeys::SENDERNAME); }
  bool IsReceivedRequest() const { return GetCustomData<bool>(NotificationDataKeys::ISRECEIVEDREQUEST); }
};

// Asks for a screen and a top tab to be opened. It has no sentence for the player: getMessage,
// which the base class demands, returns the screen value.
class OpenScreenNotificationEntry : public NotificationEntry {
 public:
  OpenScreenNotificationEntry() = default;
  OpenScreenNotificationEntry(std::int32_t a_iTimeStamp, const std::string& a_strScreenToOpen,
                              const std::string& a_strTopTabToOpen);
  std::string getMessage() const override { return ScreenToOpen(); }

  std::string ScreenToOpen() const { return GetCustomData<std::string>(NotificationDataKeys::SCREEN_TO_OPEN); }
  std::string TopTapToOpen() const { return GetCustomData<std::string>(NotificationDataKeys::TOP_TAB_TO_OPEN); }
};

// An entry of the class of that type with an empty dictionary, for data read back from the store.
std::unique_ptr<NotificationEntry> MakeEmptyEntry(PushNotificationType a_type);

}  // namespace Kestrune::Tumbleyard
