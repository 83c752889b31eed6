#pragma once

#include <cstddef>
#include <cstdint>

namespace wire::realtime {

// Bounds of everything that crosses the room link. The decoder refuses what exceeds them, so neither
// side ever holds more than these for one message.
inline constexpr std::size_t kMaxMessageBytes = 64 * 1024;
inline constexpr std::size_t kMaxNameBytes = 128;   // ids, versions, regions, lobbies, rooms, keys
inline constexpr std::size_t kMaxTextBytes = 4096;  // text values and server messages
inline constexpr std::size_t kMaxCustomBytes = 256;
inline constexpr std::size_t kMaxArrayItems = 256;
inline constexpr std::size_t kMaxTableEntries = 64;
inline constexpr std::size_t kMaxValueDepth = 4;  // arrays inside arrays
inline constexpr std::size_t kMaxActors = 64;
inline constexpr std::uint8_t kMaxClientsPerLink = 8;
inline constexpr std::int32_t kMaxTimeToLiveMs = 10 * 60 * 1000;
inline constexpr std::uint8_t kMaxCustomEventCode = 200;

}  // namespace wire::realtime
