/*
 * Builds and posts the pushes that go from the local player to others. Most senders follow one
 * path: check that the transport is ready, start a payload with the type and the sender, add the
 * receiver and the keys of that type, and post to one push id at a time. The keys have to match
 * what EntryOfPush reads on the receiving device, where a missing required key or a wrong value
 * type drops the push. The status update is the exception and carries no payload.
 */
#include "services/account/account_manager.h"
#include "services/notifications/notification_application.h"
#include "services/notifications/push_notification_manager.h"
#include "toolkit/localization/vox_localization.h"

// The pushes this device sends to other players: table invitations, and the family of further
// senders. Each goes at once, in English, with the local player as sender.
namespace Kestrune::Tumbleyard {
namespace {

namespace Keys = NotificationDataKeys;
using CorbelEngine::Localization::VoxLocalization;
using ToolBox::Accounts::AccountManager;
using ToolBox::Common::Utilities::Logger::Log;
using ToolBox::Services::OneSignalManager;
using ToolBox::Services::PushPayload;

std::string Text(std::string_view key) { return VoxLocalization::GetValueOf(key, false); }
// For texts with a place for the sender's name; the nickname is read at each call, so a changed
// one shows up in the next push.
std::string WithNickname(std::string_view key) {
  return VoxLocalization::GetFormatedValueOf(key, AccountManager::LocalPlayer().Nickname());
}

// The type first, then the sender as the local player.
PushPayload FromLocalPlayer(PushNotificationType type, bool withName = true) {
  const auto& player = AccountManager::LocalPlayer();
  // The type travels as its name, which EntryOfPush parses back on the other side, so the names
  // are part of the format shared between devices.
  PushPayload payload = {{std::string(Keys::TYPE), std::string(NameOf(type))}};
  // Left out for pushes that open a screen, whose entry is built without a sender name.
  if (withName) payload[std::string(Keys::SENDERNAME)] = player.Nickname();
  payload[std::string(Keys::SENDERID)] = player.Id();
  return payload;
}

// Addresses one push id per call, because each payload names its own receiver. The local player's
// avatar goes along with the message, and null data sends a message alone.
void Post(const std::string& pushId, const std::string& title, const std::string& message, const PushPayload* data) {
  OneSignalManager::Instance().SendPushNotification({pushId}, title, message, AccountManager::LocalPlayer().Avatar(),
                                                    data, "", 0);
}

}  // namespace

bool PushNotificationManager::IsReadyToSendInvite() {
  const OneSignalManager& transport = OneSignalManager::Instance();
  // Asks for both the player's id and the token. The senders below do not call this; they test the
  // transport's own ready flag.
  return !transport.m_playerUID().empty() && !transport.m_pushToken().empty();
}

void PushNotificationManager::SendJoinTableInvite(const std::string& a_strTitle, const std::string& a_strMessage,
                                                  bool a_bAutoInvite, const std::string& a_strTableName,
                                                  std::int64_t a_lBetAmount, const PlayerDataList& a_dictPlayerData) {
  // Only the application can find a push id in a player's profile data, so without it no
  // invitation can be addressed.
  INotificationApplication* application = LiveNotificationApplication();
  if (application == nullptr) {
    Log::Warning("Push Notification Manager: Send Join table Invite : no application to read the profiles");
    return;
  }
  for (const auto& [friendId, data] : a_dictPlayerData) {
    const std::string pushId = application->NotificationIdOf(data);
    // A player whose data yields no push id cannot be reached and is passed over; the others are
    // still invited.
    if (pushId.empty()) continue;
    Log::Info(
        "Push Notification Manager: Send Join table Invite : Sending invite to player => {0} with notification ID "
        "=> {1}",
        friendId, pushId);
    // Goes out as a list of one, so each friend passes the readiness check separately and gets a
    // payload with their own receiver id.
    SendJoinTableInvitation(a_strTitle, a_strMessage, a_bAutoInvite, a_strTableName, a_lBetAmount,
                            {InviteList(friendId, pushId)});
  }
}

bool PushNotificationManager::SendJoinTableInvitation(const std::string& a_strTitle, const std::string& a_strMessage,
                                                      bool a_bAutoInvite, const std::string& a_strTableName,
                                                      std::int64_t a_lBetAmount,
                                                      const std::vector<InviteList>& a_FriendList) {
  // Tested once before the loop, so a false result means that no one on the list was sent
  // anything.
  if (!OneSignalManager::Instance().m_isReady()) return false;
  const auto& player = AccountManager::LocalPlayer();
  for (const auto& invitee : a_FriendList) {
    // The automatic and the plain invitation carry the same keys; only the type differs, and it
    // selects the entry class on the receiving side.
    PushPayload data =
        FromLocalPlayer(a_bAutoInvite ? PushNotificationType::AUTO_INVITE_TABLE : PushNotificationType::INVITE_TABLE);
    // The receiving side drops an invitation that lacks the receiver or the table id, so both keys
    // are written for each invitee.
    data[std::string(Keys::RECEIVERID)] = invitee.strPlayfabID;
    data[std::string(Keys::SENDERAVATARURL)] = player.Avatar();
    data[std::string(Keys::TABLEID)] = a_strTableName;
    data[std::string(Keys::TABLEPWD)] = "";
    // Sent as a number. The receiver's WholeFromText takes a number or its digits, so a bet of 250
    // arrives as 250 in either form.
    data[std::string(Keys::BETAMOUNT)] = a_lBetAmount;
    // The payload is a local of this pass, so the pointer is valid only until the pass ends.
    Post(invitee.strPushNotificationID, a_strTitle, a_strMessage, &data);
  }
  return true;
}

bool PushNotificationManager::SendJoinTableInvite(const std::string& a_strTableName, std::int64_t a_lBetAmount,
                                                  const std::vector<InviteList>& a_FriendList) {
  // Always the plain invitation, with texts from the localization; the ready check and the loop
  // are left to SendJoinTableInvitation, whose result is passed on.
  return SendJoinTableInvitation(Text("notif_invite_friend"), WithNickname("notif_message_join_table"), false,
                                 a_strTableName, a_lBetAmount, a_FriendList);
}

bool PushNotificationManager::SendOfflineInvite(const std::string& a_strFriendPushNotificationID,
                                                const std::string& a_strFriendPlayfabID) {
  if (!OneSignalManager::Instance().m_isReady()) return false;
  // Sent as news and not as an invitation: it carries no table id, so it becomes a news entry and
  // takes no part in the replacing or consuming of table invitations.
  PushPayload data = FromLocalPlayer(PushNotificationType::NEWS_FEED);
  // This is the text that the receiver's entry is built from; the message shown with the push
  // comes from another key below. Without it the receiving side refuses a news push.
  data[std::string(Keys::NEWSFEED)] = WithNickname("join_friend_table_offline_msg");
  data[std::string(Keys::RECEIVERID)] = a_strFriendPlayfabID;
  data[std::string(Keys::SENDERAVATARURL)] = AccountManager::LocalPlayer().Avatar();
  Post(a_strFriendPushNotificationID, Text("notif_invite_friend"),
       WithNickname("join_friend_table_offline_invite_message"), &data);
  return true;
}

bool PushNotificationManager::SendOpenScreenNotification(const std::string& a_strReceiverID,
                                                         const std::string& a_strScreenToOpen) {
  if (!OneSignalManager::Instance().m_isReady()) return false;
  PushPayload data = FromLocalPlayer(PushNotificationType::OPEN_SCREEN, false);
  data[std::string(Keys::RECEIVERID)] = a_strReceiverID;
  data[std::string(Keys::SENDERAVATARURL)] = AccountManager::LocalPlayer().Avatar();
  // The receiver also reads a tab to open; it is not sent here and so reads as empty. A device
  // with the game in front makes no entry from this push at all.
  data[std::string(Keys::SCREEN_TO_OPEN)] = a_strScreenToOpen;
  Post(a_strReceiverID, "Tumbleyard", a_strScreenToOpen, &data);
  return true;
}

bool PushNotificationManager::SendFriendRequest(const std::string& a_strOtherPlayerPushNotificationID,
                                                bool a_bIsFriendRequest, const std::string& a_strPlayfabID) {
  if (!OneSignalManager::Instance().m_isReady()) return false;
  PushPayload data = FromLocalPlayer(PushNotificationType::FRIEND_REQUEST);
  data[std::string(Keys::RECEIVERID)] = a_strPlayfabID;
  data[std::string(Keys::SENDERAVATARURL)] = AccountManager::LocalPlayer().Avatar();
  // Request and acceptance share one type, and this flag tells them apart. It must be a JSON
  // boolean, because the receiver refuses an absent flag, a number or a text.
  data[std::string(Keys::ISRECEIVEDREQUEST)] = a_bIsFriendRequest;
  Post(a_strOtherPlayerPushNotificationID,
       Text(a_bIsFriendRequest ? "notif_offline_friend_request_ttl" : "notif_offline_friend_request_accepted_ttl"),
       WithNickname(a_bIsFriendRequest ? "notif_offline_friend_request_msg"
                                       : "notif_offline_friend_request_accepted_msg"),
       &data);
  return true;
}

bool PushNotificationManager::SendStatusUpdateNotification(const std::string& a_strTitle,
                                                           const std::string& a_strMessage,
                                                           const std::vector<InviteList>& a_FriendList) {
  if (!OneSignalManager::Instance().m_isReady()) return false;
  // Only the push id of each friend is used. With no payload there is no type, so the receiving
  // side has nothing to build a pending entry from.
  for (const auto& invitee : a_FriendList) Post(invitee.strPushNotificationID, a_strTitle, a_strMessage, nullptr);
  return true;
}

bool PushNotificationManager::SendNewFBLoginNotification(const std::vector<InviteList>& a_FriendList) {
  if (!OneSignalManager::Instance().m_isReady()) return false;
  // Looked up once for the whole list, then used both as the title of the push and as the text of
  // the news entry.
  const std::string title = Text("notif_new_fb_login_title");
  for (const auto& invitee : a_FriendList) {
    PushPayload data = FromLocalPlayer(PushNotificationType::NEWS_FEED);
    data[std::string(Keys::NEWSFEED)] = title;
    // The receiver id decides whose entry this is: the other device announces it only if the id
    // equals that of its own player.
    data[std::string(Keys::RECEIVERID)] = invitee.strPlayfabID;
    data[std::string(Keys::SENDERAVATARURL)] = AccountManager::LocalPlayer().Avatar();
    Post(invitee.strPushNotificationID, title, WithNickname("notif_new_fb_login_message"), &data);
  }
  return true;
}

bool PushNotificationManager::SendGiftCoins(const std::vector<InviteList>& a_FriendList) {
  if (!OneSignalManager::Instance().m_isReady()) return false;
  for (const auto& invitee : a_FriendList) {
    // A fresh payload for each friend, so nothing is carried over from the one before. The
    // receiving side files it as a coin gift under the sender's name.
    PushPayload data = FromLocalPlayer(PushNotificationType::GIFT_COINS);
    data[std::string(Keys::SENDERAVATARURL)] = AccountManager::LocalPlayer().Avatar();
    data[std::string(Keys::RECEIVERID)] = invitee.strPlayfabID;
    // The key holds a number because the receiver reads it with Whole(), which would refuse the
    // same digits in a string.
    data[std::string(Keys::COINS)] = 0;
    Post(invitee.strPushNotificationID, Text("notif_ttl_gift_coins"), WithNickname("notif_msg_gift_coins"), &data);
  }
  return true;
}

}  // namespace Kestrune::Tumbleyard
