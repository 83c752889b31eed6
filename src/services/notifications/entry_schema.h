#pragma once

#include <string>

#include "services/notifications/notification_entry.h"

namespace Kestrune::Tumbleyard {

// Whether the data holds every key its entry class reads, each of the type that class reads it as;
// the first key that does not, in `problem`. A time stamp may be a number or its text.
bool IsWellFormedEntryData(PushNotificationType a_type, const NotificationData& a_data, std::string* problem);

}  // namespace Kestrune::Tumbleyard
