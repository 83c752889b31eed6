/*
 * Walks the text one sequence at a time: the lead byte gives the length and the first bits, each
 * continuation byte adds six more, and the finished value is then judged. Empty text is valid.
 */
#include "wire/realtime/utf8.h"

#include <cstdint>

namespace wire::realtime {

namespace {

// The length of the sequence a lead byte opens, and the least value it may carry; 0 for a bad lead.
int SequenceLength(unsigned char lead, std::uint32_t& value, std::uint32_t& least) {
  if (lead < 0x80) {
    value = lead;
    least = 0;
    return 1;
  }
  if ((lead & 0xE0U) == 0xC0U) {
    value = lead & 0x1FU;
    least = 0x80;
    return 2;
  }
  if ((lead & 0xF0U) == 0xE0U) {
    value = lead & 0x0FU;
    least = 0x800;
    return 3;
  }
  if ((lead & 0xF8U) == 0xF0U) {
    value = lead & 0x07U;
    least = 0x10000;
    return 4;
  }
  // Continuation bytes (0x80 to 0xBF) and leads from 0xF8 up end here.
  return 0;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    std::uint32_t value = 0;
    std::uint32_t least = 0;
    int length = SequenceLength(static_cast<unsigned char>(text[i]), value, least);
    // Checked before the inner loop, so a sequence cut off by the end of the text is refused
    // without reading past it.
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) return false;
    for (int k = 1; k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0U) != 0x80U) return false;
      value = (value << 6U) | (next & 0x3FU);
    }
    // The bytes C0 AF give 0x2F, below the least value 0x80 for two bytes, so they are refused as
    // overlong.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
    i += static_cast<std::size_t>(length);
  }
  return true;
}

}  // namespace wire::realtime
