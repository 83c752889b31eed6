/*
 * Formats a number by a custom pattern in two stages: ParsePattern reduces the pattern to digit
 * counts and a grouping flag, then the digits are produced at the largest precision and trimmed or
 * padded to fit.
 */
#include <string>

#include "toolkit/text/numeric_format.h"

namespace toolkit::text {
namespace {

struct Pattern {
  std::size_t minWhole = 0;
  std::size_t minDecimals = 0;
  std::size_t maxDecimals = 0;
  bool grouped = false;
};

std::optional<Pattern> ParsePattern(std::string_view text) {
  Pattern out;
  bool seenPoint = false;
  bool seenPlaceholder = false;
  bool seenZero = false;
  for (const char c : text) {
    if (c == '.') {
      if (seenPoint) {
        return std::nullopt;
      }
      seenPoint = true;
    } else if (c == ',') {
      if (seenPoint) {
        return std::nullopt;
      }
      out.grouped = true;
    } else if (c == '0' || c == '#') {
      seenPlaceholder = true;
      if (seenPoint) {
        ++out.maxDecimals;
        // The last '0' after the point sets the minimum: "0.0#" gives at least one decimal and at
        // most two.
        out.minDecimals = c == '0' ? out.maxDecimals : out.minDecimals;
      } else {
        seenZero = seenZero || c == '0';
        // Once a '0' is seen, later placeholders count as well, so "#00" and "0#" both demand two
        // whole digits.
        out.minWhole += seenZero ? 1 : 0;
      }
    } else {
      return std::nullopt;
    }
  }
  if (!seenPlaceholder) {
    return std::nullopt;
  }
  return out;
}

}  // namespace

std::optional<std::string> FormatCustomNumber(const Number& number, std::string_view pattern) {
  const auto parsed = ParsePattern(pattern);
  if (!parsed) {
    return std::nullopt;
  }
  DecimalDigits digits = Digits(number, static_cast<int>(parsed->maxDecimals));
  // Only the optional places lose zeros: 2.5 under "0.0#" goes from "2.50" to "2.5".
  while (digits.fraction.size() > parsed->minDecimals && digits.fraction.back() == '0') {
    digits.fraction.pop_back();
  }
  // Without a required whole digit, 0.5 under "#.##" becomes ".5".
  if (digits.whole == "0" && parsed->minWhole == 0) {
    digits.whole.clear();
  }
  if (digits.whole.size() < parsed->minWhole) {
    digits.whole.insert(0, parsed->minWhole - digits.whole.size(), '0');
  }
  digits.negative = digits.negative && (digits.whole + digits.fraction).find_first_not_of('0') != std::string::npos;
  return Join(digits, parsed->grouped);
}

}  // namespace toolkit::text
