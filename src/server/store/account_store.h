#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server::store {

class Database;

// Players sign in with a device, a social or a games identity; seats of the devices with custom ids.
// The two kinds never share an account, and each way of signing in has its own namespace of identities.
enum class AccountKind : std::uint8_t { Player = 0, Seat = 1 };
enum class LoginMethod : std::uint8_t { Device = 1, Social = 2, Games = 3, Custom = 4 };

struct AccountRow {
  std::string id;
  AccountKind kind = AccountKind::Player;
  std::string displayName;
  std::string avatarUrl;
  std::int64_t createdAt = 0;
  std::optional<std::int64_t> lastLogin;
};

struct LoginRow {
  std::string accountId;
  std::string secretHash;  // empty for ways whose identity is the secret
};

class AccountStore {
 public:
  explicit AccountStore(Database& database) : database_(database) {}

  std::optional<LoginRow> FindLogin(LoginMethod method, std::string_view identityHash);
  void AddLogin(LoginMethod method, std::string_view identityHash, std::string_view secretHash,
                std::string_view accountId);
  bool HasLogin(std::string_view accountId, LoginMethod method);
  // The accounts that can be signed in to that way, oldest first.
  std::vector<std::string> AccountsWithLogin(LoginMethod method);
  void Create(std::string_view id, AccountKind kind, std::int64_t now);
  std::optional<AccountRow> Find(std::string_view id);
  void SetLastLogin(std::string_view id, std::int64_t now);
  void SetDisplayName(std::string_view id, std::string_view name);
  void SetAvatarUrl(std::string_view id, std::string_view url);

 private:
  Database& database_;
};

}  // namespace server::store
