#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/text/number_text.h"

namespace toolkit::text {

// A numeric argument: an integer by sign and magnitude (of a type `bytes` wide), or a real.
struct Number {
  bool integer = true;
  bool negative = false;
  std::uint64_t magnitude = 0;
  double real = 0;
  bool single = false;
  std::size_t bytes = 8;
};

// Standard specifiers G, D, X, F and N with an optional precision, and custom patterns of "0", "#", "," and ".".
// Nothing when the specifier is unknown or does not apply to the number (D or X on a real).
std::optional<std::string> FormatNumber(const Number& number, std::string_view specifier);
std::optional<std::string> FormatCustomNumber(const Number& number, std::string_view pattern);

DecimalDigits Digits(const Number& number, int decimals);
std::string Grouped(const std::string& whole);
std::string Join(const DecimalDigits& digits, bool grouped);

}  // namespace toolkit::text
