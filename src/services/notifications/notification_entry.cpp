/*
 * Fills an entry's dictionary, reads its type and time stamp back, and turns raw data into an
 * entry of the matching class. Raw data goes through CreateFromRawData, which settles the type
 * before it picks the class.
 */
#include "services/notifications/notification_entry.h"

#include <charconv>
#include <stdexcept>

#include "services/notifications/notification_entries.h"

namespace Kestrune::Tumbleyard {

namespace Keys = NotificationDataKeys;
using ToolBox::Common::Utilities::Logger::Log;

NotificationEntry::NotificationEntry(PushNotificationType a_type, std::int32_t a_iTimeStamp,
                                     const std::string& a_strSenderID, const std::string& a_strSenderAvatarURL,
                                     const std::string& a_strReceiverID)
    : NotificationEntry() {
  // The delegated default constructor has already made the dictionary these setters write to.
  SetNotificationType(a_type);
  SetTimeStamp(a_iTimeStamp);
  SetSenderID(a_strSenderID);
  SetSenderAvatarURL(a_strSenderAvatarURL);
  SetReceiverID(a_strReceiverID);
}

PushNotificationType NotificationEntry::NotificationType() const {
  const auto parsed = ParsePushNotificationType(GetCustomData<std::string>(Keys::TYPE));
  if (!parsed) throw std::invalid_argument("the entry's type names no notification type");
  return *parsed;
}

std::int32_t NotificationEntry::GetCustomData(std::string_view a_key) const {
  const NotificationData& value = m_data->at(std::string(a_key));
  // Numbers and texts take one path: 1700000000 and "1700000000" both parse, while 1.5 stops at
  // the point and throws.
  const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
  std::int32_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    throw std::invalid_argument("the value is no 32-bit whole number");
  }
  return number;
}

// The pointer must not be null. The data is shared, not copied, so the type name written back
// below is seen by every other holder of it.
std::unique_ptr<NotificationEntry> NotificationEntry::CreateFromRawData(std::shared_ptr<NotificationData> a_rawData) {
  const auto typeValue = a_rawData->find(std::string(Keys::TYPE));
  std::optional<PushNotificationType> type;
  if (typeValue != a_rawData->end() && typeValue->is_string())
    type = ParsePushNotificationType(typeValue->get<std::string>());
  if (!type || !IsEntryType(*type)) {
    Log::Warning("Unexpected Notification type: {0}",
                 typeValue != a_rawData->end()
                     ? (typeValue->is_string() ? typeValue->get<std::string>() : typeValue->dump())
                     : std::string());
    return nullptr;
  }
  (*a_rawData)[std::string(Keys::TYPE)] = std::string(NameOf(*type));
  std::unique_ptr<NotificationEntry> entry = MakeEmptyEntry(*type);
  // Replaces the blank dictionary; from here on the getters read the caller's data.
  entry->SetRawData(std::move(a_rawData));
  return entry;
}

}  // namespace Kestrune::Tumbleyard
