#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wire::push {

// The full universal date and time of a push's "send_after", as "Friday, 01 January 2027 00:01:00":
// weekday, day, month name, year and 24-hour time, in English whatever the device's language, so
// that every device and the relay read it alike. Whole seconds since 1970.
std::string FormatUniversalTime(std::int64_t unixSeconds);
// Nothing unless the text is exactly that form of a real date from 1970 to 9999; the weekday must match.
std::optional<std::int64_t> ParseUniversalTime(std::string_view text);

}  // namespace wire::push
