#include <string>

#include "toolkit/text/composite_format.h"
#include "toolkit/text/numeric_format.h"

namespace toolkit {
namespace {

text::Number SignedNumber(std::int64_t value, std::size_t bytes) {
  const bool negative = value < 0;
  // Negating in unsigned arithmetic keeps the most negative value representable.
  const auto magnitude = negative ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
  return {true, negative, magnitude, 0, false, bytes};
}

bool IsNameSpecifier(std::string_view specifier) {
  return specifier.empty() || specifier == "G" || specifier == "g" || specifier == "F" || specifier == "f";
}

}  // namespace

std::optional<std::string> FormatArg::Render(std::string_view specifier) const {
  switch (kind_) {
    case Kind::Boolean:  // a truth value and a text take no specifier, as the format item demands nothing of them
      return std::string(signed_ != 0 ? "True" : "False");
    case Kind::Text:
      return text_;
    case Kind::Signed:
      return text::FormatNumber(SignedNumber(signed_, bytes_), specifier);
    case Kind::Unsigned:
      return text::FormatNumber({true, false, unsigned_, 0, false, bytes_}, specifier);
    case Kind::Single:
    case Kind::Double:
      return text::FormatNumber({false, false, 0, double_, kind_ == Kind::Single, 8}, specifier);
    case Kind::Enumeration:
      if (IsNameSpecifier(specifier)) {
        return text_.empty() ? std::to_string(signed_) : text_;
      }
      return text::FormatNumber(SignedNumber(signed_, bytes_), specifier);
  }
  return std::nullopt;
}

}  // namespace toolkit
