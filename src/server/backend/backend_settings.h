#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace server::backend {

// What the backend takes from outside: time, randomness and its rules. Tests hand in a manual clock;
// the program hands in the system's clock and OpenSSL's generator.
struct BackendSettings {
  std::function<std::int64_t()> nowMilliseconds;
  std::function<std::string(std::size_t)> randomBytes;
  // Long enough for a day of play; seat sessions are cached for an hour on the devices.
  std::int64_t ticketLifetimeMs = std::int64_t{24} * 3600 * 1000;
  // Outlives the hour for which devices cache a seat's token, so that a cached one still connects.
  std::int64_t realtimeTokenLifetimeMs = std::int64_t{2} * 3600 * 1000;
  // Enough to play every table, buy every power-up and undo of a match and spin several times.
  std::int64_t startingCoins = 25'000;
  std::int64_t startingGems = 500;
  // Whether the access token proves that social identity. None: the first token an identity brings
  // is bound to it, as for games identities.
  std::function<bool(std::string_view socialId, std::string_view accessToken)> socialTokenValid;
};

// The system clock and OpenSSL's generator.
BackendSettings SystemBackendSettings();

}  // namespace server::backend
