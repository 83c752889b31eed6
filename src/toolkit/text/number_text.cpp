/*
 * Turns numbers into decimal text along two paths. FixedDigits and IntegerDigits return separate
 * whole and fraction digits for callers that pad or group them. ShortestText and SignificantText
 * let the library write scientific notation, split it into digits and exponent, and have Layout
 * arrange these as fixed-point or scientific text.
 */
#include "toolkit/text/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace toolkit::text {
namespace {

// Without a requested precision, these set the exponent at which Layout turns to scientific
// notation; they do not round the digits.
constexpr int kDoubleSignificant = 15;
constexpr int kSingleSignificant = 7;
constexpr int kScientificFloor = -5;
// The largest finite double has 309 whole digits, so this leaves room to spare.
constexpr std::size_t kExactWhole = 310;
constexpr int kExactFraction = 1074;

std::string_view Chars(std::array<char, 64>& buffer, std::to_chars_result result) {
  return {buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data())};
}

// Splits "-1.2345e+07" into its digits ("12345") and decimal exponent (7).
struct Scientific {
  std::string digits;
  int exponent = 0;
};

// Expects text with an 'e' followed by a sign, as to_chars writes it. The minus of the number is
// dropped here; callers pass the sign to Layout separately.
Scientific SplitScientific(std::string_view text) {
  Scientific out;
  const auto e = text.find('e');
  for (const char c : text.substr(0, e)) {
    if (c >= '0' && c <= '9') {
      out.digits += c;
    }
  }
  // from_chars does not accept a leading plus, so it is skipped; a minus is left for it to read.
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), out.exponent);
  while (out.digits.size() > 1 && out.digits.back() == '0') {
    out.digits.pop_back();
  }
  return out;
}

// With 15 significant digits, 0.0001 (exponent -4) stays fixed-point, while 0.00001 (exponent -5)
// becomes "1E-05".
std::string Layout(bool negative, const Scientific& number, int significant) {
  std::string out = negative ? "-" : "";
  const auto& digits = number.digits;
  const int exponent = number.exponent;
  if (exponent <= kScientificFloor || exponent >= significant) {
    out += digits.substr(0, 1);
    if (digits.size() > 1) {
      out += '.' + digits.substr(1);
    }
    const std::string magnitude = std::to_string(std::abs(exponent));
    out += exponent < 0 ? "E-" : "E+";
    out += magnitude.size() < 2 ? '0' + magnitude : magnitude;
  } else if (exponent < 0) {
    // Digits "15" with exponent -3 get two zeros after the point: "0.0015".
    out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else {
    // With exponent 2 the whole part has three digits: "12345" becomes "123.45", and "5" is filled
    // up to "500".
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    out += digits.size() > whole ? digits.substr(0, whole) + '.' + digits.substr(whole)
                                 : digits + std::string(whole - digits.size(), '0');
  }
  return out;
}

// Adds one to the last kept digit and carries leftwards from fraction into whole: "9" and "99"
// become "10" and "00". An empty fraction passes the carry straight to the whole part.
void CarryOne(DecimalDigits& digits) {
  for (auto* part : {&digits.fraction, &digits.whole}) {
    for (auto at = part->rbegin(); at != part->rend(); ++at) {
      if (*at != '9') {
        ++*at;
        return;
      }
      *at = '0';
    }
  }
  digits.whole.insert(digits.whole.begin(), '1');
}

std::string NonFinite(double value) {
  if (std::isnan(value)) {
    return "NaN";
  }
  return value < 0 ? "-Infinity" : "Infinity";
}

}  // namespace

DecimalDigits FixedDigits(double value, int decimals) {
  if (!std::isfinite(value)) {
    return {false, NonFinite(value), ""};
  }
  // Every double's decimal expansion ends within 1074 places, so this text is exact and a midpoint is
  // seen as one: it rounds away from zero, as people round, where the library would round to even.
  std::string text(kExactWhole + kExactFraction + 2, '\0');
  const auto result =
      std::to_chars(text.data(), text.data() + text.size(), std::fabs(value), std::chars_format::fixed, kExactFraction);
  text.resize(static_cast<std::size_t>(result.ptr - text.data()));
  const auto point = text.find('.');
  DecimalDigits out{false, text.substr(0, point), text.substr(point + 1)};
  // The first dropped digit decides. 0.125 is exact in binary and gives "0.13" at two places, but
  // 1.005 is stored slightly below its written value and gives "1.00". The index requires decimals
  // to be from 0 to 1073.
  const bool roundUp = out.fraction[static_cast<std::size_t>(decimals)] >= '5';
  out.fraction.resize(static_cast<std::size_t>(decimals));
  if (roundUp) {
    CarryOne(out);
  }
  // The sign is settled after rounding, so -0.001 at two places reads "0.00", not "-0.00".
  out.negative = std::signbit(value) && (out.whole + out.fraction).find_first_not_of('0') != std::string::npos;
  return out;
}

DecimalDigits IntegerDigits(bool negative, std::uint64_t magnitude, int decimals) {
  return {negative && magnitude != 0, std::to_string(magnitude), std::string(static_cast<std::size_t>(decimals), '0')};
}

std::string ShortestText(double value, bool single) {
  if (!std::isfinite(value)) {
    return NonFinite(value);
  }
  if (value == 0) {
    return "0";
  }
  std::array<char, 64> buffer{};
  const auto end = buffer.data() + buffer.size();
  // Narrowing to float matters: 0.1f widened to double would need many more digits to read back.
  const auto result = single
                          ? std::to_chars(buffer.data(), end, static_cast<float>(value), std::chars_format::scientific)
                          : std::to_chars(buffer.data(), end, value, std::chars_format::scientific);
  return Layout(value < 0, SplitScientific(Chars(buffer, result)), single ? kSingleSignificant : kDoubleSignificant);
}

// The library's precision counts digits after the point, hence one less than requested, and digits
// must be at least 1. 123456 at three digits gives "1.23E+05".
std::string SignificantText(double value, int digits) {
  if (!std::isfinite(value)) {
    return NonFinite(value);
  }
  if (value == 0) {
    return "0";
  }
  std::array<char, 64> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific, digits - 1);
  return Layout(value < 0, SplitScientific(Chars(buffer, result)), digits);
}

}  // namespace toolkit::text
