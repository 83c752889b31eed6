#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Kestrune::Tumbleyard {

enum class PushNotificationType : std::int32_t {
  AUTO_INVITE_TABLE = 0,
  INVITE_TABLE = 1,
  NEWS_FEED = 2,
  GIFT_COINS = 3,
  FRIEND_REQUEST = 4,
  OPEN_SCREEN = 5,
  NONE = 6,
};

// A member's name, case-sensitive, or a decimal number, which may name no member. Nothing otherwise.
std::optional<PushNotificationType> ParsePushNotificationType(std::string_view text);
std::string_view NameOf(PushNotificationType type);
// The six kinds an entry can be; NONE and numbers outside them are never valid in a push or the store.
inline bool IsEntryType(PushNotificationType type) {
  return static_cast<std::int32_t>(type) >= 0 && static_cast<std::int32_t>(type) <= 5;
}
inline bool IsTableInvite(PushNotificationType type) {
  return type == PushNotificationType::AUTO_INVITE_TABLE || type == PushNotificationType::INVITE_TABLE;
}

}  // namespace Kestrune::Tumbleyard

namespace engine {
template <class E>
struct EnumNames;
template <>
struct EnumNames<Kestrune::Tumbleyard::PushNotificationType> {
  static constexpr std::array<std::string_view, 7> names = {
      "AUTO_INVITE_TABLE", "INVITE_TABLE", "NEWS_FEED", "GIFT_COINS", "FRIEND_REQUEST", "OPEN_SCREEN", "NONE"};
};
}  // namespace engine
