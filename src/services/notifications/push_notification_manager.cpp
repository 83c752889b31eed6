/*
 * Receives pushes from the transport, keeps the entries made from them in the pending list, and
 * tells the application's handler about them. A push passes through processNotification, gets a
 * time stamp that no pending entry has, is merged or appended, and is saved before the handler is
 * called. The stamp then serves as the entry's id when it is looked up or consumed. Lookups,
 * filters and removals work on the same list, which is read from the store at its first use.
 */
#include "services/notifications/push_notification_manager.h"

#include <algorithm>

#include "services/account/account_manager.h"
#include "services/notifications/notification_application.h"
#include "services/notifications/push_entry_builder.h"
#include "toolbox/util/misc_utility.h"

namespace Kestrune::Tumbleyard {
namespace {

namespace Keys = NotificationDataKeys;
using ToolBox::Accounts::AccountManager;
using ToolBox::Common::Utilities::Logger::Log;
using ToolBox::Services::OneSignalManager;
using ToolBox::Services::PushPayload;

// Holds the handler in the runtime's local storage, so it is reached through a static method and
// does not belong to one manager.
struct NotificationCallbacks {
  PushNotificationManager::CallbackPushNotificationRecieved received;
};

std::string ReceiverOf(const PushPayload& payload) {
  const auto found = payload.find(std::string(Keys::RECEIVERID));
  if (found == payload.end()) return {};
  return found->is_string() ? found->get<std::string>() : found->dump();
}

}  // namespace

PushNotificationManager::CallbackPushNotificationRecieved& PushNotificationManager::onPushNotificationRecieved() {
  return engine::Runtime::Current().Local<NotificationCallbacks>().received;
}

void PushNotificationManager::Awake() { OneSignalManager::Instance().SetListener(this); }

void PushNotificationManager::OnDestroy() {
  OneSignalManager& transport = OneSignalManager::Instance();
  // Clears the listener only while it is still this object; another listener that has registered
  // since then stays in place.
  if (transport.Listener() == this) transport.SetListener(nullptr);
}

void PushNotificationManager::Init() {
  Log::Info("PushNotificationManager::initialize");
  OneSignalManager::Instance().SetListener(this);
}

void PushNotificationManager::onOneSignalReady(bool aReady) {
  Log::Info("PushNotificationManager::onOneSignalReady: {0}", aReady);
}

void PushNotificationManager::onOneSignalPushSent(bool aSuccess) {
  Log::Info("PushNotificationManager::onOneSignalPushSent: {0}", aSuccess);
}

void PushNotificationManager::onOneSignalPushRecieved(const std::string& aTitle, const std::string& aMessage,
                                                      PushPayload* aPayload, bool aUserIsActive) {
  Log::Info("PushNotificationManager::onOneSignalPushRecieved: aTitle: {0}, aMessage: {1}, aUserIsActive: {2}", aTitle,
            aMessage, aUserIsActive);
  // The title and message are only logged; without a payload there is nothing to build an entry
  // from.
  if (aPayload != nullptr) processNotification(*aPayload, aUserIsActive);
}

void PushNotificationManager::processNotification(const PushPayload& aPayload, bool a_bUserIsActive) {
  const std::int32_t stamp = UnusedTimeStamp(MiscUtility::getTimeStamp());
  // No entry means the push was refused or not wanted, and then the list, the store and the
  // handler are left untouched.
  if (std::shared_ptr<NotificationEntry> entry = EntryOfPush(aPayload, a_bUserIsActive, stamp)) {
    CheckReadyAndNotify(entry, aPayload);
  }
}

// Entries are consumed by their time stamp, so two received in one second would answer for each
// other: a later one takes the next second that no pending entry has.
std::int32_t PushNotificationManager::UnusedTimeStamp(std::int32_t a_iNow) {
  // The lookup goes through the pending list and loads it if needed, so entries from an earlier
  // run count too. With 100 and 101 taken, a push received at 100 gets 102, so a stamp can lie
  // ahead of the clock.
  std::int32_t stamp = a_iNow;
  while (getNotificationWithID(stamp) != nullptr) ++stamp;
  return stamp;
}

void PushNotificationManager::CheckReadyAndNotify(const std::shared_ptr<NotificationEntry>& a_entry,
                                                  const PushPayload& a_payload) {
  NotificationList& list = PendingNotifications();
  const auto earlier =
      IsTableInvite(a_entry->NotificationType()) ? FindTableInviteFrom(list, a_entry->SenderID()) : list.end();
  if (earlier != list.end()) {
    // The earlier invitation keeps its class and moves to the end with the new invitation's data.
    std::shared_ptr<NotificationEntry> kept = *earlier;
    // The shared pointer taken above keeps the entry alive through the erase, which also makes the
    // iterator invalid. With A's invitation first in A, B, C, a new one from A leaves B, C, A.
    kept->SetRawData(a_entry->RawData());
    list.erase(earlier);
    list.push_back(std::move(kept));
  } else {
    list.push_back(a_entry);
  }
  // Saved before anyone is told, so the entry is in the list and handed to the store even when the
  // application is not ready or the push is for another player.
  SaveAllNotificationsToPlayerPrefs();
  CheckReadyAndNotify(a_payload);
}

void PushNotificationManager::CheckReadyAndNotify(const PushPayload& aPayload) {
  const bool ready = LiveNotificationApplication() != nullptr;
  const bool named = aPayload.contains(std::string(Keys::RECEIVERID));
  const std::string& localId = AccountManager::LocalPlayer().Id();
  Log::Warning("PushNotificationManager::onOneSignalPushRecieved bLocalPlayerReady: {0}", ready);
  Log::Warning("PushNotificationManager::onOneSignalPushRecieved ContainsKey RECEIVERID: {0}", named);
  Log::Warning("PushNotificationManager::onOneSignalPushRecieved bLocalPlayerReady: {0}", localId);
  if (!ready) {
    Log::Warning("PushNotificationManager::CheckReadyAndNotify bLocalPlayerReady: {0}", ready);
    // Nothing is lost by leaving here: the entry is already in the pending list and can be fetched
    // from it later.
    return;
  }
  // A push that names another receiver stays pending but is not announced. One that names nobody
  // is taken as meant for whoever is playing.
  if (named && ReceiverOf(aPayload) != localId) return;
  if (named)
    Log::Warning("PushNotificationManager::onOneSignalPushRecieved ContainsKey RECEIVERID: {0}", ReceiverOf(aPayload));
  if (const auto& handler = onPushNotificationRecieved()) {
    auto keep = handler;  // the handler may replace itself
    // The handler gets the live list by reference and may change it; its result is not used, and
    // the list is not saved again after the call.
    keep(PendingNotifications());
  }
}

std::shared_ptr<NotificationEntry> PushNotificationManager::getNotificationWithID(std::int32_t a_iID) {
  for (const auto& entry : PendingNotifications()) {
    // The first match in list order wins. The returned pointer shares ownership, so the entry
    // stays usable after it has been removed from the list.
    if (entry->TimeStamp() == a_iID) return entry;
  }
  return nullptr;
}

NotificationList PushNotificationManager::getNotificationsForUser() {
  return getNotificationsForUser(AccountManager::LocalPlayer().Id());
}

NotificationList PushNotificationManager::getNotificationsForUser(const std::string& a_strUserID) {
  NotificationList found;
  for (const auto& entry : PendingNotifications()) {
    const std::string receiver = entry->ReceiverID();
    // An entry without a receiver belongs to every user. The result is a new list that shares the
    // entries: dropping one from it leaves the pending list alone, but changing an entry shows in
    // both.
    if (receiver.empty() || receiver == a_strUserID) found.push_back(entry);
  }
  return found;
}

NotificationList PushNotificationManager::FilterNotificationsByType(const NotificationList& lstNotifications,
                                                                    const std::vector<PushNotificationType>& types) {
  NotificationList found;
  for (const auto& entry : lstNotifications) {
    // Keeps the order of the input list; with no types given, nothing matches and the result is
    // empty.
    if (std::find(types.begin(), types.end(), entry->NotificationType()) != types.end()) found.push_back(entry);
  }
  return found;
}

NotificationList PushNotificationManager::FilterNotificationsByType(const std::vector<PushNotificationType>& types) {
  return FilterNotificationsByType(PendingNotifications(), types);
}

// The body is in this source file, so only code here can use the template; a call from another
// source file would find no definition to link with.
template <class Remove>
void PushNotificationManager::RemoveWhere(Remove aRemove) {
  NotificationList& list = PendingNotifications();
  list.erase(std::remove_if(list.begin(), list.end(), aRemove), list.end());
  // Runs even when nothing matched, so each call writes the whole list.
  SaveAllNotificationsToPlayerPrefs();
}

void PushNotificationManager::OnNotificationConsumed(std::int32_t a_iNotifID, bool /*a_bUpdateNotificationCount*/) {
  const std::shared_ptr<NotificationEntry> entry = getNotificationWithID(a_iNotifID);
  if (!entry) return;
  // Compares pointers and not stamps, so just the entry that was found goes, even if another one
  // carries the same stamp.
  RemoveWhere([&entry](const auto& candidate) { return candidate == entry; });
}

void PushNotificationManager::OnTableInviteConsumedForSenderID(std::int32_t a_iNotifID) {
  if (const std::shared_ptr<NotificationEntry> entry = getNotificationWithID(a_iNotifID)) {
    // One id clears all table invitations of its sender, automatic ones included. The pointer held
    // here keeps the entry alive while the overload takes it out of the list.
    OnTableInviteConsumedForSenderID(entry->SenderID());
  }
}

void PushNotificationManager::OnTableInviteConsumedForSenderID(const std::string& a_strSenderID) {
  RemoveWhere([&a_strSenderID](const auto& entry) {
    return IsTableInvite(entry->NotificationType()) && entry->SenderID() == a_strSenderID;
  });
}

void PushNotificationManager::OnFriendRequestConsumedForSenderID(const std::string& a_strSenderID) {
  RemoveWhere([&a_strSenderID](const auto& entry) {
    // The request flag plays no part, so a friend request and a notice of acceptance from this
    // sender are both removed.
    return entry->NotificationType() == PushNotificationType::FRIEND_REQUEST && entry->SenderID() == a_strSenderID;
  });
}

}  // namespace Kestrune::Tumbleyard
