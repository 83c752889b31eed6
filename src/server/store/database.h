#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "server/store/statement.h"

struct sqlite3;

namespace server::store {

// The server's one SQLite file. Every change of balance or of credentials is one transaction, so a
// reply is only sent for what is already committed. One caller at a time: the backend serialises.
class Database {
 public:
  // Opens or creates the file (mode 0600) and brings its schema up to date. Throws StoreError.
  static std::unique_ptr<Database> Open(const std::filesystem::path& file);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  Statement Prepare(std::string_view sql) { return Statement(db_, sql); }
  // Constant SQL of this program, one or more statements, no values.
  void Execute(std::string_view sql);

  // Runs the work inside BEGIN IMMEDIATE ... COMMIT; an exception rolls everything back.
  template <class Work>
  auto Transaction(Work&& work) -> decltype(work()) {
    Execute("BEGIN IMMEDIATE");
    try {
      if constexpr (std::is_void_v<decltype(work())>) {
        work();
        Execute("COMMIT");
      } else {
        auto result = work();
        Execute("COMMIT");
        return result;
      }
    } catch (...) {
      Execute("ROLLBACK");
      throw;
    }
  }

  int SchemaVersion();

 private:
  explicit Database(sqlite3* db) : db_(db) {}

  sqlite3* db_;
};

}  // namespace server::store
