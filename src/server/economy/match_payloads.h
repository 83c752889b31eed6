#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "wire/realtime/value.h"

namespace server::economy {

// The forwarded match events the economy acts on, decoded. Each field has the one wire type the
// match protocol gives it; a payload with another type, or without a field, is no such event.
struct PlayerInGame {
  std::string account;
  std::int32_t bet = 0;
  std::int32_t seats = 0;
  bool counts = false;  // the match counts for the players' profiles
};
struct Ranking {
  std::string account;
  std::int32_t rank = 0;
  std::int64_t reward = 0;
  std::int32_t seats = 0;
};
struct ExperienceGranted {
  std::string account;
  std::int32_t token = 0;  // -1: the award for a rank
  std::int32_t experience = 0;
};
struct RollUndone {
  std::string account;
};
struct PowerUpGranted {
  std::string account;
};

using MatchEvent = std::variant<PlayerInGame, Ranking, ExperienceGranted, RollUndone, PowerUpGranted>;

namespace event_codes {
inline constexpr std::uint8_t kRanking = 8;
inline constexpr std::uint8_t kExperienceGranted = 10;
inline constexpr std::uint8_t kRollUndone = 14;
inline constexpr std::uint8_t kPowerUpGranted = 15;
inline constexpr std::uint8_t kPlayerInGame = 101;
}  // namespace event_codes

// None for codes the economy leaves alone and for payloads that break the protocol.
std::optional<MatchEvent> DecodeMatchEvent(std::uint8_t code, const std::optional<wire::realtime::EventData>& data);

}  // namespace server::economy
