#include "server/store/schema.h"

#include <array>
#include <string>

#include "server/store/database.h"
#include "server/store/store_error.h"

namespace server::store {
namespace {

// Times are Unix milliseconds. Logins, tickets and tokens keep SHA-256 digests, never the values.
constexpr std::string_view kVersion1 = R"sql(
CREATE TABLE accounts (
  id TEXT PRIMARY KEY,
  kind INTEGER NOT NULL,
  display_name TEXT NOT NULL DEFAULT '',
  avatar_url TEXT NOT NULL DEFAULT '',
  created_at INTEGER NOT NULL,
  last_login INTEGER
);
CREATE TABLE logins (
  method INTEGER NOT NULL,
  identity_hash TEXT NOT NULL,
  secret_hash TEXT NOT NULL,
  account_id TEXT NOT NULL REFERENCES accounts(id),
  PRIMARY KEY (method, identity_hash)
);
CREATE TABLE credentials (
  hash TEXT PRIMARY KEY,
  kind INTEGER NOT NULL,
  account_id TEXT NOT NULL REFERENCES accounts(id),
  audience TEXT NOT NULL,
  expires_at INTEGER NOT NULL
);
CREATE INDEX credentials_by_expiry ON credentials(expires_at);
CREATE TABLE user_data (
  account_id TEXT NOT NULL REFERENCES accounts(id),
  key TEXT NOT NULL,
  value TEXT NOT NULL,
  public INTEGER NOT NULL,
  PRIMARY KEY (account_id, key)
);
CREATE TABLE read_only_data (
  account_id TEXT NOT NULL REFERENCES accounts(id),
  key TEXT NOT NULL,
  value TEXT NOT NULL,
  PRIMARY KEY (account_id, key)
);
CREATE TABLE statistics (
  account_id TEXT NOT NULL REFERENCES accounts(id),
  name TEXT NOT NULL,
  value INTEGER NOT NULL,
  PRIMARY KEY (account_id, name)
);
CREATE TABLE currencies (
  account_id TEXT NOT NULL REFERENCES accounts(id),
  code TEXT NOT NULL,
  amount INTEGER NOT NULL CHECK (amount >= 0),
  PRIMARY KEY (account_id, code)
);
CREATE TABLE ledger (
  id INTEGER PRIMARY KEY,
  account_id TEXT NOT NULL REFERENCES accounts(id),
  code TEXT NOT NULL,
  delta INTEGER NOT NULL,
  reason TEXT NOT NULL,
  source TEXT UNIQUE,
  at INTEGER NOT NULL
);
CREATE TABLE inventory (
  instance_id TEXT PRIMARY KEY,
  account_id TEXT NOT NULL REFERENCES accounts(id),
  item_id TEXT NOT NULL,
  display_name TEXT NOT NULL,
  purchased_at INTEGER NOT NULL,
  expires_at INTEGER
);
CREATE INDEX inventory_by_account ON inventory(account_id);
CREATE TABLE friends (
  account_id TEXT NOT NULL REFERENCES accounts(id),
  friend_id TEXT NOT NULL REFERENCES accounts(id),
  since INTEGER NOT NULL,
  PRIMARY KEY (account_id, friend_id)
);
)sql";

// The push relay's devices and the pushes they have not collected yet; tokens are kept as digests.
constexpr std::string_view kVersion2 = R"sql(
CREATE TABLE push_devices (
  id TEXT PRIMARY KEY,
  app_id TEXT NOT NULL,
  token_hash TEXT NOT NULL UNIQUE,
  subscribed INTEGER NOT NULL
);
CREATE TABLE push_tags (
  device_id TEXT NOT NULL REFERENCES push_devices(id),
  name TEXT NOT NULL,
  value TEXT NOT NULL,
  PRIMARY KEY (device_id, name)
);
CREATE TABLE push_inbox (
  seq INTEGER PRIMARY KEY,
  device_id TEXT NOT NULL REFERENCES push_devices(id),
  due_at INTEGER NOT NULL,
  notification TEXT NOT NULL
);
CREATE INDEX push_inbox_by_device ON push_inbox(device_id, seq);
)sql";

constexpr std::array<std::string_view, kSchemaVersion> kSteps = {kVersion1, kVersion2};

}  // namespace

void MigrateSchema(Database& database) {
  const int version = database.SchemaVersion();
  if (version > kSchemaVersion) {
    throw StoreError("the data was written by a newer server (schema " + std::to_string(version) + ")");
  }
  for (int step = version; step < kSchemaVersion; ++step) {
    database.Transaction([&] {
      database.Execute(kSteps.at(static_cast<std::size_t>(step)));
      database.Execute("PRAGMA user_version=" + std::to_string(step + 1));
    });
  }
}

}  // namespace server::store
