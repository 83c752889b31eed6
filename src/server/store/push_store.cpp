#include "server/store/push_store.h"

#include "server/store/database.h"

namespace server::store {

void PushStore::Add(const PushDevice& device) {
  database_.Prepare("INSERT INTO push_devices (id, app_id, token_hash, subscribed) VALUES (?1, ?2, ?3, ?4)")
      .Bind(1, device.id)
      .Bind(2, device.appId)
      .Bind(3, device.tokenHash)
      .Bind(4, std::int64_t{device.subscribed ? 1 : 0})
      .Run();
}

std::optional<PushDevice> PushStore::WithId(std::string_view id) {
  return One("SELECT id, app_id, token_hash, subscribed FROM push_devices WHERE id = ?1", id);
}

std::optional<PushDevice> PushStore::WithTokenHash(std::string_view tokenHash) {
  return One("SELECT id, app_id, token_hash, subscribed FROM push_devices WHERE token_hash = ?1", tokenHash);
}

std::optional<PushDevice> PushStore::One(std::string_view sql, std::string_view value) {
  Statement query = database_.Prepare(sql);
  query.Bind(1, value);
  if (!query.Step()) return std::nullopt;
  return PushDevice{query.Text(0), query.Text(1), query.Text(2), query.Int(3) != 0};
}

void PushStore::SetSubscribed(std::string_view id, bool subscribed) {
  database_.Prepare("UPDATE push_devices SET subscribed = ?2 WHERE id = ?1")
      .Bind(1, id)
      .Bind(2, std::int64_t{subscribed ? 1 : 0})
      .Run();
}

std::int64_t PushStore::TagCount(std::string_view id) {
  Statement query = database_.Prepare("SELECT COUNT(*) FROM push_tags WHERE device_id = ?1");
  query.Bind(1, id).Step();
  return query.Int(0);
}

bool PushStore::HasTag(std::string_view id, std::string_view name) {
  Statement query = database_.Prepare("SELECT 1 FROM push_tags WHERE device_id = ?1 AND name = ?2");
  query.Bind(1, id).Bind(2, name);
  return query.Step();
}

void PushStore::SetTag(std::string_view id, std::string_view name, std::string_view value) {
  database_
      .Prepare(
          "INSERT INTO push_tags (device_id, name, value) VALUES (?1, ?2, ?3) "
          "ON CONFLICT (device_id, name) DO UPDATE SET value = excluded.value")
      .Bind(1, id)
      .Bind(2, name)
      .Bind(3, value)
      .Run();
}

void PushStore::Enqueue(std::string_view id, std::int64_t dueAt, std::string_view notification, std::size_t limit) {
  database_.Prepare("INSERT INTO push_inbox (device_id, due_at, notification) VALUES (?1, ?2, ?3)")
      .Bind(1, id)
      .Bind(2, dueAt)
      .Bind(3, notification)
      .Run();
  database_
      .Prepare(
          "DELETE FROM push_inbox WHERE device_id = ?1 AND seq NOT IN "
          "(SELECT seq FROM push_inbox WHERE device_id = ?1 ORDER BY seq DESC LIMIT ?2)")
      .Bind(1, id)
      .Bind(2, static_cast<std::int64_t>(limit))
      .Run();
}

std::vector<std::string> PushStore::TakeDue(std::string_view id, std::int64_t now) {
  Statement query =
      database_.Prepare("SELECT notification FROM push_inbox WHERE device_id = ?1 AND due_at <= ?2 ORDER BY seq");
  query.Bind(1, id).Bind(2, now);
  std::vector<std::string> due;
  while (query.Step()) due.push_back(query.Text(0));
  database_.Prepare("DELETE FROM push_inbox WHERE device_id = ?1 AND due_at <= ?2").Bind(1, id).Bind(2, now).Run();
  return due;
}

}  // namespace server::store
