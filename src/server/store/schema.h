#pragma once

namespace server::store {

class Database;

inline constexpr int kSchemaVersion = 2;

// Brings an older file up to kSchemaVersion, one step a transaction; refuses a newer one.
void MigrateSchema(Database& database);

}  // namespace server::store
