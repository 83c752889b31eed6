#pragma once

#include <cstdint>
#include <filesystem>

namespace server::web {

// The spin's price and the coin cells of the reel, as the game builds the reel from them.
struct SpinRules {
  std::int64_t price = 0;
  std::int64_t chipsStart = 0;
  std::int64_t chipsEnd = -1;  // below the start: no coin cells
  std::int64_t chipsStep = 1;
};

struct WebRules {
  SpinRules spin;
  std::int64_t socialBonus = 0;  // coins paid once to an account signed in with the social network
};

// From the game's configuration file, which the game reads the same values from. Throws
// std::runtime_error naming the file when it cannot be read or its values cannot be honoured.
WebRules LoadWebRules(const std::filesystem::path& configFile);

}  // namespace server::web
