/*
 * Stores issued credentials under their digest, with the account, audience and expiry needed to
 * judge them later.
 */
#include "server/store/credential_store.h"

#include "server/store/database.h"

namespace server::store {

void CredentialStore::Add(std::string_view hash, CredentialKind kind, std::string_view accountId,
                          std::string_view audience, std::int64_t expiresAt) {
  database_
      .Prepare("INSERT INTO credentials (hash, kind, account_id, audience, expires_at) VALUES (?1, ?2, ?3, ?4, ?5)")
      .Bind(1, hash)
      .Bind(2, static_cast<std::int64_t>(kind))
      .Bind(3, accountId)
      .Bind(4, audience)
      .Bind(5, expiresAt)
      .Run();
}

// The kind must match too, so a session ticket is not found as a realtime token. Expiry is not
// tested here; the row carries expiresAt for the caller to compare.
std::optional<CredentialRow> CredentialStore::Find(std::string_view hash, CredentialKind kind) {
  Statement query =
      database_.Prepare("SELECT account_id, audience, expires_at FROM credentials WHERE hash = ?1 AND kind = ?2");
  query.Bind(1, hash).Bind(2, static_cast<std::int64_t>(kind));
  if (!query.Step()) return std::nullopt;
  return CredentialRow{query.Text(0), query.Text(1), query.Int(2)};
}

// The bound is inclusive: at now = 100 a row expiring at 100 goes and one at 101 stays.
void CredentialStore::RemoveExpired(std::int64_t now) {
  database_.Prepare("DELETE FROM credentials WHERE expires_at <= ?1").Bind(1, now).Run();
}

}  // namespace server::store
