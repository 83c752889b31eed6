/*
 * Turns Unix seconds into the English date text of a push and back. The two public functions
 * mirror each other and share the name tables, so any text written for a date in the years 1970 to
 * 9999 parses back to the same second. Parsing walks the text from left to right with one moving
 * offset, then checks the calendar date and its weekday.
 */
#include "wire/push/universal_time.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>

namespace wire::push {
namespace {

// Indexed by c_encoding, which counts from 0 for Sunday to 6 for Saturday, so the order must stay.
constexpr std::array<std::string_view, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
constexpr std::int64_t kSecondsPerDay = 86400;

std::string_view WeekdayOf(std::chrono::sys_days day) { return kWeekdays[std::chrono::weekday(day).c_encoding()]; }

// Reads exactly `width` digits at `at`.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t width) {
  if (at + width > text.size()) return std::nullopt;
  int value = 0;
  const char* begin = text.data() + at;
  // from_chars stops at the first character that cannot continue the number, so "1 " read with
  // width 2 ends early and is refused.
  const auto [end, error] = std::from_chars(begin, begin + width, value);
  if (error != std::errc() || end != begin + width) return std::nullopt;
  return value;
}

}  // namespace

std::string FormatUniversalTime(std::int64_t unixSeconds) {
  // Rounding down, not towards zero, keeps the rest within 0 to 86399 for times before 1970 too:
  // -1 gives day -1 and rest 86399, which is 23:59:59. For 1798761660 the day is 20819 and the
  // rest 60, giving "Friday, 01 January 2027 00:01:00".
  const auto day = std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds(std::chrono::seconds(unixSeconds)));
  const std::int64_t rest = unixSeconds - day.time_since_epoch().count() * kSecondsPerDay;
  const std::chrono::year_month_day date(day);
  std::array<char, 64> text{};
  // Passing data() to %s works because each month name views a whole literal, which ends in a zero
  // byte.
  std::snprintf(text.data(), text.size(), ", %02u %s %04d %02d:%02d:%02d", static_cast<unsigned>(date.day()),
                kMonths[static_cast<unsigned>(date.month()) - 1].data(), static_cast<int>(date.year()),
                static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60));
  return std::string(WeekdayOf(day)) + text.data();
}

std::optional<std::int64_t> ParseUniversalTime(std::string_view text) {
  const auto comma = text.find(", ");
  if (comma == std::string_view::npos) return std::nullopt;
  const std::string_view weekday = text.substr(0, comma);
  std::size_t at = comma + 2;
  const auto day = Digits(text, at, 2);
  if (!day || text.size() <= at + 2 || text[at + 2] != ' ') return std::nullopt;
  at += 3;
  const auto monthEnd = text.find(' ', at);
  if (monthEnd == std::string_view::npos) return std::nullopt;
  int month = 0;
  for (std::size_t i = 0; i < kMonths.size(); ++i) {
    if (kMonths[i] == text.substr(at, monthEnd - at)) month = static_cast<int>(i) + 1;
  }
  at = monthEnd + 1;
  const auto year = Digits(text, at, 4);
  const auto hours = Digits(text, at + 5, 2);
  const auto minutes = Digits(text, at + 8, 2);
  const auto seconds = Digits(text, at + 11, 2);
  // The length test must stand before the index tests, since it proves that those positions exist;
  // it also refuses trailing text.
  if (month == 0 || !year || !hours || !minutes || !seconds || text.size() != at + 13 || text[at + 4] != ' ' ||
      text[at + 7] != ':' || text[at + 10] != ':') {
    return std::nullopt;
  }
  if (*year < 1970 || *hours > 23 || *minutes > 59 || *seconds > 59 || *day < 1) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(*day))};
  if (!date.ok()) return std::nullopt;  // 31 April
  const std::chrono::sys_days days(date);
  if (WeekdayOf(days) != weekday) return std::nullopt;
  return days.time_since_epoch().count() * kSecondsPerDay + *hours * 3600 + *minutes * 60 + *seconds;
}

}  // namespace wire::push
