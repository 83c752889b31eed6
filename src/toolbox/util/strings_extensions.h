#pragma once

#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/text/composite_format.h"

namespace Kestrune::ToolBox::Common::Extensions {

enum class StringComparison {
  CurrentCulture,
  CurrentCultureIgnoreCase,
  InvariantCulture,
  InvariantCultureIgnoreCase,
  Ordinal,
  OrdinalIgnoreCase,
};

struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;
  bool operator==(const Color32&) const = default;
};

class StringsExtensions {
 public:
  // Upper-case hexadecimal digests of the UTF-8 bytes.
  static std::string ToMD5(std::string_view text);
  static std::string ToSHA1(std::string_view text);
  static std::string ToSHA256(std::string_view text);

  // Base64 of a fresh 8-byte vector and the DES-CBC ciphertext under a key derived from the
  // passphrase with that vector as salt; nothing when an argument is empty or a step fails.
  static std::optional<std::string> Encrypt(std::string_view text, std::string_view passphrase);
  static std::optional<std::string> Decrypt(std::string_view text, std::string_view passphrase);

  static bool Contains(std::string_view text, std::string_view toCheck, StringComparison comparison);

  // The member named by the text (case ignored) or whose number it is; the default otherwise.
  template <toolkit::NamedEnum E>
  static E ToEnum(std::string_view value, E defaultValue) {
    const auto& names = engine::EnumNames<E>::names;
    if (value.empty()) return defaultValue;
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (EqualsIgnoreCase(names[i], value)) return static_cast<E>(i);
    }
    long long number = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error == std::errc() && end == value.data() + value.size() && number >= 0 &&
        static_cast<unsigned long long>(number) < names.size()) {
      return static_cast<E>(number);
    }
    return defaultValue;
  }

  // "#RRGGBB" or "0xRRGGBBAA" and the like; a missing alpha is 255.
  static Color32 ToColor(std::string_view hexColor);

  static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
};

}  // namespace Kestrune::ToolBox::Common::Extensions
