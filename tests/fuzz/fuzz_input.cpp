/*
 * Takes pieces from the front of a byte span through one shared offset that never passes the end,
 * and writes length-led pieces in the same layout for seeds.
 */
#include "fuzz/fuzz_input.h"

#include <algorithm>

namespace fuzzing {

std::uint8_t FuzzInput::Byte() { return Empty() ? 0 : bytes_[offset_++]; }

std::vector<std::uint8_t> FuzzInput::Chunk() {
  // Two statements fix the reading order: bytes 1 and 44 give 1 * 256 + 44 = 300.
  std::size_t length = static_cast<std::size_t>(Byte()) << 8U;
  length |= Byte();
  // A length beyond the end shrinks to what is left, which keeps both iterators below within the
  // span.
  length = std::min(length, bytes_.size() - std::min(offset_, bytes_.size()));
  std::vector<std::uint8_t> piece(bytes_.begin() + static_cast<std::ptrdiff_t>(offset_),
                                  bytes_.begin() + static_cast<std::ptrdiff_t>(offset_ + length));
  offset_ += length;
  return piece;
}

std::string FuzzInput::Text() {
  std::vector<std::uint8_t> piece = Chunk();
  return {piece.begin(), piece.end()};
}

std::string FuzzInput::Rest() {
  std::string rest;
  if (!Empty()) rest.assign(bytes_.begin() + static_cast<std::ptrdiff_t>(offset_), bytes_.end());
  offset_ = bytes_.size();
  return rest;
}

void AppendChunk(std::string& input, const std::vector<std::uint8_t>& piece) {
  AppendChunk(input, std::string_view(reinterpret_cast<const char*>(piece.data()), piece.size()));
}

void AppendChunk(std::string& input, std::string_view piece) {
  // Two bytes hold lengths up to 65535, so a longer piece would not be read back whole.
  input.push_back(static_cast<char>((piece.size() >> 8U) & 0xffU));
  input.push_back(static_cast<char>(piece.size() & 0xffU));
  input.append(piece);
}

}  // namespace fuzzing
