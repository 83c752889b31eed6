#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "services/notifications/notification_entry.h"

namespace Kestrune::Tumbleyard {

using NotificationList = std::vector<std::shared_ptr<NotificationEntry>>;

// The notifications waiting to be shown, oldest first, kept in the local store. The list is read at
// its first use; from then on memory is the truth and each change is saved by the one who made it.
class PendingNotifications {
 public:
  static constexpr std::string_view NOTIFCATIONS_SECTION = "notifications";
  static constexpr std::string_view NOTIFICATION_DATA_KEY = "notifdata";

  NotificationList& List();
  bool LoadedFromPlayerPref() const { return _loaded; }
  void SetLoadedFromPlayerPref(bool a_loaded) { _loaded = a_loaded; }

  void ReadAllNotificationsFromPlayerPrefs();
  void SaveAllNotificationsToPlayerPrefs();

 private:
  NotificationList lstPendingNotifications;
  bool _loaded = false;
};

// The first table invitation, automatic or not, from that sender.
NotificationList::iterator FindTableInviteFrom(NotificationList& a_list, const std::string& a_strSenderID);

}  // namespace Kestrune::Tumbleyard
