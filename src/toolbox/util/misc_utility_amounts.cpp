#include <fmt/format.h>

#include <array>

#include "platform/device/link_opener.h"
#include "toolbox/util/misc_utility.h"

namespace {

struct AmountRow {
  std::int64_t divisor;
  std::string_view suffix;
};

constexpr std::array<AmountRow, 4> kRows{{
    {1'000'000'000'000, "T"},
    {1'000'000'000, "B"},
    {1'000'000, "M"},
    {1'000, "K"},
}};

// The amount over the divisor with two decimals, rounded half away from zero, in exact arithmetic.
std::string TwoDecimals(std::int64_t amount, std::int64_t divisor) {
  bool negative = amount < 0;
  std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
  auto whole = magnitude / static_cast<std::uint64_t>(divisor);
  auto rest = magnitude % static_cast<std::uint64_t>(divisor);
  std::uint64_t hundredths = whole * 100 + (rest * 200 / static_cast<std::uint64_t>(divisor) + 1) / 2;
  return fmt::format("{}{}.{:02}", negative ? "-" : "", hundredths / 100, hundredths % 100);
}

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

}  // namespace

std::string MiscUtility::ConvertToCurrencyString(std::int64_t a_fValue) {
  for (const auto& row : kRows) {
    if (a_fValue < row.divisor) continue;
    std::string text = TwoDecimals(a_fValue, row.divisor);
    ReplaceAll(text, ".00", "");
    return DigitGroup3(text) + std::string(row.suffix);
  }
  return DigitGroup3(std::to_string(a_fValue));
}

std::string MiscUtility::ConvertToCurrencyStringFrom10K(std::int64_t a_fValue) {
  return a_fValue < 10'000 ? DigitGroup3(std::to_string(a_fValue)) : ConvertToCurrencyString(a_fValue);
}

std::string MiscUtility::DigitGroup3(std::string_view a_strInput) {
  if (a_strInput.empty()) return {};
  auto point = a_strInput.rfind('.');
  std::string integer(a_strInput.substr(0, point));
  std::string_view rest = point == std::string_view::npos ? std::string_view() : a_strInput.substr(point);
  for (auto at = static_cast<std::ptrdiff_t>(integer.size()) - 3; at > 0; at -= 3) {
    integer.insert(static_cast<std::size_t>(at), ",");
  }
  return integer + std::string(rest);
}

std::string MiscUtility::FormatURL(std::string_view a_strURL) {
  std::string text(a_strURL);
  ReplaceAll(text, "\r\n", "%0D%0A");
  ReplaceAll(text, "\n", "%0D%0A");
  ReplaceAll(text, "\r", "%0D%0A");
  ReplaceAll(text, "\t", "%20%20%20%20");
  ReplaceAll(text, " ", "%20");
  return text;
}

std::string MiscUtility::MailToLink(std::string_view a_to, std::string_view a_subject, std::string_view a_body,
                                    std::string_view a_cc) {
  return "mailto:" + FormatURL(a_to) + "?subject=" + FormatURL(a_subject) + "&body=" + FormatURL(a_body) +
         "&cc=" + FormatURL(a_cc);
}

void MiscUtility::MailTo(std::string_view a_to, std::string_view a_subject, std::string_view a_body,
                         std::string_view a_cc) {
  platform::device::OpenLink(MailToLink(a_to, a_subject, a_body, a_cc));
}
