#include "server/store/wallet_store.h"

#include "server/store/database.h"

namespace server::store {

std::map<std::string, std::int64_t> WalletStore::Balances(std::string_view accountId) {
  Statement query = database_.Prepare("SELECT code, amount FROM currencies WHERE account_id = ?1");
  query.Bind(1, accountId);
  std::map<std::string, std::int64_t> balances;
  while (query.Step()) balances[query.Text(0)] = query.Int(1);
  return balances;
}

std::int64_t WalletStore::Balance(std::string_view accountId, std::string_view code) {
  Statement query = database_.Prepare("SELECT amount FROM currencies WHERE account_id = ?1 AND code = ?2");
  query.Bind(1, accountId).Bind(2, code);
  return query.Step() ? query.Int(0) : 0;
}

BalanceChange WalletStore::Apply(std::string_view accountId, std::string_view code, std::int64_t delta,
                                 std::string_view reason, const std::optional<std::string>& source, std::int64_t now) {
  if (source) {
    Statement seen = database_.Prepare("SELECT 1 FROM ledger WHERE source = ?1");
    seen.Bind(1, *source);
    if (seen.Step()) return BalanceChange::AlreadyApplied;
  }
  const std::int64_t balance = Balance(accountId, code);
  if (delta < 0 && balance < -delta) return BalanceChange::InsufficientFunds;
  if (delta > 0 && balance > kMaxBalance - delta) return BalanceChange::OverLimit;
  database_
      .Prepare(
          "INSERT INTO currencies (account_id, code, amount) VALUES (?1, ?2, ?3) "
          "ON CONFLICT (account_id, code) DO UPDATE SET amount = excluded.amount")
      .Bind(1, accountId)
      .Bind(2, code)
      .Bind(3, balance + delta)
      .Run();
  database_.Prepare("INSERT INTO ledger (account_id, code, delta, reason, source, at) VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
      .Bind(1, accountId)
      .Bind(2, code)
      .Bind(3, delta)
      .Bind(4, reason)
      .Bind(5, source)
      .Bind(6, now)
      .Run();
  return BalanceChange::Applied;
}

}  // namespace server::store
