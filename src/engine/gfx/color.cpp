/*
 * Parses hexadecimal colour text, with or without the leading '#', and refuses a wrong length or a
 * character that is not a hex digit.
 */
#include "engine/gfx/color.h"

namespace engine::gfx {

namespace {

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  // Alpha starts at 255, so six digits give an opaque colour.
  std::uint8_t bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < text.size(); i += 2) {
    auto high = HexDigit(text[i]);
    auto low = HexDigit(text[i + 1]);
    if (!high || !low) return std::nullopt;
    // Two digits make one byte: "80" at i = 2 sets bytes[1] to 8 * 16 + 0 = 128.
    bytes[i / 2] = static_cast<std::uint8_t>(*high * 16 + *low);
  }
  return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace engine::gfx
