/*
 * Answers the inventory, catalogue and purchase calls. Purchase finds the item in the loaded
 * catalogue, then credits its bundled currencies and adds its instance in one transaction, and
 * replies with what was added and the balances that result. Inventory uses the same builders as
 * the sign-in record, so a client can read both alike.
 */
#include "server/backend/shop_calls.h"

#include "server/backend/combined_info.h"
#include "server/backend/text_checks.h"
#include "wire/backend/catalogue.h"
#include "wire/backend/requests.h"

namespace server::backend {

namespace wb = wire::backend;

namespace {

// What the shop offers: spin prizes are granted by the spin alone, and unclassed items by nobody.
bool IsForSale(const wb::CatalogItem& item) { return !item.itemClass.empty() && item.itemClass != "lucky_spin"; }

}  // namespace

BackendReply ShopCalls::Inventory(const Caller& caller, std::string_view body) {
  BackendReply refusal;
  // The request carries nothing of use, but a body that does not decode is still refused.
  if (!DecodeRequest<wb::EmptyRequest>(body, refusal)) return refusal;
  return Succeed(
      wb::InventoryResult{InventoryOf(context_, caller.accountId), CurrenciesOf(context_, caller.accountId)});
}

BackendReply ShopCalls::Catalog(const Caller& /*caller*/, std::string_view body) {
  BackendReply refusal;
  const auto request = DecodeRequest<wb::CatalogRequest>(body, refusal);
  if (!request) return refusal;
  const auto* items = context_.catalogue.Version(request->catalogVersion);
  if (items == nullptr) return Fail(404, wb::errors::kNotFound, "no such catalogue");
  return Succeed(wb::CatalogResult{*items});
}

BackendReply ShopCalls::Purchase(const Caller& caller, std::string_view body) {
  BackendReply refusal;
  const auto request = DecodeRequest<wb::PurchaseRequest>(body, refusal);
  if (!request) return refusal;
  const auto* item = context_.catalogue.Find(request->catalogVersion, request->itemId);
  // An item that is not for sale gets the same answer as one that does not exist.
  if (item == nullptr || !IsForSale(*item)) return Fail(404, wb::errors::kNotFound, "no such item for sale");
  return context_.database.Transaction([&]() -> BackendReply {
    const std::int64_t now = context_.Now();
    for (const auto& [code, amount] : item->bundledVirtualCurrencies) {
      if (context_.wallet.Apply(caller.accountId, code, amount, "purchase " + item->itemId, std::nullopt, now) !=
          store::BalanceChange::Applied) {
        // Thrown rather than returned: an earlier currency of the bundle may already be credited,
        // and a returned reply would end the transaction normally.
        throw CallRefused{Fail(409, wb::errors::kLimitReached, "the balance would pass its limit")};
      }
    }
    wb::PurchaseResult result;
    // An item that only carries currencies skips this block, and the reply then has an empty item
    // list.
    if (item->grantsInstance) {
      store::InventoryRow row{context_.NewId(), item->itemId, item->displayName, now, std::nullopt};
      // The usage period is in seconds and the row in milliseconds: 3,600 gives an expiry
      // 3,600,000 ms after now. Without a period the instance has no expiry.
      if (item->consumable && item->consumable->usagePeriod)
        row.expiresAt = now + *item->consumable->usagePeriod * 1000;
      context_.inventory.Add(caller.accountId, row);
      // Replies count in seconds, so both times are divided here just as InventoryOf does it; the
      // two must stay in step.
      result.items.push_back({row.instanceId, row.itemId, row.displayName, now / 1000,
                              row.expiresAt ? std::optional<std::int64_t>(*row.expiresAt / 1000) : std::nullopt});
    }
    // Read after the credits and inside the transaction, so the balances already include this
    // purchase.
    result.virtualCurrency = CurrenciesOf(context_, caller.accountId);
    return Succeed(result);
  });
}

}  // namespace server::backend
