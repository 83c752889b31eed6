/*
 * Turns push kinds into text and back through one name table whose positions equal the enumerator
 * values, so a new enumerator must take the same place in both.
 */
#include "services/notifications/push_notification_type.h"

#include <charconv>

namespace Kestrune::Tumbleyard {

std::optional<PushNotificationType> ParsePushNotificationType(std::string_view text) {
  const auto& names = engine::EnumNames<PushNotificationType>::names;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == text) return static_cast<PushNotificationType>(i);
  }
  if (text.empty()) return std::nullopt;
  std::int32_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must fill the whole text: "3" gives GIFT_COINS, "3x" or a value beyond 32 bits
  // gives nothing, and "42" passes although NameOf then returns empty text for it.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return static_cast<PushNotificationType>(number);
}

std::string_view NameOf(PushNotificationType type) {
  const auto& names = engine::EnumNames<PushNotificationType>::names;
  const auto index = static_cast<std::int32_t>(type);
  return index >= 0 && static_cast<std::size_t>(index) < names.size() ? names[static_cast<std::size_t>(index)]
                                                                      : std::string_view();
}

}  // namespace Kestrune::Tumbleyard
