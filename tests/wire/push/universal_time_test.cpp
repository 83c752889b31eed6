/*
 * Checks the conversion between seconds since 1970 and a fixed English date text in both
 * directions, then checks that near misses of that text are refused.
 */
#include <gtest/gtest.h>

#include "wire/push/universal_time.h"

namespace {

using wire::push::FormatUniversalTime;
using wire::push::ParseUniversalTime;

TEST(UniversalTime, WritesWeekdayDayMonthYearAndTime) {
  const struct {
    std::int64_t seconds;
    const char* text;
  } cases[] = {
      {0, "Thursday, 01 January 1970 00:00:00"},
      {1'767'225'600, "Thursday, 01 January 2026 00:00:00"},
      {1'767'225'660, "Thursday, 01 January 2026 00:01:00"},
      {951'782'400 + 86'399, "Tuesday, 29 February 2000 23:59:59"},
      {1'798'761'599, "Thursday, 31 December 2026 23:59:59"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatUniversalTime(c.seconds), c.text);
    EXPECT_EQ(ParseUniversalTime(c.text), c.seconds) << c.text;
  }
}

TEST(UniversalTime, RefusesAnythingButThatForm) {
  // Each text strays from the form or the calendar: 1 January 2026 was a Thursday, not a Friday,
  // April has 30 days, and hours stop at 23. A one-digit day, a trailing space and a lower-case
  // weekday are refused too.
  for (const char* text :
       {"", "Thursday, 01 January 2026", "Friday, 01 January 2026 00:00:00", "Thursday, 31 April 2026 00:00:00",
        "Thursday, 01 Janvier 2026 00:00:00", "Thursday, 01 January 2026 24:00:00", "Thursday, 1 January 2026 00:00:00",
        "Thursday, 01 January 2026 00:00:00 ", "thursday, 01 January 2026 00:00:00"}) {
    EXPECT_FALSE(ParseUniversalTime(text)) << text;
  }
}

}  // namespace
