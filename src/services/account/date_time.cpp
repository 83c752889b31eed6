/*
 * Converts between UTC times in whole seconds and one fixed 20-character text form.
 */
#include "services/account/date_time.h"

#include <fmt/format.h>

#include <charconv>

namespace Kestrune::ToolBox::Accounts {

namespace {

// Needs at + width to lie within text, which FromIso8601 ensures by checking the length first. A
// field that ends early fails, as "1a" does because parsing stops at the a.
bool ReadNumber(std::string_view text, std::size_t at, std::size_t width, int& value) {
  const char* first = text.data() + at;
  const auto [end, error] = std::from_chars(first, first + width, value);
  return error == std::errc{} && end == first + width;
}

}  // namespace

std::string ToIso8601(DateTime time) {
  // Flooring keeps the clock part non-negative before 1970 too: -1 second gives the day 1969-12-31
  // and 23:59:59.
  const auto days = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::year_month_day date{days};
  const std::chrono::hh_mm_ss clock{time - days};
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count());
}

std::optional<DateTime> FromIso8601(std::string_view text) {
  // The length test must come first, since the tests after it index up to text[19].
  if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':' ||
      text[19] != 'Z') {
    return std::nullopt;
  }
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!ReadNumber(text, 0, 4, year) || !ReadNumber(text, 5, 2, month) || !ReadNumber(text, 8, 2, day) ||
      !ReadNumber(text, 11, 2, hour) || !ReadNumber(text, 14, 2, minute) || !ReadNumber(text, 17, 2, second)) {
    return std::nullopt;
  }
  const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                         std::chrono::day{static_cast<unsigned>(day)}};
  // Well-formed text can still name no real day, as 2023-02-30 does; a leap second of 60 is
  // refused as well.
  if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return std::chrono::sys_days{date} + std::chrono::hours{hour} + std::chrono::minutes{minute} +
         std::chrono::seconds{second};
}

}  // namespace Kestrune::ToolBox::Accounts
