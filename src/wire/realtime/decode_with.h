#pragma once

#include <cstdint>
#include <exception>
#include <span>

#include "wire/realtime/codec.h"
#include "wire/realtime/limits.h"
#include "wire/realtime/msgpack_fields.h"

namespace wire::realtime::detail {

Bytes Finish(const msgpack::sbuffer& buffer);

// Unpacks within the limits, then reads the one object with `read`; any fault refuses the message.
template <class Message, class Read>
Decoded<Message> DecodeWith(std::span<const std::uint8_t> bytes, Read read) {
  if (bytes.size() > kMaxMessageBytes) return {std::nullopt, "message too large"};
  // Containers may nest a few levels deeper than values do: messages hold rooms that hold actors.
  const msgpack::unpack_limit limit(kMaxArrayItems, kMaxTableEntries, kMaxTextBytes, kMaxCustomBytes, 0,
                                    2 * kMaxValueDepth + 8);
  try {
    std::size_t offset = 0;
    msgpack::object_handle handle =
        msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size(), offset, nullptr, nullptr, limit);
    if (offset != bytes.size()) return {std::nullopt, "bytes after the message"};
    return {read(handle.get()), {}};
  } catch (const std::exception& fault) {
    return {std::nullopt, fault.what()};
  }
}

}  // namespace wire::realtime::detail
