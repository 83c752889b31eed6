#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server::store {

class Database;

// A device known to the push relay. Its push token is kept only as a digest.
struct PushDevice {
  std::string id;
  std::string appId;
  std::string tokenHash;
  bool subscribed = true;
};

// The push relay's registrations and the pushes waiting for them, so that neither is lost when the
// server stops before a device has collected its pushes.
class PushStore {
 public:
  explicit PushStore(Database& database) : database_(database) {}

  void Add(const PushDevice& device);
  std::optional<PushDevice> WithId(std::string_view id);
  std::optional<PushDevice> WithTokenHash(std::string_view tokenHash);
  void SetSubscribed(std::string_view id, bool subscribed);

  std::int64_t TagCount(std::string_view id);
  bool HasTag(std::string_view id, std::string_view name);
  void SetTag(std::string_view id, std::string_view name, std::string_view value);

  // Keeps at most `limit` waiting pushes for the device; the oldest give way.
  void Enqueue(std::string_view id, std::int64_t dueAt, std::string_view notification, std::size_t limit);
  // The pushes that are due, oldest first; they are no longer kept.
  std::vector<std::string> TakeDue(std::string_view id, std::int64_t now);

 private:
  std::optional<PushDevice> One(std::string_view sql, std::string_view value);

  Database& database_;
};

}  // namespace server::store
