#include "server/store/friend_store.h"

#include "server/store/database.h"

namespace server::store {

bool FriendStore::Add(std::string_view accountId, std::string_view friendId, std::int64_t now) {
  Statement known = database_.Prepare("SELECT 1 FROM friends WHERE account_id = ?1 AND friend_id = ?2");
  known.Bind(1, accountId).Bind(2, friendId);
  if (known.Step()) return false;
  const char* insert = "INSERT OR IGNORE INTO friends (account_id, friend_id, since) VALUES (?1, ?2, ?3)";
  database_.Prepare(insert).Bind(1, accountId).Bind(2, friendId).Bind(3, now).Run();
  database_.Prepare(insert).Bind(1, friendId).Bind(2, accountId).Bind(3, now).Run();
  return true;
}

std::vector<std::string> FriendStore::Friends(std::string_view accountId) {
  Statement query = database_.Prepare("SELECT friend_id FROM friends WHERE account_id = ?1 ORDER BY since, friend_id");
  query.Bind(1, accountId);
  std::vector<std::string> friends;
  while (query.Step()) friends.push_back(query.Text(0));
  return friends;
}

std::int64_t FriendStore::Count(std::string_view accountId) {
  Statement query = database_.Prepare("SELECT COUNT(*) FROM friends WHERE account_id = ?1");
  query.Bind(1, accountId).Step();
  return query.Int(0);
}

}  // namespace server::store
