#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {
template <class E>
struct EnumNames;
}  // namespace engine

namespace toolkit {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  engine::EnumNames<E>::names.size();
};

// One argument of a composite format, captured by value so that a list of them may outlive its sources.
// A `char` is a character; every other integer type is a number.
class FormatArg {
 public:
  enum class Kind { Boolean, Signed, Unsigned, Single, Double, Text, Enumeration };

  FormatArg(bool value) : kind_(Kind::Boolean), signed_(value ? 1 : 0) {}  // NOLINT(google-explicit-constructor)
  FormatArg(char value) : kind_(Kind::Text), text_(1, value) {}            // NOLINT(google-explicit-constructor)
  template <std::signed_integral I>
  requires(!std::same_as<I, char>) FormatArg(I value)
      : kind_(Kind::Signed), signed_(value), bytes_(sizeof(I)) {}  // NOLINT(google-explicit-constructor)
  template <std::unsigned_integral I>
  requires(!std::same_as<I, bool> && !std::same_as<I, char>) FormatArg(I value)  // NOLINT(google-explicit-constructor)
      : kind_(Kind::Unsigned), unsigned_(value), bytes_(sizeof(I)) {}
  FormatArg(float value) : kind_(Kind::Single), double_(value) {}   // NOLINT(google-explicit-constructor)
  FormatArg(double value) : kind_(Kind::Double), double_(value) {}  // NOLINT(google-explicit-constructor)
  FormatArg(const char* value) : kind_(Kind::Text), text_(value != nullptr ? value : "") {}  // NOLINT
  FormatArg(std::string value) : kind_(Kind::Text), text_(std::move(value)) {}  // NOLINT(google-explicit-constructor)
  FormatArg(std::string_view value) : kind_(Kind::Text), text_(value) {}        // NOLINT(google-explicit-constructor)
  // Any other pointer would silently become a truth value.
  template <class P>
  requires(!std::is_same_v<std::remove_cv_t<P>, char>) FormatArg(P* value)
  = delete;
  template <class E>
  requires std::is_enum_v<E> FormatArg(E value)  // NOLINT(google-explicit-constructor)
      : kind_(Kind::Enumeration), signed_(static_cast<std::int64_t>(value)), bytes_(sizeof(E)) {
    if constexpr (NamedEnum<E>) {
      const auto& names = engine::EnumNames<E>::names;
      if (signed_ >= 0 && static_cast<std::size_t>(signed_) < names.size()) {
        text_ = names[static_cast<std::size_t>(signed_)];
      }
    }
  }

  // The argument's text under a format string ("" for the default), or nothing when the string does not apply.
  [[nodiscard]] std::optional<std::string> Render(std::string_view specifier) const;

 private:
  Kind kind_;
  std::int64_t signed_ = 0;
  std::uint64_t unsigned_ = 0;
  double double_ = 0;
  std::string text_;
  std::size_t bytes_ = 8;
};

// Fills "{0}", "{1:D2}", "{0,5}", "{0,-5:D3}", "{{" and "}}" from the arguments, in the invariant culture (a point as
// the decimal separator). A text that is no valid format (an unclosed brace, an index past the arguments, a bad
// specifier) comes back exactly as given. Arguments are inserted as they are and never read as a format themselves.
std::string Format(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
requires(std::constructible_from<FormatArg, const Args&>&&...) std::string
    Format(std::string_view format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return Format(format, std::span<const FormatArg>(list));
}

}  // namespace toolkit
