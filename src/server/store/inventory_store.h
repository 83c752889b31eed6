#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server::store {

class Database;

struct InventoryRow {
  std::string instanceId;
  std::string itemId;
  std::string displayName;
  std::int64_t purchasedAt = 0;
  std::optional<std::int64_t> expiresAt;  // none: never expires
};

class InventoryStore {
 public:
  explicit InventoryStore(Database& database) : database_(database) {}

  void Add(std::string_view accountId, const InventoryRow& item);
  // What the player owns at this moment: expired instances are gone.
  std::vector<InventoryRow> Owned(std::string_view accountId, std::int64_t now);
  void RemoveExpired(std::string_view accountId, std::int64_t now);

 private:
  Database& database_;
};

}  // namespace server::store
