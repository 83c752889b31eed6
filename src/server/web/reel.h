#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "server/backend/catalogue.h"
#include "server/web/web_rules.h"

namespace server::web {

enum class PrizeKind : std::uint8_t { BadLuck, Coins, Item };

struct Prize {
  PrizeKind kind = PrizeKind::BadLuck;
  std::int64_t coins = 0;
  std::string itemId;  // a catalogue item of the "lucky_spin" class

  bool operator==(const Prize&) const = default;
};

// The cells the game's reel shows: bad luck, one coin cell per step of the range, and the catalogue's
// spin prizes. A prize off the reel could not be shown, so a spin wins only one of these.
std::vector<Prize> ReelOf(const SpinRules& rules, const backend::Catalogue& catalogue);

// Each cell alike likely.
const Prize& DrawPrize(const std::vector<Prize>& reel, const std::function<std::string(std::size_t)>& randomBytes);

}  // namespace server::web
