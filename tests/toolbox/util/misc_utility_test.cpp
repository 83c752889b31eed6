/*
 * These tests check how MiscUtility turns amounts, links and times into text. The amount and link
 * tests need no device. The time tests do, since the results depend on its clock and on the words
 * of a VoxLocalization component, which the fixture fills with marked keys so that a result shows
 * exactly which word was chosen.
 */
#include <chrono>

#include "toolbox/support/toolbox_device.h"
#include "toolbox/util/misc_utility.h"
#include "toolkit/localization/vox_localization.h"

namespace {

using CorbelEngine::Localization::Language;
using CorbelEngine::Localization::VoxLocalization;
using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

TEST(MiscUtilityAmounts, ShortForms) {
  struct Case {
    std::int64_t amount;
    const char* text;
  };
  // Amounts are rounded to two decimals, which are left out when both are zero: 1,005 gives 1.01K
  // and 1,000 gives 1K. The unit is chosen before rounding, so 999,999 becomes 1,000K and not 1M.
  for (const Case& c : {Case{999, "999"}, Case{1'000, "1K"}, Case{1'500, "1.50K"}, Case{1'234'567, "1.23M"},
                        Case{999'999, "1,000K"}, Case{2'500'000'000, "2.50B"}, Case{1'000'000, "1M"},
                        Case{1'010'000, "1.01M"}, Case{1'005, "1.01K"}, Case{3'000'000'000'000, "3T"}}) {
    EXPECT_EQ(MiscUtility::ConvertToCurrencyString(c.amount), c.text) << c.amount;
  }
  EXPECT_EQ(MiscUtility::ConvertToCurrencyStringFrom10K(9'999), "9,999");
  EXPECT_EQ(MiscUtility::ConvertToCurrencyStringFrom10K(10'000), "10K");
  // Only the digits before the decimal point are grouped.
  EXPECT_EQ(MiscUtility::DigitGroup3("1234567.5"), "1,234,567.5");
  EXPECT_EQ(MiscUtility::DigitGroup3("123"), "123");
  EXPECT_EQ(MiscUtility::DigitGroup3(""), "");
}

TEST(MiscUtilityLinks, MailLinkEncodesOnlyBreaksTabsAndBlanks) {
  // A line break becomes %0D%0A and a tab four encoded blanks, while & is passed through as it is.
  EXPECT_EQ(MiscUtility::MailToLink("a@b.c", "Hi there", "line one\nline\ttwo & more", ""),
            "mailto:a@b.c?subject=Hi%20there&body=line%20one%0D%0Aline%20%20%20%20two%20&%20more&cc=");
  // A carriage return with its line feed counts as one break, and a lone carriage return counts as
  // one too.
  EXPECT_EQ(MiscUtility::FormatURL("a\r\nb\rc"), "a%0D%0Ab%0D%0Ac");
}

class MiscUtilityTimes : public toolbox_testing::ToolboxTest {
 protected:
  // Each word reads as its key, and a counted one shows its number after a colon.
  MiscUtilityTimes() {
    CorbelEngine::Localization::LocalizedItems items;
    for (const char* key : {"right_now", "yesterday", "UNAVAILABLE", "days", "hours", "minutes", "seconds"}) {
      items.emplace_back(key, "<" + std::string(key) + ">");
    }
    for (const char* key : {"second_ago", "seconds_ago", "minute_ago", "minutes_ago", "hour_ago", "hours_ago",
                            "days_ago", "month_ago", "months_ago", "year_ago", "years_ago"}) {
      items.emplace_back(key, "<" + std::string(key) + ":{0}>");
    }
    device.runtime().CreateObject("Localization").AddComponent<VoxLocalization>().AddLanguage(Language::English, items);
  }
  MiscUtility::TimePoint Now() {
    // Uses the device's clock, not the system's, so the differences tested below are exact.
    return MiscUtility::TimePoint(std::chrono::milliseconds(device.runtime().GetWorld().clock->UtcMilliseconds()));
  }
};

TEST_F(MiscUtilityTimes, TimeAgo) {
  struct Case {
    MiscUtility::TimePoint::duration ago;
    const char* text;
  };
  for (const Case& c :
       {Case{seconds(0), "<right_now>"}, Case{seconds(1), "<second_ago:1>"}, Case{seconds(59), "<seconds_ago:59>"},
        Case{seconds(61), "<minute_ago:1>"}, Case{minutes(46), "<hour_ago:0>"}, Case{hours(3), "<hours_ago:3>"},
        Case{hours(30), "<yesterday>"}, Case{days(10), "<days_ago:10>"}, Case{days(45), "<month_ago:1>"},
        Case{days(100), "<months_ago:3>"}, Case{days(400), "<year_ago:1>"}, Case{days(800), "<years_ago:2>"}}) {
    EXPECT_EQ(MiscUtility::getTimeSinceString(Now() - c.ago), c.text);
  }
  EXPECT_EQ(MiscUtility::getTimeSinceString(Now() + seconds(5)), "");
  EXPECT_EQ(CountLines("MiscUtility : getTimeSinceString : Input date is in the future."), 1);
}

TEST_F(MiscUtilityTimes, TimeLeftAndElapsed) {
  EXPECT_EQ(MiscUtility::getTimeTo(Now() + seconds(90)), "01m 30s");
  // The two largest units that apply are shown, each padded to two digits: 26 hours are one day
  // and two hours.
  EXPECT_EQ(MiscUtility::getTimeTo(Now() + hours(26)), "01d 02h");
  EXPECT_EQ(MiscUtility::getTimeTo(Now() + hours(2) + minutes(5)), "02h 05m");
  EXPECT_EQ(MiscUtility::getTimeToString(Now() + hours(26)), "01<days> 02<hours>");
  // A time equal to now already counts as passed.
  EXPECT_EQ(MiscUtility::getTimeTo(Now()), "<UNAVAILABLE>");
  EXPECT_EQ(MiscUtility::getTimeToString(Now() - seconds(1)), "<UNAVAILABLE>");
  // One of the two calls was getTimeToString, which logs the same message as getTimeTo.
  EXPECT_EQ(CountLines("Misc Utility : getTimeTo : Required Date has already passed."), 2);
  EXPECT_EQ(MiscUtility::getTimeSince(Now() - hours(1) - minutes(2) - seconds(3)), "02:03");
  EXPECT_EQ(MiscUtility::getTimeSince(Now() + seconds(1)), "");
}

}  // namespace
