#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "services/notifications/notification_data_keys.h"
#include "services/notifications/push_notification_type.h"
#include "services/push/one_signal_manager.h"
#include "toolbox/logging/log.h"

namespace Kestrune::Tumbleyard {

using NotificationData = ToolBox::Services::PushPayload;

// A received in-app notification: a typed view over its data dictionary. The dictionary is shared, so
// an entry that takes another's data sees every later change to it.
class NotificationEntry {
 public:
  NotificationEntry() : m_data(std::make_shared<NotificationData>(NotificationData::object())) {}
  NotificationEntry(PushNotificationType a_type, std::int32_t a_iTimeStamp, const std::string& a_strSenderID,
                    const std::string& a_strSenderAvatarURL, const std::string& a_strReceiverID);
  virtual ~NotificationEntry() = default;
  NotificationEntry(const NotificationEntry&) = delete;
  NotificationEntry& operator=(const NotificationEntry&) = delete;

  virtual std::string getMessage() const = 0;

  // The entry of the type the data names, holding that very data; none for any other type.
  static std::unique_ptr<NotificationEntry> CreateFromRawData(std::shared_ptr<NotificationData> a_rawData);

  const std::shared_ptr<NotificationData>& RawData() const { return m_data; }
  void SetRawData(std::shared_ptr<NotificationData> a_data) { m_data = std::move(a_data); }

  PushNotificationType NotificationType() const;
  void SetNotificationType(PushNotificationType a_type) { SetCustomData(NotificationDataKeys::TYPE, NameOf(a_type)); }
  std::int32_t TimeStamp() const { return GetCustomData(NotificationDataKeys::TIMESTAMP); }
  void SetTimeStamp(std::int32_t a_iTimeStamp) { SetCustomData(NotificationDataKeys::TIMESTAMP, a_iTimeStamp); }
  std::string SenderID() const { return GetCustomData<std::string>(NotificationDataKeys::SENDERID); }
  void SetSenderID(const std::string& a_id) { SetCustomData(NotificationDataKeys::SENDERID, a_id); }
  std::string SenderAvatarURL() const { return GetCustomData<std::string>(NotificationDataKeys::SENDERAVATARURL); }
  void SetSenderAvatarURL(const std::string& a_url) { SetCustomData(NotificationDataKeys::SENDERAVATARURL, a_url); }
  std::string ReceiverID() const { return GetCustomData<std::string>(NotificationDataKeys::RECEIVERID); }
  void SetReceiverID(const std::string& a_id) { SetCustomData(NotificationDataKeys::RECEIVERID, a_id); }

  // The value as it is stored; a missing key or another type throws, as a programming error.
  template <class T>
  T GetCustomData(std::string_view a_key) const {
    return m_data->at(std::string(a_key)).get<T>();
  }
  // The value's text read as a 32-bit whole number: the form time stamps are read in.
  std::int32_t GetCustomData(std::string_view a_key) const;

  template <class T>
  void SetCustomData(std::string_view a_key, const T& a_data) {
    NotificationData value = a_data;
    ToolBox::Common::Utilities::Logger::Log::Info("Setting Custom Data: {0} with a key {1}",
                                                  value.is_string() ? value.get<std::string>() : value.dump(), a_key);
    (*m_data)[std::string(a_key)] = std::move(value);
  }

 private:
  std::shared_ptr<NotificationData> m_data;
};

}  // namespace Kestrune::Tumbleyard
