#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "wire/realtime/messages.h"

namespace wire::realtime {

using Bytes = std::vector<std::uint8_t>;

template <class Message>
struct Decoded {
  std::optional<Message> message;
  std::string error;  // why it was refused
};

Bytes Encode(const ClientMessage& message);
Bytes Encode(const ServerMessage& message);
// Each refuses, whole, anything that is not exactly one well-formed message within the limits.
Decoded<ClientMessage> DecodeClientMessage(std::span<const std::uint8_t> bytes);
Decoded<ServerMessage> DecodeServerMessage(std::span<const std::uint8_t> bytes);

}  // namespace wire::realtime
