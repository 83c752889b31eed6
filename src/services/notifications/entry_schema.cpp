/*
 * Decides whether a notification's dictionary can be read by the entry class of its type. The keys
 * common to all entries are checked first, then those of the given type; Check walks a list of
 * keys and Fits judges each value by its kind. The lists mirror the getters of the entry classes,
 * so a key that a class starts to read needs a row here as well.
 */
#include "services/notifications/entry_schema.h"

#include <charconv>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <utility>

namespace Kestrune::Tumbleyard {
namespace {

namespace Keys = NotificationDataKeys;

// How an entry reads the value: Whole as a signed 64-bit integer, Stamp as a 32-bit number or the
// text of one.
enum class Kind { Text, Whole, Flag, Stamp };
using Field = std::pair<std::string_view, Kind>;

// Accepts the integers and texts that NotificationEntry::TimeStamp can turn into a number.
bool IsStamp(const NotificationData& value) {
  if (value.is_number_integer()) {
    // The JSON library keeps signed and unsigned integers apart, so each is compared in its own
    // type: 2147483648 is refused, -2147483648 accepted.
    return value.is_number_unsigned() ? value.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()
                                      : value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                                            value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
  }
  if (!value.is_string()) return false;
  const auto& text = value.get_ref<const std::string&>();
  std::int32_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be the number: "12a" stops early and fails, and a value beyond 32 bits
  // sets the error.
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

bool Fits(const NotificationData& value, Kind kind) {
  switch (kind) {
    case Kind::Text:
      return value.is_string();
    case Kind::Whole:
      // An unsigned value above the signed 64-bit maximum would not survive the read as int64. A
      // number such as 1.0 is no integer here and fails.
      return value.is_number_integer() &&
             !(value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max());
    case Kind::Flag:
      return value.is_boolean();
    case Kind::Stamp:
      return IsStamp(value);
  }
  return false;
}

bool Check(const NotificationData& data, std::initializer_list<Field> fields, std::string* problem) {
  for (const auto& [key, kind] : fields) {
    const auto found = data.find(std::string(key));
    if (found == data.end() || !Fits(*found, kind)) {
      if (problem != nullptr) *problem = key;
      return false;
    }
  }
  return true;
}

}  // namespace

bool IsWellFormedEntryData(PushNotificationType a_type, const NotificationData& a_data, std::string* problem) {
  // No key is at fault here, so `problem` stays untouched, as it does for NONE.
  if (!a_data.is_object()) return false;
  const bool common = Check(a_data,
                            {{Keys::TYPE, Kind::Text},
                             {Keys::TIMESTAMP, Kind::Stamp},
                             {Keys::SENDERID, Kind::Text},
                             {Keys::SENDERAVATARURL, Kind::Text},
                             {Keys::RECEIVERID, Kind::Text}},
                            problem);
  if (!common) return false;
  switch (a_type) {
    // One list serves both, because the automatic entry derives from the plain invitation and adds
    // no keys.
    case PushNotificationType::AUTO_INVITE_TABLE:
    case PushNotificationType::INVITE_TABLE:
      return Check(a_data,
                   {{Keys::SENDERNAME, Kind::Text},
                    {Keys::TABLEID, Kind::Text},
                    {Keys::TABLEPWD, Kind::Text},
                    {Keys::BETAMOUNT, Kind::Whole}},
                   problem);
    case PushNotificationType::NEWS_FEED:
      return Check(a_data, {{Keys::NEWSFEED, Kind::Text}}, problem);
    case PushNotificationType::GIFT_COINS:
      return Check(a_data, {{Keys::SENDERNAME, Kind::Text}, {Keys::COINS, Kind::Whole}}, problem);
    case PushNotificationType::FRIEND_REQUEST:
      return Check(a_data, {{Keys::SENDERNAME, Kind::Text}, {Keys::ISRECEIVEDREQUEST, Kind::Flag}}, problem);
    case PushNotificationType::OPEN_SCREEN:
      return Check(a_data, {{Keys::SCREEN_TO_OPEN, Kind::Text}, {Keys::TOP_TAB_TO_OPEN, Kind::Text}}, problem);
    case PushNotificationType::NONE:
      break;
  }
  return false;
}

}  // namespace Kestrune::Tumbleyard
