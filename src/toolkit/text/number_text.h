#pragma once

#include <cstdint>
#include <string>

namespace toolkit::text {

// A number written out in decimal: sign, whole digits (at least one) and fraction digits.
struct DecimalDigits {
  bool negative = false;
  std::string whole;
  std::string fraction;
};

DecimalDigits FixedDigits(double value, int decimals);
DecimalDigits IntegerDigits(bool negative, std::uint64_t magnitude, int decimals);

// Shortest text that reads back as the same value, laid out like the general format: fixed-point while the decimal
// exponent lies in (-5, significant), scientific ("1E-07", "1.5E+20") outside. Negative zero is written "0".
std::string ShortestText(double value, bool single);
// The same layout with the value rounded to a number of significant digits.
std::string SignificantText(double value, int digits);

}  // namespace toolkit::text
