/*
 * Chooses how a number is written from its specifier. FormatNumber settles infinities and NaN
 * first, then tries the specifier as a letter with optional precision, and hands it to the custom
 * patterns only if that parse fails. The formatters obtain digits from the number_text functions,
 * and those that need plain decimal output assemble it with Join.
 */
#include "toolkit/text/numeric_format.h"

#include <charconv>
#include <cmath>

#include "toolkit/text/number_text.h"

namespace toolkit::text {
namespace {

constexpr int kMaxPrecision = 99;
constexpr int kDefaultDecimals = 2;

struct Standard {
  char letter = 'G';
  std::optional<int> precision;
};

// An empty specifier means 'G' without precision, and "D3" gives 'D' and 3. "0.00" starts with no
// letter, so it yields nothing and is read as a custom pattern.
std::optional<Standard> ParseStandard(std::string_view specifier) {
  if (specifier.empty()) {
    return Standard{};
  }
  const char letter = specifier.front();
  if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) {
    return std::nullopt;
  }
  Standard out{letter, std::nullopt};
  if (specifier.size() > 1) {
    int precision = 0;
    const auto digits = specifier.substr(1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), precision);
    // The number must fill the rest of the specifier, so "D2x" fails. The sign test is needed
    // because from_chars would read "F-1" as -1.
    if (error != std::errc{} || end != digits.data() + digits.size() || precision > kMaxPrecision ||
        digits.front() == '-' || digits.front() == '+') {
      return std::nullopt;
    }
    out.precision = precision;
  }
  return out;
}

}  // namespace

// Takes digits without a sign. A comma goes where a multiple of three digits remains: "1234567"
// becomes "1,234,567".
std::string Grouped(const std::string& whole) {
  std::string out;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    if (i != 0 && (whole.size() - i) % 3 == 0) {
      out += ',';
    }
    out += whole[i];
  }
  return out;
}

// An empty whole part is allowed, which lets a custom pattern produce ".5"; the point appears only
// with a fraction.
std::string Join(const DecimalDigits& digits, bool grouped) {
  std::string out = digits.negative ? "-" : "";
  out += grouped ? Grouped(digits.whole) : digits.whole;
  if (!digits.fraction.empty()) {
    out += '.' + digits.fraction;
  }
  return out;
}

DecimalDigits Digits(const Number& number, int decimals) {
  return number.integer ? IntegerDigits(number.negative, number.magnitude, decimals)
                        : FixedDigits(number.real, decimals);
}

namespace {

// A negative number is shown in two's complement at its type's own width: -1 held in four bytes
// gives "FFFFFFFF".
std::string Hexadecimal(const Number& number, bool upper, int precision) {
  std::uint64_t bits = number.magnitude;
  if (number.negative) {
    bits = ~bits + 1;
    // An eight-byte value needs no mask, and shifting a 64-bit one by 64 would be undefined.
    if (number.bytes < sizeof(bits)) {
      bits &= (std::uint64_t{1} << (number.bytes * 8)) - 1;
    }
  }
  std::string out(16, '\0');
  out.resize(static_cast<std::size_t>(std::to_chars(out.data(), out.data() + out.size(), bits, 16).ptr - out.data()));
  if (upper) {
    for (char& c : out) {
      c = (c >= 'a' && c <= 'f') ? static_cast<char>(c - 'a' + 'A') : c;
    }
  }
  // Precision is a minimum width: 255 under "X4" gives "00FF", while longer results stay whole.
  const auto width = static_cast<std::size_t>(precision);
  return out.size() < width ? std::string(width - out.size(), '0') + out : out;
}

std::optional<std::string> General(const Number& number, std::optional<int> precision) {
  // A precision of 0 counts as none, which also keeps zero digits from reaching SignificantText.
  if (!precision || *precision == 0) {
    return number.integer ? Join(IntegerDigits(number.negative, number.magnitude, 0), false)
                          : ShortestText(number.real, number.single);
  }
  const double value =
      number.integer ? (number.negative ? -1.0 : 1.0) * static_cast<double>(number.magnitude) : number.real;
  return SignificantText(value, *precision);
}

std::optional<std::string> ApplyStandard(const Number& number, const Standard& specifier) {
  const int precision = specifier.precision.value_or(0);
  switch (specifier.letter) {
    case 'G':
    case 'g':
      return General(number, specifier.precision);
    case 'D':
    case 'd':
      if (!number.integer) {
        return std::nullopt;
      } else {
        // The width counts digits and not the sign, so -5 under "D3" gives "-005".
        DecimalDigits digits = IntegerDigits(number.negative, number.magnitude, 0);
        const auto width = static_cast<std::size_t>(precision);
        if (digits.whole.size() < width) {
          digits.whole.insert(0, width - digits.whole.size(), '0');
        }
        return Join(digits, false);
      }
    case 'X':
    case 'x':
      if (!number.integer) {
        return std::nullopt;
      }
      return Hexadecimal(number, specifier.letter == 'X', precision);
    case 'F':
    case 'f':
    case 'N':
    case 'n':
      // 1234.5 gives "1234.50" under "F" and "1,234.50" under "N".
      return Join(Digits(number, specifier.precision.value_or(kDefaultDecimals)),
                  specifier.letter == 'N' || specifier.letter == 'n');
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<std::string> FormatNumber(const Number& number, std::string_view specifier) {
  if (!number.integer && !std::isfinite(number.real)) {
    return ShortestText(number.real, number.single);
  }
  // A letter that parses but is unknown, such as "Q2", ends with nothing here and is not retried
  // as a custom pattern.
  if (const auto standard = ParseStandard(specifier)) {
    return ApplyStandard(number, *standard);
  }
  return FormatCustomNumber(number, specifier);
}

}  // namespace toolkit::text
