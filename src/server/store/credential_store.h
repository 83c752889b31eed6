#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server::store {

class Database;

enum class CredentialKind : std::uint8_t { SessionTicket = 1, RealtimeToken = 2 };

struct CredentialRow {
  std::string accountId;
  std::string audience;  // the realtime application a token is for; empty for tickets
  std::int64_t expiresAt = 0;
};

// Issued tickets and tokens by the digest of their value.
class CredentialStore {
 public:
  explicit CredentialStore(Database& database) : database_(database) {}

  void Add(std::string_view hash, CredentialKind kind, std::string_view accountId, std::string_view audience,
           std::int64_t expiresAt);
  std::optional<CredentialRow> Find(std::string_view hash, CredentialKind kind);
  void RemoveExpired(std::int64_t now);

 private:
  Database& database_;
};

}  // namespace server::store
