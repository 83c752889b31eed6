#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace server::store {

class Database;

struct UserDataValue {
  std::string value;
  bool isPublic = false;
};

// User data (the player's own, private or public), read-only data (written by the server alone) and
// statistics.
class PlayerDataStore {
 public:
  explicit PlayerDataStore(Database& database) : database_(database) {}

  std::map<std::string, UserDataValue> UserData(std::string_view accountId, bool publicOnly);
  std::int64_t UserDataCount(std::string_view accountId);
  void SetUserData(std::string_view accountId, std::string_view key, std::string_view value, bool isPublic);
  void RemoveUserData(std::string_view accountId, std::string_view key);

  std::map<std::string, std::string> ReadOnlyData(std::string_view accountId);
  void SetReadOnlyData(std::string_view accountId, std::string_view key, std::string_view value);

  std::map<std::string, std::int32_t> Statistics(std::string_view accountId);
  void SetStatistic(std::string_view accountId, std::string_view name, std::int32_t value);

 private:
  Database& database_;
};

}  // namespace server::store
