/*
 * Reads and writes accounts and the logins that lead to them. A sign-in goes from a method and
 * identity digest to an account id through FindLogin, and from there to the account row through
 * Find. An account may have several logins, so the two live in separate tables. Enums are stored
 * as their numbers, so renumbering one would change the meaning of rows already saved.
 */
#include "server/store/account_store.h"

#include "server/store/database.h"

namespace server::store {

// The method is part of the key: the same digest under Device and under Custom names two different
// logins.
std::optional<LoginRow> AccountStore::FindLogin(LoginMethod method, std::string_view identityHash) {
  Statement query =
      database_.Prepare("SELECT account_id, secret_hash FROM logins WHERE method = ?1 AND identity_hash = ?2");
  query.Bind(1, static_cast<std::int64_t>(method)).Bind(2, identityHash);
  if (!query.Step()) return std::nullopt;
  return LoginRow{query.Text(0), query.Text(1)};
}

// Only the existence of a row matters, so the query selects a constant and stops at the first
// match.
bool AccountStore::HasLogin(std::string_view accountId, LoginMethod method) {
  Statement query = database_.Prepare("SELECT 1 FROM logins WHERE account_id = ?1 AND method = ?2 LIMIT 1");
  query.Bind(1, accountId).Bind(2, static_cast<std::int64_t>(method));
  return query.Step();
}

std::vector<std::string> AccountStore::AccountsWithLogin(LoginMethod method) {
  // DISTINCT lists an account once even if it has two logins of this method; the id settles equal
  // creation times.
  Statement query = database_.Prepare(
      "SELECT DISTINCT accounts.id FROM logins JOIN accounts ON accounts.id = logins.account_id "
      "WHERE logins.method = ?1 ORDER BY accounts.created_at, accounts.id");
  query.Bind(1, static_cast<std::int64_t>(method));
  std::vector<std::string> ids;
  while (query.Step()) ids.push_back(query.Text(0));
  return ids;
}

void AccountStore::AddLogin(LoginMethod method, std::string_view identityHash, std::string_view secretHash,
                            std::string_view accountId) {
  database_.Prepare("INSERT INTO logins (method, identity_hash, secret_hash, account_id) VALUES (?1, ?2, ?3, ?4)")
      .Bind(1, static_cast<std::int64_t>(method))
      .Bind(2, identityHash)
      .Bind(3, secretHash)
      .Bind(4, accountId)
      .Run();
}

// Sets no name, avatar or last login; those arrive through the setters below.
void AccountStore::Create(std::string_view id, AccountKind kind, std::int64_t now) {
  database_.Prepare("INSERT INTO accounts (id, kind, created_at) VALUES (?1, ?2, ?3)")
      .Bind(1, id)
      .Bind(2, static_cast<std::int64_t>(kind))
      .Bind(3, now)
      .Run();
}

std::optional<AccountRow> AccountStore::Find(std::string_view id) {
  Statement query = database_.Prepare(
      "SELECT id, kind, display_name, avatar_url, created_at, last_login FROM accounts WHERE id = ?1");
  query.Bind(1, id);
  if (!query.Step()) return std::nullopt;
  // Kind 0 is a Player and any other number reads as a Seat. last_login is read as optional
  // because an account that has never had it set holds no time there.
  return AccountRow{query.Text(0), query.Int(1) == 0 ? AccountKind::Player : AccountKind::Seat,
                    query.Text(2), query.Text(3),
                    query.Int(4),  query.OptionalInt(5)};
}

void AccountStore::SetLastLogin(std::string_view id, std::int64_t now) {
  database_.Prepare("UPDATE accounts SET last_login = ?2 WHERE id = ?1").Bind(1, id).Bind(2, now).Run();
}

void AccountStore::SetDisplayName(std::string_view id, std::string_view name) {
  database_.Prepare("UPDATE accounts SET display_name = ?2 WHERE id = ?1").Bind(1, id).Bind(2, name).Run();
}

void AccountStore::SetAvatarUrl(std::string_view id, std::string_view url) {
  database_.Prepare("UPDATE accounts SET avatar_url = ?2 WHERE id = ?1").Bind(1, id).Bind(2, url).Run();
}

}  // namespace server::store
