/*
 * Gives an encoded Ogg stream a chosen serial number. FixOggSerial walks the string page by page,
 * checks that each page fits, overwrites its serial in place and then recomputes the checksum,
 * which covers the serial as well.
 */
#include "ogg_serial.h"

#include <array>

namespace soundgen {

namespace {

constexpr std::size_t kHeaderSize = 27;
constexpr std::size_t kSerialAt = 14;
constexpr std::size_t kChecksumAt = 22;
constexpr std::size_t kSegmentCountAt = 26;

// Ogg's CRC-32: polynomial 0x04C11DB7, not reflected, starting from zero.
std::uint32_t Checksum(const std::string& bytes, std::size_t from, std::size_t size) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> made{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t value = i << 24;
      for (int bit = 0; bit < 8; ++bit) value = (value & 0x80000000u) != 0 ? (value << 1) ^ 0x04C11DB7u : value << 1;
      made[i] = value;
    }
    return made;
  }();
  std::uint32_t crc = 0;
  for (std::size_t i = from; i < from + size; ++i) {
    crc = (crc << 8) ^ table[((crc >> 24) ^ static_cast<unsigned char>(bytes[i])) & 0xFF];
  }
  return crc;
}

void PutLittleEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

// Returns false at the first malformed page, with the pages before it already changed, so the
// string is only usable after true. An empty string gives false too.
bool FixOggSerial(std::string& bytes, std::uint32_t serial) {
  std::size_t page = 0;
  while (page < bytes.size()) {
    if (bytes.size() - page < kHeaderSize || bytes.compare(page, 4, "OggS") != 0) return false;
    const auto segments = static_cast<unsigned char>(bytes[page + kSegmentCountAt]);
    if (bytes.size() - page < kHeaderSize + segments) return false;
    std::size_t size = kHeaderSize + segments;
    // Each table byte is a segment's length: two segments of 255 and 10 make a page of 27 + 2 +
    // 265 = 294 bytes.
    for (std::size_t i = 0; i < segments; ++i) size += static_cast<unsigned char>(bytes[page + kHeaderSize + i]);
    if (bytes.size() - page < size) return false;
    PutLittleEndian(bytes, page + kSerialAt, serial);
    // Ogg defines the checksum over the page with this field zero, so clearing it must come first.
    PutLittleEndian(bytes, page + kChecksumAt, 0);
    PutLittleEndian(bytes, page + kChecksumAt, Checksum(bytes, page, size));
    page += size;
  }
  return !bytes.empty();
}

}  // namespace soundgen
