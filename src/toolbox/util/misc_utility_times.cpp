#include <fmt/chrono.h>
#include <fmt/format.h>

#include "toolbox/logging/log.h"
#include "toolbox/util/helpers.h"
#include "toolbox/util/misc_utility.h"
#include "toolkit/localization/vox_localization.h"
#include "toolkit/text/composite_format.h"

namespace {

using CorbelEngine::Localization::VoxLocalization;
using Kestrune::ToolBox::Common::Utilities::Helpers;
using Kestrune::ToolBox::Common::Utilities::Logger::Log;

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

// A span in its components, as a calendar-free clock shows it.
struct Span {
  std::int64_t milliseconds;
  std::int64_t TotalSeconds() const { return milliseconds / 1000; }
  std::int64_t Days() const { return TotalSeconds() / kDay; }
  std::int64_t Hours() const { return TotalSeconds() % kDay / kHour; }
  std::int64_t Minutes() const { return TotalSeconds() % kHour / kMinute; }
  std::int64_t Seconds() const { return TotalSeconds() % kMinute; }
};

MiscUtility::TimePoint Now() {
  return MiscUtility::TimePoint(std::chrono::milliseconds(Helpers::getUnixEpochTimestampMS()));
}

Span Between(MiscUtility::TimePoint from, MiscUtility::TimePoint to) {
  return {std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count()};
}

std::string DateText(MiscUtility::TimePoint moment) {
  return fmt::format("{:%Y-%m-%d %H:%M:%S}", std::chrono::time_point_cast<std::chrono::seconds>(moment));
}

std::string Word(std::string_view key) { return VoxLocalization::GetValueOf(key, true); }

std::string Counted(std::string_view key, std::int64_t number) {
  return VoxLocalization::GetFormatedValueOf(key, number);
}

std::string TimeAgo(Span span) {
  const std::int64_t seconds = span.TotalSeconds();
  if (span.milliseconds == 0) return Word("right_now");
  if (seconds < kMinute) return Counted(span.Seconds() == 1 ? "second_ago" : "seconds_ago", span.Seconds());
  if (seconds < 2 * kMinute) return Counted("minute_ago", span.Minutes());
  if (seconds < 45 * kMinute) return Counted("minutes_ago", span.Minutes());
  if (seconds < 90 * kMinute) return Counted("hour_ago", span.Hours());
  if (seconds < kDay) return Counted("hours_ago", span.Hours());
  if (seconds < 2 * kDay) return Word("yesterday");
  if (seconds < 30 * kDay) return Counted("days_ago", span.Days());
  if (seconds < 360 * kDay) {
    std::int64_t months = span.Days() / 30;
    return months <= 1 ? VoxLocalization::GetFormatedValueOf("month_ago", "1") : Counted("months_ago", months);
  }
  std::int64_t years = span.Days() / 365;
  return years <= 1 ? VoxLocalization::GetFormatedValueOf("year_ago", "1") : Counted("years_ago", years);
}

// The two largest components of the time left, with their unit keys.
struct TimeLeft {
  std::int64_t first;
  std::string_view firstUnit;
  std::int64_t second;
  std::string_view secondUnit;
  std::string_view shortFormat;
};

TimeLeft Left(Span span) {
  if (span.Days() > 0) return {span.Days(), "days", span.Hours(), "hours", "{0:D2}d {1:D2}h"};
  if (span.Hours() > 0) return {span.Hours(), "hours", span.Minutes(), "minutes", "{0:D2}h {1:D2}m"};
  return {span.Minutes(), "minutes", span.Seconds(), "seconds", "{0:D2}m {1:D2}s"};
}

bool HasPassed(Span span, MiscUtility::TimePoint now, MiscUtility::TimePoint to) {
  if (span.milliseconds > 0) return false;
  Log::Warning("Misc Utility : getTimeTo : Required Date has already passed. Current time => {0}, required time {1}",
               DateText(now), DateText(to));
  return true;
}

}  // namespace

std::int32_t MiscUtility::getTimeStamp() { return Helpers::getUnixEpochTimestamp(); }

std::string MiscUtility::getTimeSinceString(TimePoint aPast) {
  TimePoint now = Now();
  Span span = Between(aPast, now);
  if (span.milliseconds < 0) {
    Log::Warning(
        "MiscUtility : getTimeSinceString : Input date is in the future. Current date => {0}, input date => {1}",
        DateText(now), DateText(aPast));
    return {};
  }
  return TimeAgo(span);
}

std::string MiscUtility::getTimeTo(TimePoint aTo) {
  TimePoint now = Now();
  Span span = Between(now, aTo);
  if (HasPassed(span, now, aTo)) return Word("UNAVAILABLE");
  TimeLeft left = Left(span);
  return toolkit::Format(left.shortFormat, left.first, left.second);
}

std::string MiscUtility::getTimeToString(TimePoint aTo) {
  TimePoint now = Now();
  Span span = Between(now, aTo);
  if (HasPassed(span, now, aTo)) return Word("UNAVAILABLE");
  TimeLeft left = Left(span);
  return toolkit::Format("{0:D2}{1} {2:D2}{3}", left.first, Word(left.firstUnit), left.second, Word(left.secondUnit));
}

std::string MiscUtility::getTimeSince(TimePoint aFrom) {
  TimePoint now = Now();
  Span span = Between(aFrom, now);
  if (span.milliseconds < 0) {
    Log::Warning("Misc Utility : getTimeSince : Input date is in the future. Current date => {0}, input date => {1}",
                 DateText(now), DateText(aFrom));
    return {};
  }
  return toolkit::Format("{0:D2}:{1:D2}", span.Minutes(), span.Seconds());
}
