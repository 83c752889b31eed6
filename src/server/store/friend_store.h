#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace server::store {

class Database;

// Friendship goes both ways: adding one adds the pair.
class FriendStore {
 public:
  explicit FriendStore(Database& database) : database_(database) {}

  // False when they were friends already.
  bool Add(std::string_view accountId, std::string_view friendId, std::int64_t now);
  std::vector<std::string> Friends(std::string_view accountId);
  std::int64_t Count(std::string_view accountId);

 private:
  Database& database_;
};

}  // namespace server::store
