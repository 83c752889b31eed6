/*
 * Turns a decision into wallet movements and statistics of one account. Apply checks the account,
 * opens the transaction and picks the step for the decision's type. Stakes, rewards and gem
 * charges go through Move first and touch statistics only if it reports the change as applied;
 * experience moves no currency and only rewrites statistics. Statistics are written through
 * SetStatistic, which narrows them to 32 bits.
 */
#include "server/economy/account_book.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "server/economy/match_rules.h"
#include "wire/backend/catalogue.h"
#include "wire/backend/player_keys.h"

namespace server::economy {

namespace {

namespace wb = wire::backend;

constexpr std::string_view kBoosterMark = "xpboost";
const std::string kTotalExperience = "xp_total";

// Statistics are kept as 32-bit numbers from 0 up: -5 becomes 0, and 3000000000 becomes 2147483647
// instead of wrapping.
std::int32_t Narrow(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::int32_t>::max()));
}

// Any count but 2 gets "_4p", which fits because MatchBook seats matches of 2 or 4 only.
std::string SeatsName(const char* what, std::int32_t seats) { return std::string(what) + (seats == 2 ? "_2p" : "_4p"); }

}  // namespace

void AccountBook::Apply(const Decision& decision) {
  const std::string& account =
      std::visit([](const auto& change) -> const std::string& { return change.account; }, decision);
  const auto row = context_.accounts.Find(account);
  if (!row || row->kind != store::AccountKind::Player) return;
  context_.database.Transaction([&] {
    std::visit(
        [this](const auto& change) {
          using Change = std::decay_t<decltype(change)>;
          // Each type in Decision gets its own instance of this lambda with just its branch left
          // in; a type added there compiles without a branch and changes nothing.
          if constexpr (std::is_same_v<Change, Stake>) Take(change);
          if constexpr (std::is_same_v<Change, Reward>) Pay(change);
          if constexpr (std::is_same_v<Change, Experience>) Grant(change);
          if constexpr (std::is_same_v<Change, GemCharge>) Charge(change);
        },
        decision);
  });
}

void AccountBook::Take(const Stake& stake) {
  // A stake whose source was applied before ends here, so a repeat does not count a second game.
  if (!Move(stake.account, wb::kCoins, -stake.coins, "match stake", stake.source)) return;
  AddToStatistic(stake.account, SeatsName("games_played", stake.seats), 1);
}

void AccountBook::Pay(const Reward& reward) {
  if (!Move(reward.account, wb::kCoins, reward.coins, "match reward", reward.source)) return;
  AddToStatistic(reward.account, "coins_won", reward.coins);
  if (reward.rank == 1) {
    AddToStatistic(reward.account, SeatsName("games_won", reward.seats), 1);
    AddToStatistic(reward.account, "win_streak", 1);
  } else {
    // Any rank but the first ends the streak: after three wins in a row, a second place takes it
    // from 3 to 0.
    SetStatistic(reward.account, "win_streak", 0);
  }
}

void AccountBook::Grant(const Experience& experience) {
  const auto statistics = context_.data.Statistics(experience.account);
  const auto known = statistics.find(kTotalExperience);
  const std::int64_t before = known == statistics.end() ? 0 : known->second;
  const std::int64_t total = before + Boosted(experience.points, BoosterPercent(experience.account));
  // The level is worked out afresh from the whole total, so no separate level state has to be
  // carried forward.
  const Level level = LevelFor(total);
  SetStatistic(experience.account, kTotalExperience, total);
  SetStatistic(experience.account, "level", level.level);
  SetStatistic(experience.account, "xp_for_level", level.experienceInLevel);
  SetStatistic(experience.account, "xp_for_level_max", level.levelSpan);
}

void AccountBook::Charge(const GemCharge& charge) {
  // Read before Move lowers it: with 3 gems left and a price of 5, Move takes 3 and gems_used
  // grows by 3, not 5.
  const std::int64_t before = context_.wallet.Balances(charge.account)[std::string(wb::kGems)];
  if (!Move(charge.account, wb::kGems, -charge.gems, "match purchase", charge.source)) return;
  AddToStatistic(charge.account, "gems_used", std::min(before, charge.gems));
}

bool AccountBook::Move(const std::string& account, std::string_view code, std::int64_t delta, std::string_view reason,
                       const std::string& source) {
  const std::int64_t balance = context_.wallet.Balances(account)[std::string(code)];
  // With a balance of 30, a stake of 100 becomes -30; at the other end a payment stops where the
  // balance reaches kMaxBalance.
  const std::int64_t bounded = std::clamp(delta, -balance, store::kMaxBalance - balance);
  return context_.wallet.Apply(account, code, bounded, reason, source, context_.Now()) == store::BalanceChange::Applied;
}

void AccountBook::AddToStatistic(const std::string& account, const std::string& name, std::int64_t amount) {
  const auto statistics = context_.data.Statistics(account);
  const auto known = statistics.find(name);
  SetStatistic(account, name, (known == statistics.end() ? 0 : std::int64_t{known->second}) + amount);
}

void AccountBook::SetStatistic(const std::string& account, const std::string& name, std::int64_t value) {
  context_.data.SetStatistic(account, name, Narrow(value));
}

std::int64_t AccountBook::BoosterPercent(const std::string& account) {
  std::int64_t best = 0;
  for (const auto& owned : context_.inventory.Owned(account, context_.Now())) {
    if (owned.itemId.find(kBoosterMark) == std::string::npos) continue;
    const auto* item = context_.catalogue.Find(wb::kCatalogueMain, owned.itemId);
    if (item == nullptr) continue;
    // Custom data that does not parse has no "percent" to find, so the item is passed over instead
    // of throwing.
    const auto custom = nlohmann::json::parse(item->customData, nullptr, false);
    const auto percent = custom.find("percent");
    // Boosters do not add up: 10 and 25 percent together give 25.
    if (percent != custom.end() && percent->is_number_integer()) best = std::max(best, percent->get<std::int64_t>());
  }
  return best;
}

}  // namespace server::economy
