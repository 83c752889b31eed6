/*
 * Hashes text, compares it with or without regard to case, and parses hex colours. Case is folded
 * byte by byte, and of a comparison kind only its case rule counts, not its culture. Colour
 * parsing never fails: digits it cannot read become zero.
 */
#include "toolbox/util/strings_extensions.h"

#include <algorithm>

#include "platform/crypto/hash.h"
#include "toolbox/logging/log.h"

namespace Kestrune::ToolBox::Common::Extensions {

namespace {

// Without the cast a negative char would be undefined behaviour in std::tolower.
char FoldCase(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool IgnoresCase(StringComparison comparison) {
  return comparison == StringComparison::CurrentCultureIgnoreCase ||
         comparison == StringComparison::InvariantCultureIgnoreCase ||
         comparison == StringComparison::OrdinalIgnoreCase;
}

// Both characters must be hex digits: "80" gives 128, while "8g" stops after one digit and gives
// 0, as does a pair that runs past the end.
std::uint8_t HexByte(std::string_view text, std::size_t at) {
  if (at + 2 > text.size()) return 0;
  unsigned value = 0;
  auto [end, error] = std::from_chars(text.data() + at, text.data() + at + 2, value, 16);
  return error == std::errc() && end == text.data() + at + 2 ? static_cast<std::uint8_t>(value) : 0;
}

// The searched text must not be empty, or the loop would find the same place for ever.
std::string RemoveAll(std::string text, std::string_view what) {
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
  return text;
}

}  // namespace

std::string StringsExtensions::ToMD5(std::string_view text) {
  return platform::crypto::ToHex(platform::crypto::Md5(text), true);
}

std::string StringsExtensions::ToSHA1(std::string_view text) {
  return platform::crypto::ToHex(platform::crypto::Sha1(text), true);
}

std::string StringsExtensions::ToSHA256(std::string_view text) {
  return platform::crypto::ToHex(platform::crypto::Sha256(text), true);
}

bool StringsExtensions::Contains(std::string_view text, std::string_view toCheck, StringComparison comparison) {
  if (!IgnoresCase(comparison)) return text.find(toCheck) != std::string_view::npos;
  auto found = std::search(text.begin(), text.end(), toCheck.begin(), toCheck.end(),
                           [](char a, char b) { return FoldCase(a) == FoldCase(b); });
  // Searching an empty text for an empty one returns the end, yet has to count as found, as it
  // does in the case-sensitive branch.
  return found != text.end() || toCheck.empty();
}

bool StringsExtensions::EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

Color32 StringsExtensions::ToColor(std::string_view hexColor) {
  std::string hex = RemoveAll(RemoveAll(std::string(hexColor), "0x"), "#");
  Color32 color{HexByte(hex, 0), HexByte(hex, 2), HexByte(hex, 4), 255};
  // Alpha needs all eight digits: "0xFF800080" ends with an alpha of 128, while seven digits keep
  // 255.
  if (hex.size() > 7) color.a = HexByte(hex, 6);
  return color;
}

}  // namespace Kestrune::ToolBox::Common::Extensions
