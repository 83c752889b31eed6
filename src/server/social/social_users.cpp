/*
 * Keeps members, app requests and posts in three SQL tables. The constructor creates the tables,
 * so the other methods can prepare statements against them straight away. Lookups return nothing
 * when no row matches, and Join builds on BySecret to decide between renaming a member and adding
 * one. Nothing here opens a transaction; a caller that needs several calls to hold together has to
 * wrap them.
 */
#include "server/social/social_users.h"

#include "server/store/database.h"
#include "server/store/statement.h"

namespace server::social {

namespace {

// The UNIQUE digest ties a secret to at most one member. activated_at stays NULL until Activated
// first runs.
constexpr std::string_view kTables = R"sql(
CREATE TABLE IF NOT EXISTS social_users (
  id TEXT PRIMARY KEY,
  secret_hash TEXT NOT NULL UNIQUE,
  first_name TEXT NOT NULL,
  joined_at INTEGER NOT NULL,
  activated_at INTEGER
);
CREATE TABLE IF NOT EXISTS social_requests (
  id INTEGER PRIMARY KEY,
  sender TEXT NOT NULL REFERENCES social_users(id),
  recipient TEXT NOT NULL REFERENCES social_users(id),
  body TEXT NOT NULL,
  at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS social_posts (
  id INTEGER PRIMARY KEY,
  author TEXT NOT NULL REFERENCES social_users(id),
  body TEXT NOT NULL,
  at INTEGER NOT NULL
);
)sql";

// Reads by position, so each query passed here must select id first and first_name second.
SocialUser Row(const store::Statement& query) { return {query.Text(0), query.Text(1)}; }

// The row id is the connection's latest insert, so this must run right after the insert it is
// meant for, before another one on the same database.
std::int64_t LastRow(store::Database& database) {
  store::Statement query = database.Prepare("SELECT last_insert_rowid()");
  return query.Step() ? query.Int(0) : 0;
}

}  // namespace

SocialUsers::SocialUsers(store::Database& database) : database_(database) { database_.Execute(kTables); }

std::optional<SocialUser> SocialUsers::BySecret(std::string_view secretHash) {
  store::Statement query = database_.Prepare("SELECT id, first_name FROM social_users WHERE secret_hash = ?1");
  query.Bind(1, secretHash);
  if (!query.Step()) return std::nullopt;
  return Row(query);
}

std::optional<SocialUser> SocialUsers::ById(std::string_view id) {
  store::Statement query = database_.Prepare("SELECT id, first_name FROM social_users WHERE id = ?1");
  query.Bind(1, id);
  if (!query.Step()) return std::nullopt;
  return Row(query);
}

SocialUser SocialUsers::Join(std::string_view secretHash, std::string_view newId, std::string_view firstName,
                             std::int64_t now) {
  // A known secret changes only the name; id, joined_at and the newId argument are left out of it.
  if (auto known = BySecret(secretHash)) {
    store::Statement rename = database_.Prepare("UPDATE social_users SET first_name = ?2 WHERE id = ?1");
    rename.Bind(1, known->id).Bind(2, firstName).Run();
    return {known->id, std::string(firstName)};
  }
  store::Statement insert =
      database_.Prepare("INSERT INTO social_users (id, secret_hash, first_name, joined_at) VALUES (?1, ?2, ?3, ?4)");
  insert.Bind(1, newId).Bind(2, secretHash).Bind(3, firstName).Bind(4, now).Run();
  return {std::string(newId), std::string(firstName)};
}

std::vector<SocialUser> SocialUsers::Others(std::string_view id, std::int64_t offset, std::int64_t limit) {
  // The id breaks ties between members who joined at the same moment, which keeps the order fixed
  // from page to page. Offset 2 with limit 2 gives the third and fourth.
  store::Statement query = database_.Prepare(
      "SELECT id, first_name FROM social_users WHERE id <> ?1 ORDER BY joined_at, id LIMIT ?2 OFFSET ?3");
  query.Bind(1, id).Bind(2, limit).Bind(3, offset);
  std::vector<SocialUser> users;
  while (query.Step()) users.push_back(Row(query));
  return users;
}

std::int64_t SocialUsers::CountOthers(std::string_view id) {
  store::Statement query = database_.Prepare("SELECT COUNT(*) FROM social_users WHERE id <> ?1");
  query.Bind(1, id);
  return query.Step() ? query.Int(0) : 0;
}

void SocialUsers::Activated(std::string_view id, std::int64_t now) {
  store::Statement update = database_.Prepare("UPDATE social_users SET activated_at = ?2 WHERE id = ?1");
  update.Bind(1, id).Bind(2, now).Run();
}

std::int64_t SocialUsers::AddRequest(std::string_view sender, const std::vector<std::string>& recipients,
                                     std::string_view body, std::int64_t now) {
  // Each recipient gets a row with the same body, and the id of the last row stands for the whole
  // request: rows 7, 8 and 9 return 9. An empty list stores nothing and returns 0.
  std::int64_t last = 0;
  for (const auto& recipient : recipients) {
    store::Statement insert =
        database_.Prepare("INSERT INTO social_requests (sender, recipient, body, at) VALUES (?1, ?2, ?3, ?4)");
    insert.Bind(1, sender).Bind(2, recipient).Bind(3, body).Bind(4, now).Run();
    last = LastRow(database_);
  }
  return last;
}

std::int64_t SocialUsers::AddPost(std::string_view author, std::string_view body, std::int64_t now) {
  store::Statement insert = database_.Prepare("INSERT INTO social_posts (author, body, at) VALUES (?1, ?2, ?3)");
  insert.Bind(1, author).Bind(2, body).Bind(3, now).Run();
  return LastRow(database_);
}

}  // namespace server::social
