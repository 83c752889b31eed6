/*
 * Turns the stored text into the list of pending entries and the list back into text. Reading
 * parses a JSON array, builds and checks an entry for each element, and puts the result in place
 * only after the whole array has been walked. List() starts that read while the loaded flag is
 * unset, and saving goes through List() as well, so with the flag left alone the store is not
 * overwritten before a read was tried.
 */
#include "services/notifications/pending_notifications.h"

#include <algorithm>

#include "services/notifications/entry_schema.h"
#include "toolbox/storage/storage_manager.h"

namespace Kestrune::Tumbleyard {
namespace {

using ToolBox::Common::Utilities::Logger::Log;
using ToolBox::Common::Utilities::Storage::ReturnCode;
using ToolBox::Common::Utilities::Storage::StorageManager;

std::string TextOf(const NotificationData& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

// The element's members, in order, in a dictionary of its own; none when it is no object.
std::shared_ptr<NotificationData> CopyMembers(const NotificationData& element) {
  if (!element.is_object()) return nullptr;
  auto data = std::make_shared<NotificationData>(NotificationData::object());
  for (const auto& [key, value] : element.items()) {
    Log::Info("Adding Data With key: {0}, data: {1}", key, TextOf(value));
    (*data)[key] = value;
  }
  return data;
}

std::shared_ptr<NotificationEntry> EntryOf(const NotificationData& element) {
  auto data = CopyMembers(element);
  if (!data) return nullptr;
  std::shared_ptr<NotificationEntry> entry = NotificationEntry::CreateFromRawData(data);
  if (!entry) return nullptr;
  std::string problem;
  // The check uses the entry's own type and data, so one bad element is dropped with a line in the
  // log while the rest of the list still loads.
  if (!IsWellFormedEntryData(entry->NotificationType(), *entry->RawData(), &problem)) {
    Log::Warning("Notification entry dropped: its value {0} is missing or of the wrong type", problem);
    return nullptr;
  }
  return entry;
}

}  // namespace

NotificationList::iterator FindTableInviteFrom(NotificationList& a_list, const std::string& a_strSenderID) {
  return std::find_if(a_list.begin(), a_list.end(), [&a_strSenderID](const auto& entry) {
    return IsTableInvite(entry->NotificationType()) && entry->SenderID() == a_strSenderID;
  });
}

NotificationList& PendingNotifications::List() {
  if (!_loaded) ReadAllNotificationsFromPlayerPrefs();
  return lstPendingNotifications;
}

void PendingNotifications::ReadAllNotificationsFromPlayerPrefs() {
  std::string stored;
  if (StorageManager::Local().get(NOTIFCATIONS_SECTION, NOTIFICATION_DATA_KEY, stored) != ReturnCode::OK)
    stored.clear();
  // Set before the early returns, so a failed read or an empty store also counts as loaded and
  // List() does not go back to the store at each call.
  _loaded = true;
  if (stored.empty()) {
    lstPendingNotifications.clear();
    return;
  }
  // With exceptions turned off, text that is not JSON comes back as a discarded value, which is no
  // array and so ends in the same branch as a wrong type.
  const auto array = NotificationData::parse(stored, nullptr, false);
  if (!array.is_array()) {
    Log::Warning("Stored notifications are not a list; none are kept");
    lstPendingNotifications.clear();
    return;
  }
  Log::Info("Reading Notifications, total found: {0}", array.size());
  NotificationList loaded;
  for (const auto& element : array) {
    Log::Info("itemt: {0}", element.dump());
    std::shared_ptr<NotificationEntry> entry = EntryOf(element);
    if (!entry) {
      Log::Warning("Notification entry deserialized was null!!");
      continue;
    }
    Log::Info("Entry created type: {0}", entry->NotificationType());
    // Only a later invitation replaces an invitation; other news from the sender stays beside it.
    const auto earlier =
        IsTableInvite(entry->NotificationType()) ? FindTableInviteFrom(loaded, entry->SenderID()) : loaded.end();
    // The earlier invitation keeps its place and takes the later data: invitations from A, B and
    // again A load as two entries, A first.
    if (earlier != loaded.end()) {
      (*earlier)->SetRawData(entry->RawData());
    } else {
      loaded.push_back(std::move(entry));
    }
  }
  lstPendingNotifications = std::move(loaded);
}

void PendingNotifications::SaveAllNotificationsToPlayerPrefs() {
  NotificationData array = NotificationData::array();
  for (const auto& entry : List()) array.push_back(*entry->RawData());
  StorageManager::Local().set(NOTIFCATIONS_SECTION, NOTIFICATION_DATA_KEY, array.dump());
}

}  // namespace Kestrune::Tumbleyard
