#include "server/web/prize_grant.h"

#include <optional>
#include <string>

#include "wire/backend/catalogue.h"
#include "wire/backend/player_keys.h"

namespace server::web {
namespace {

constexpr std::string_view kReason = "lucky spin prize";

bool Credit(backend::BackendContext& context, std::string_view accountId, std::string_view code, std::int64_t amount) {
  return context.wallet.Apply(accountId, code, amount, kReason, std::nullopt, context.Now()) ==
         store::BalanceChange::Applied;
}

bool GrantItem(backend::BackendContext& context, std::string_view accountId, const wire::backend::CatalogItem& item) {
  for (const auto& [code, amount] : item.bundledVirtualCurrencies) {
    if (!Credit(context, accountId, code, amount)) return false;
  }
  if (!item.grantsInstance) return true;
  const std::int64_t now = context.Now();
  store::InventoryRow row{context.NewId(), item.itemId, item.displayName, now, std::nullopt};
  if (item.consumable && item.consumable->usagePeriod) row.expiresAt = now + *item.consumable->usagePeriod * 1000;
  context.inventory.Add(accountId, row);
  return true;
}

}  // namespace

bool GrantPrize(backend::BackendContext& context, std::string_view accountId, const Prize& prize) {
  switch (prize.kind) {
    case PrizeKind::BadLuck:
      return true;
    case PrizeKind::Coins:
      return Credit(context, accountId, wire::backend::kCoins, prize.coins);
    case PrizeKind::Item: {
      const auto* item = context.catalogue.Find(wire::backend::kCatalogueMain, prize.itemId);
      return item != nullptr && GrantItem(context, accountId, *item);
    }
  }
  return false;
}

}  // namespace server::web
