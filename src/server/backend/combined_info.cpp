/*
 * Builds the records that describe a player in replies, reading the stores anew on each call.
 * Sign-in gets the full record and a profile request a narrower one, but both go through the same
 * helpers and so agree in form. Times leave here in whole seconds, while the rows hold
 * milliseconds.
 */
#include "server/backend/combined_info.h"

#include "wire/backend/player_keys.h"
#include "wire/backend/requests.h"

namespace server::backend {

using wire::backend::kCoins;
using wire::backend::kGems;
using wire::backend::kLocation;

namespace {

// Division drops the fraction: 1,700,000,000,999 becomes 1,700,000,000. A missing time stays
// missing, so it cannot be mistaken for zero.
std::optional<std::int64_t> Seconds(const std::optional<std::int64_t>& milliseconds) {
  if (!milliseconds) return std::nullopt;
  return *milliseconds / 1000;
}

wire::backend::PlayerProfile ProfileRecord(const store::AccountRow& account) {
  return {account.id, account.displayName, account.avatarUrl, Seconds(account.lastLogin)};
}

// The store does the filtering by publicOnly; each entry that comes back is then labelled with its
// own permission.
wire::backend::DataRecords UserDataRecords(BackendContext& context, std::string_view accountId, bool publicOnly) {
  wire::backend::DataRecords records;
  for (auto& [key, entry] : context.data.UserData(accountId, publicOnly)) {
    records[key] = {std::move(entry.value),
                    std::string(entry.isPublic ? wire::backend::kPermissionPublic : wire::backend::kPermissionPrivate)};
  }
  return records;
}

std::vector<wire::backend::Statistic> StatisticsOf(BackendContext& context, std::string_view accountId) {
  std::vector<wire::backend::Statistic> statistics;
  for (const auto& [name, value] : context.data.Statistics(accountId)) statistics.push_back({name, value});
  return statistics;
}

}  // namespace

wire::backend::Currencies CurrenciesOf(BackendContext& context, std::string_view accountId) {
  // Both currencies start at zero, so an account without a stored balance still lists them.
  wire::backend::Currencies currencies{{std::string(kCoins), 0}, {std::string(kGems), 0}};
  for (const auto& [code, amount] : context.wallet.Balances(accountId)) {
    // The cap comes before the cast, so the narrowing never meets an amount above kMaxBalance.
    currencies[code] = static_cast<std::int32_t>(std::min(amount, store::kMaxBalance));
  }
  return currencies;
}

std::vector<wire::backend::ItemInstance> InventoryOf(BackendContext& context, std::string_view accountId) {
  std::vector<wire::backend::ItemInstance> items;
  // The current time goes along with the query because instances may expire.
  for (const auto& row : context.inventory.Owned(accountId, context.Now())) {
    items.push_back({row.instanceId, row.itemId, row.displayName, row.purchasedAt / 1000, Seconds(row.expiresAt)});
  }
  return items;
}

// Reports the lastLogin of the row it is given. SignIn reads that row before it stamps the new
// sign-in, and the order there decides what the player sees.
wire::backend::CombinedInfo CombinedInfoOf(BackendContext& context, const store::AccountRow& account) {
  wire::backend::CombinedInfo info;
  info.accountInfo = ProfileRecord(account);
  info.userData = UserDataRecords(context, account.id, false);
  // The owner gets all read-only entries, marked private. ProfileOf picks out a single key
  // instead.
  for (auto& [key, value] : context.data.ReadOnlyData(account.id)) {
    info.readOnlyData[key] = {std::move(value), std::string(wire::backend::kPermissionPrivate)};
  }
  info.statistics = StatisticsOf(context, account.id);
  info.inventory = InventoryOf(context, account.id);
  info.virtualCurrency = CurrenciesOf(context, account.id);
  return info;
}

// ownProfile widens the user data only; statistics and read-only data are the same for every
// viewer.
wire::backend::PlayerProfileResult ProfileOf(BackendContext& context, const store::AccountRow& account,
                                             bool ownProfile) {
  wire::backend::PlayerProfileResult result;
  result.profile = ProfileRecord(account);
  result.statistics = StatisticsOf(context, account.id);
  result.userData = UserDataRecords(context, account.id, !ownProfile);
  const auto readOnly = context.data.ReadOnlyData(account.id);
  // Of the read-only data just the location leaves in a profile, marked public, and it is left out
  // when the player has none. Passing the whole map on would show other players entries that
  // CombinedInfoOf marks private.
  if (const auto location = readOnly.find(std::string(kLocation)); location != readOnly.end()) {
    result.readOnlyData[location->first] = {location->second, std::string(wire::backend::kPermissionPublic)};
  }
  return result;
}

}  // namespace server::backend
