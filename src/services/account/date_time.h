#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Kestrune::ToolBox::Accounts {

// Dates of the accounts layer, to the second, in UTC.
using DateTime = std::chrono::sys_seconds;

// The latest date there is; stands for "never" and "not known".
inline constexpr DateTime kMaxDate = std::chrono::sys_days{std::chrono::year{9999} / 12 / 31} + std::chrono::hours{23} +
                                     std::chrono::minutes{59} + std::chrono::seconds{59};

inline DateTime FromUnixSeconds(std::int64_t seconds) { return DateTime{std::chrono::seconds{seconds}}; }

// "YYYY-MM-DDThh:mm:ssZ".
std::string ToIso8601(DateTime time);
// Nothing unless the text has exactly that form.
std::optional<DateTime> FromIso8601(std::string_view text);

}  // namespace Kestrune::ToolBox::Accounts
