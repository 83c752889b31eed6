#include "server/store/player_data_store.h"

#include "server/store/database.h"

namespace server::store {

std::map<std::string, UserDataValue> PlayerDataStore::UserData(std::string_view accountId, bool publicOnly) {
  Statement query = database_.Prepare(
      "SELECT key, value, public FROM user_data WHERE account_id = ?1 AND (public = 1 OR ?2 = 0) ORDER BY key");
  query.Bind(1, accountId).Bind(2, std::int64_t{publicOnly ? 1 : 0});
  std::map<std::string, UserDataValue> data;
  while (query.Step()) data[query.Text(0)] = UserDataValue{query.Text(1), query.Int(2) != 0};
  return data;
}

std::int64_t PlayerDataStore::UserDataCount(std::string_view accountId) {
  Statement query = database_.Prepare("SELECT COUNT(*) FROM user_data WHERE account_id = ?1");
  query.Bind(1, accountId).Step();
  return query.Int(0);
}

void PlayerDataStore::SetUserData(std::string_view accountId, std::string_view key, std::string_view value,
                                  bool isPublic) {
  database_
      .Prepare(
          "INSERT INTO user_data (account_id, key, value, public) VALUES (?1, ?2, ?3, ?4) "
          "ON CONFLICT (account_id, key) DO UPDATE SET value = excluded.value, public = excluded.public")
      .Bind(1, accountId)
      .Bind(2, key)
      .Bind(3, value)
      .Bind(4, std::int64_t{isPublic ? 1 : 0})
      .Run();
}

void PlayerDataStore::RemoveUserData(std::string_view accountId, std::string_view key) {
  database_.Prepare("DELETE FROM user_data WHERE account_id = ?1 AND key = ?2").Bind(1, accountId).Bind(2, key).Run();
}

std::map<std::string, std::string> PlayerDataStore::ReadOnlyData(std::string_view accountId) {
  Statement query = database_.Prepare("SELECT key, value FROM read_only_data WHERE account_id = ?1");
  query.Bind(1, accountId);
  std::map<std::string, std::string> data;
  while (query.Step()) data[query.Text(0)] = query.Text(1);
  return data;
}

void PlayerDataStore::SetReadOnlyData(std::string_view accountId, std::string_view key, std::string_view value) {
  database_
      .Prepare(
          "INSERT INTO read_only_data (account_id, key, value) VALUES (?1, ?2, ?3) "
          "ON CONFLICT (account_id, key) DO UPDATE SET value = excluded.value")
      .Bind(1, accountId)
      .Bind(2, key)
      .Bind(3, value)
      .Run();
}

std::map<std::string, std::int32_t> PlayerDataStore::Statistics(std::string_view accountId) {
  Statement query = database_.Prepare("SELECT name, value FROM statistics WHERE account_id = ?1");
  query.Bind(1, accountId);
  std::map<std::string, std::int32_t> statistics;
  while (query.Step()) statistics[query.Text(0)] = static_cast<std::int32_t>(query.Int(1));
  return statistics;
}

void PlayerDataStore::SetStatistic(std::string_view accountId, std::string_view name, std::int32_t value) {
  database_
      .Prepare(
          "INSERT INTO statistics (account_id, name, value) VALUES (?1, ?2, ?3) "
          "ON CONFLICT (account_id, name) DO UPDATE SET value = excluded.value")
      .Bind(1, accountId)
      .Bind(2, name)
      .Bind(3, std::int64_t{value})
      .Run();
}

}  // namespace server::store
