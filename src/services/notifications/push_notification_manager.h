/*
 * Declares the component that stands between the push transport, the stored list of pending
 * entries and the application. Incoming pushes arrive through the listener methods and end in the
 * pending list, from which the application reads, filters and consumes them. The list itself is
 * held by a private member, and the public list methods forward to it. The sending methods do not
 * touch that list: they go from the local player straight to the transport.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "services/notifications/notification_entries.h"
#include "services/notifications/pending_notifications.h"
#include "services/push/one_signal_manager.h"

namespace Kestrune::Tumbleyard {

// The notifications of this device: pushes from the transport become entries, wait in the pending
// list until the application has shown them, and are removed once acted on. Sending is here too.
class PushNotificationManager : public engine::Component, public ToolBox::Services::OneSignalManager::IListener {
 public:
  static constexpr std::string_view kTypeName = "PushNotificationManager";
  static void Describe(engine::TypeBuilder<PushNotificationManager>& /*type*/) {}

  using NotificationEntry = Tumbleyard::NotificationEntry;
  using PushNotificationType = Tumbleyard::PushNotificationType;
  // The application's handler of the pending list; the list itself is handed over.
  using CallbackPushNotificationRecieved = std::function<bool(NotificationList&)>;

  // One addressee under two ids: the push id tells the transport where to deliver, the other id
  // goes into the payload as the receiver. They are not interchangeable.
  struct InviteList {
    InviteList(std::string a_strPlayfabID, std::string a_strPushNotificationID)
        : strPlayfabID(std::move(a_strPlayfabID)), strPushNotificationID(std::move(a_strPushNotificationID)) {}
    std::string strPlayfabID;
    std::string strPushNotificationID;
  };
  using PlayerDataList = std::vector<std::pair<std::string, std::map<std::string, std::string>>>;

  // Returns a reference, so the handler is set by assigning to the result; an empty function means
  // that nobody is told.
  static CallbackPushNotificationRecieved& onPushNotificationRecieved();

  void Awake() override;
  void OnDestroy() override;
  void Init();

  // The push transport's calls.
  void onOneSignalReady(bool aReady) override;
  void onOneSignalPushSent(bool aSuccess) override;
  void onOneSignalPushRecieved(const std::string& aTitle, const std::string& aMessage,
                               ToolBox::Services::PushPayload* aPayload, bool aUserIsActive) override;

  // Hands out the live list, loaded on first use. Whoever changes it must call
  // SaveAllNotificationsToPlayerPrefs, or the change stays in memory only.
  NotificationList& PendingNotifications() { return _pending.List(); }
  bool LoadedFromPlayerPref() const { return _pending.LoadedFromPlayerPref(); }
  // Replaces the list in memory with the stored one, so unsaved changes are dropped and entry
  // pointers fetched before no longer belong to the list.
  void ReadAllNotificationsFromPlayerPrefs() { _pending.ReadAllNotificationsFromPlayerPrefs(); }
  void SaveAllNotificationsToPlayerPrefs() { _pending.SaveAllNotificationsToPlayerPrefs(); }

  // The id is the entry's time stamp; null when no pending entry has it.
  std::shared_ptr<NotificationEntry> getNotificationWithID(std::int32_t a_iID);
  NotificationList getNotificationsForUser();
  NotificationList getNotificationsForUser(const std::string& a_strUserID);
  static NotificationList FilterNotificationsByType(const NotificationList& lstNotifications,
                                                    const std::vector<PushNotificationType>& types);
  NotificationList FilterNotificationsByType(const std::vector<PushNotificationType>& types);
  // Takes the stamp of a single entry; an unknown one changes nothing and saves nothing.
  void OnNotificationConsumed(std::int32_t a_iNotifID, bool a_bUpdateNotificationCount);
  // The number is an entry's stamp and the text in the other overload is a sender's id; both end
  // up removing by sender.
  void OnTableInviteConsumedForSenderID(std::int32_t a_iNotifID);
  void OnTableInviteConsumedForSenderID(const std::string& a_strSenderID);
  void OnFriendRequestConsumedForSenderID(const std::string& a_strSenderID);

  // Sending (no sender waits for the post's result; the transport's listener logs it).
  static bool IsReadyToSendInvite();
  void SendJoinTableInvite(const std::string& a_strTitle, const std::string& a_strMessage, bool a_bAutoInvite,
                           const std::string& a_strTableName, std::int64_t a_lBetAmount,
                           const PlayerDataList& a_dictPlayerData);
  // In the senders that return a bool, false means the transport was not ready and nothing was
  // posted. True means the posts were handed over, not that they arrived, and an empty friend list
  // gives true as well.
  bool SendJoinTableInvitation(const std::string& a_strTitle, const std::string& a_strMessage, bool a_bAutoInvite,
                               const std::string& a_strTableName, std::int64_t a_lBetAmount,
                               const std::vector<InviteList>& a_FriendList);
  bool SendJoinTableInvite(const std::string& a_strTableName, std::int64_t a_lBetAmount,
                           const std::vector<InviteList>& a_FriendList);
  bool SendOfflineInvite(const std::string& a_strFriendPushNotificationID, const std::string& a_strFriendPlayfabID);
  bool SendOpenScreenNotification(const std::string& a_strReceiverID, const std::string& a_strScreenToOpen);
  bool SendFriendRequest(const std::string& a_strOtherPlayerPushNotificationID, bool a_bIsFriendRequest,
                         const std::string& a_strPlayfabID);
  bool SendStatusUpdateNotification(const std::string& a_strTitle, const std::string& a_strMessage,
                                    const std::vector<InviteList>& a_FriendList);
  bool SendNewFBLoginNotification(const std::vector<InviteList>& a_FriendList);
  bool SendGiftCoins(const std::vector<InviteList>& a_FriendList);

  void processNotification(const ToolBox::Services::PushPayload& aPayload, bool a_bUserIsActive);

 private:
  // Stores the entry and saves the list, then calls the overload below, which only decides whether
  // the handler is told. The order matters, since the handler is given the list with the new entry
  // in it.
  void CheckReadyAndNotify(const std::shared_ptr<NotificationEntry>& a_entry,
                           const ToolBox::Services::PushPayload& a_payload);
  void CheckReadyAndNotify(const ToolBox::Services::PushPayload& aPayload);
  std::int32_t UnusedTimeStamp(std::int32_t a_iNow);
  // Removes the entries the test picks and saves the list.
  template <class Remove>
  void RemoveWhere(Remove aRemove);

  // The qualified name is needed because the method PendingNotifications() hides the type of the
  // same name inside this class.
  Tumbleyard::PendingNotifications _pending;
};

}  // namespace Kestrune::Tumbleyard
