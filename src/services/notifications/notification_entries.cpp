/*
 * Creates the concrete notification entries in two ways. The constructors with values write a
 * complete dictionary: the base class stores the type and the common fields, then each class adds
 * its own keys, which the getters in the header read back. MakeEmptyEntry instead gives a blank
 * object of the right class, to which NotificationEntry::CreateFromRawData attaches existing data.
 * Messages are not stored but put together on each call.
 */
#include "services/notifications/notification_entries.h"

#include "toolkit/localization/vox_localization.h"

namespace Kestrune::Tumbleyard {
namespace {

namespace Keys = NotificationDataKeys;
using CorbelEngine::Localization::VoxLocalization;

}  // namespace

TableInviteNotificationEntry::TableInviteNotificationEntry(std::int32_t a_iTimeStamp, const std::string& a_strSenderID,
                                                           const std::string& a_strSenderAvatarURL,
                                                           const std::string& a_strReceiverID,
                                                           const std::string& a_strSenderName,
                                                           const std::string& a_strTableID,
                                                           const std::string& a_strTablePWD, std::int64_t a_lBetAmount)
    : NotificationEntry(PushNotificationType::INVITE_TABLE, a_iTimeStamp, a_strSenderID, a_strSenderAvatarURL,
                        a_strReceiverID) {
  SetCustomData(Keys::SENDERNAME, a_strSenderName);
  SetCustomData(Keys::TABLEID, a_strTableID);
  SetCustomData(Keys::TABLEPWD, a_strTablePWD);
  // Stored as a number, not as text, because BetAmount reads an int64 and IsWellFormedEntryData
  // asks for a whole number.
  SetCustomData(Keys::BETAMOUNT, a_lBetAmount);
}

std::string TableInviteNotificationEntry::getMessage() const {
  // The sender's name fills the localized text. SenderName throws when the key is missing, so an
  // entry without data has no message.
  return VoxLocalization::GetFormatedValueOf("join_table_message", SenderName());
}

AutoTableInviteNotificationEntry::AutoTableInviteNotificationEntry(
    std::int32_t a_iTimeStamp, const std::string& a_strSenderID, const std::string& a_strSenderAvatarURL,
    const std::string& a_strReceiverID, const std::string& a_strSenderName, const std::string& a_strTableID,
    const std::string& a_strTablePWD, std::int64_t a_lBetAmount)
    : TableInviteNotificationEntry(a_iTimeStamp, a_strSenderID, a_strSenderAvatarURL, a_strReceiverID, a_strSenderName,
                                   a_strTableID, a_strTablePWD, a_lBetAmount) {
  // The base constructor has already written INVITE_TABLE under the type key, so this has to
  // follow it. Without it the entry would report a plain invitation and be rebuilt from its data
  // as one.
  SetNotificationType(PushNotificationType::AUTO_INVITE_TABLE);
}

std::string AutoTableInviteNotificationEntry::getMessage() const {
  return VoxLocalization::GetFormatedValueOf("auto_notif_join_message", SenderName());
}

// The text comes before the sender here, unlike the sender-first order of the invitation, gift and
// friend request constructors. All four are strings, so the compiler does not notice a swap.
NewsFeedNotificationEntry::NewsFeedNotificationEntry(std::int32_t a_iTimeStamp, const std::string& a_strText,
                                                     const std::string& a_strSenderID,
                                                     const std::string& a_strSenderAvatarURL,
                                                     const std::string& a_strReceiverID)
    : NotificationEntry(PushNotificationType::NEWS_FEED, a_iTimeStamp, a_strSenderID, a_strSenderAvatarURL,
                        a_strReceiverID) {
  SetCustomData(Keys::NEWSFEED, a_strText);
}

CoinGiftNotificationEntry::CoinGiftNotificationEntry(std::int32_t a_iTimeStamp, const std::string& a_strSenderID,
                                                     const std::string& a_strSenderAvatarURL,
                                                     const std::string& a_strReceiverID,
                                                     const std::string& a_strSenderName, std::int64_t a_lCoins)
    : NotificationEntry(PushNotificationType::GIFT_COINS, a_iTimeStamp, a_strSenderID, a_strSenderAvatarURL,
                        a_strReceiverID) {
  SetCustomData(Keys::SENDERNAME, a_strSenderName);
  // Kept as a JSON integer for the same reason as the bet amount.
  SetCustomData(Keys::COINS, a_lCoins);
}

std::string CoinGiftNotificationEntry::getMessage() const {
  return VoxLocalization::GetFormatedValueOf("notif_msg_gift_coins", SenderName());
}

FriendRequestNotificationEntry::FriendRequestNotificationEntry(
    std::int32_t a_iTimeStamp, const std::string& a_strSenderID, const std::string& a_strSenderAvatarURL,
    const std::string& a_strReceiverID, const std::string& a_strSenderName, bool a_bIsReceivedRequest)
    : NotificationEntry(PushNotificationType::FRIEND_REQUEST, a_iTimeStamp, a_strSenderID, a_strSenderAvatarURL,
                        a_strReceiverID) {
  SetCustomData(Keys::SENDERNAME, a_strSenderName);
  SetCustomData(Keys::ISRECEIVEDREQUEST, a_bIsReceivedRequest);
}

std::string FriendRequestNotificationEntry::getMessage() const {
  // The flag picks the wording: true gives the text for a request that came in, false the one for
  // a response.
  return VoxLocalization::GetFormatedValueOf(
      IsReceivedRequest() ? "notif_friend_req_received" : "notif_friend_req_response", SenderName());
}

// The caller names no sender or receiver, yet those keys are still written, because
// IsWellFormedEntryData requires them as text for every type.
OpenScreenNotificationEntry::OpenScreenNotificationEntry(std::int32_t a_iTimeStamp,
                                                         const std::string& a_strScreenToOpen,
                                                         const std::string& a_strTopTabToOpen)
    : NotificationEntry(PushNotificationType::OPEN_SCREEN, a_iTimeStamp, "", "", "") {
  SetCustomData(Keys::SCREEN_TO_OPEN, a_strScreenToOpen);
  SetCustomData(Keys::TOP_TAB_TO_OPEN, a_strTopTabToOpen);
}

// The result has no type in its dictionary yet, so NotificationType throws until data is attached.
// CreateFromRawData uses the result without testing for null, so a type that IsEntryType accepts
// must have a case here.
std::unique_ptr<NotificationEntry> MakeEmptyEntry(PushNotificationType a_type) {
  switch (a_type) {
    case PushNotificationType::AUTO_INVITE_TABLE:
      return std::make_unique<AutoTableInviteNotificationEntry>();
    case PushNotificationType::INVITE_TABLE:
      return std::make_unique<TableInviteNotificationEntry>();
    case PushNotificationType::NEWS_FEED:
      return std::make_unique<NewsFeedNotificationEntry>();
    case PushNotificationType::GIFT_COINS:
      return std::make_unique<CoinGiftNotificationEntry>();
    case PushNotificationType::FRIEND_REQUEST:
      return std::make_unique<FriendRequestNotificationEntry>();
    case PushNotificationType::OPEN_SCREEN:
      return std::make_unique<OpenScreenNotificationEntry>();
    case PushNotificationType::NONE:
      break;
  }
  // Reached for NONE, which has no entry class.
  return nullptr;
}

}  // namespace Kestrune::Tumbleyard
