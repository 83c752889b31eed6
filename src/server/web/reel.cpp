#include "server/web/reel.h"

#include <limits>
#include <stdexcept>

#include "wire/backend/catalogue.h"

namespace server::web {
namespace {

constexpr std::string_view kSpinPrizeClass = "lucky_spin";

std::uint64_t RandomWord(const std::function<std::string(std::size_t)>& randomBytes) {
  const std::string bytes = randomBytes(sizeof(std::uint64_t));
  std::uint64_t word = 0;
  for (const char byte : bytes) word = (word << 8) | static_cast<unsigned char>(byte);
  return word;
}

}  // namespace

std::vector<Prize> ReelOf(const SpinRules& rules, const backend::Catalogue& catalogue) {
  std::vector<Prize> reel{Prize{}};
  for (std::int64_t coins = rules.chipsStart; coins <= rules.chipsEnd; coins += rules.chipsStep) {
    reel.push_back({PrizeKind::Coins, coins, {}});
  }
  if (const auto* items = catalogue.Version(wire::backend::kCatalogueMain)) {
    for (const auto& item : *items) {
      if (item.itemClass == kSpinPrizeClass) reel.push_back({PrizeKind::Item, 0, item.itemId});
    }
  }
  return reel;
}

const Prize& DrawPrize(const std::vector<Prize>& reel, const std::function<std::string(std::size_t)>& randomBytes) {
  if (reel.empty()) throw std::logic_error("a reel has at least its bad-luck cell");
  const std::uint64_t count = reel.size();
  // Words past the last whole multiple of the count would favour the first cells.
  const std::uint64_t limit =
      std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % count;
  std::uint64_t word = RandomWord(randomBytes);
  while (word >= limit) word = RandomWord(randomBytes);
  return reel[word % count];
}

}  // namespace server::web
