#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

// What the screens show of amounts and times.
class MiscUtility {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  // 1,500 gives 1.50K, 999,999 gives 1,000K: the row is chosen before the rounding.
  static std::string ConvertToCurrencyString(std::int64_t a_fValue);
  static std::string ConvertToCurrencyStringFrom10K(std::int64_t a_fValue);
  static std::string DigitGroup3(std::string_view a_strInput);

  // The link MailTo opens.
  static std::string MailToLink(std::string_view a_to, std::string_view a_subject, std::string_view a_body,
                                std::string_view a_cc);
  static void MailTo(std::string_view a_to, std::string_view a_subject, std::string_view a_body, std::string_view a_cc);
  static std::string FormatURL(std::string_view a_strURL);

  static std::int32_t getTimeStamp();
  static std::string getTimeSinceString(TimePoint aPast);
  static std::string getTimeTo(TimePoint aTo);
  static std::string getTimeToString(TimePoint aTo);
  static std::string getTimeSince(TimePoint aFrom);
};
