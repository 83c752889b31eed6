#include "server/store/database.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <string>

#include "server/store/schema.h"
#include "server/store/store_error.h"

namespace server::store {

std::unique_ptr<Database> Database::Open(const std::filesystem::path& file) {
  // The file and its journals are made by SQLite; a umask that keeps others out covers all three.
  const mode_t previous = ::umask(077);
  sqlite3* db = nullptr;
  const int code =
      sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  ::umask(previous);
  std::unique_ptr<Database> database(new Database(db));
  if (code != SQLITE_OK) throw StoreError(db == nullptr ? "out of memory" : sqlite3_errmsg(db));
  ::chmod(file.c_str(), 0600);
  sqlite3_busy_timeout(db, 2000);
  sqlite3_extended_result_codes(db, 1);
  database->Execute("PRAGMA journal_mode=WAL");
  // In WAL mode NORMAL keeps every committed transaction through a crash of the process (kill -9);
  // only a power cut can lose the last few, which a stand-in can bear, and FULL would sync every call.
  database->Execute("PRAGMA synchronous=NORMAL");
  database->Execute("PRAGMA foreign_keys=ON");
  MigrateSchema(*database);
  return database;
}

Database::~Database() { sqlite3_close_v2(db_); }

void Database::Execute(std::string_view sql) {
  // Constant text of this program only, possibly several statements; values go through Prepare.
  const std::string text(sql);
  char* message = nullptr;
  if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    const std::string reason = message != nullptr ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    throw StoreError(reason);
  }
}

int Database::SchemaVersion() {
  Statement statement(db_, "PRAGMA user_version");
  statement.Step();
  return static_cast<int>(statement.Int(0));
}

}  // namespace server::store
