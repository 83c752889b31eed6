#include "server/store/inventory_store.h"

#include "server/store/database.h"

namespace server::store {

void InventoryStore::Add(std::string_view accountId, const InventoryRow& item) {
  database_
      .Prepare(
          "INSERT INTO inventory (instance_id, account_id, item_id, display_name, purchased_at, expires_at) "
          "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
      .Bind(1, item.instanceId)
      .Bind(2, accountId)
      .Bind(3, item.itemId)
      .Bind(4, item.displayName)
      .Bind(5, item.purchasedAt)
      .Bind(6, item.expiresAt)
      .Run();
}

std::vector<InventoryRow> InventoryStore::Owned(std::string_view accountId, std::int64_t now) {
  Statement query = database_.Prepare(
      "SELECT instance_id, item_id, display_name, purchased_at, expires_at FROM inventory "
      "WHERE account_id = ?1 AND (expires_at IS NULL OR expires_at > ?2) ORDER BY purchased_at, instance_id");
  query.Bind(1, accountId).Bind(2, now);
  std::vector<InventoryRow> items;
  while (query.Step()) {
    items.push_back({query.Text(0), query.Text(1), query.Text(2), query.Int(3), query.OptionalInt(4)});
  }
  return items;
}

void InventoryStore::RemoveExpired(std::string_view accountId, std::int64_t now) {
  database_.Prepare("DELETE FROM inventory WHERE account_id = ?1 AND expires_at IS NOT NULL AND expires_at <= ?2")
      .Bind(1, accountId)
      .Bind(2, now)
      .Run();
}

}  // namespace server::store
