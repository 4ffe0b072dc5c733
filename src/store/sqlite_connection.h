#pragma once
// A thin owner of one SQLite connection and its statements; failures carry SQLite's own text.

#include <sqlite3.h>

#include <chrono>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace morphel::store {

template <class T>
using SqlResult = std::expected<T, std::string>;

class SqliteStatement {
 public:
  // Binds text to the 1-based parameter `position`; the text must outlive the last Step.
  SqlResult<void> BindText(int position, std::string_view text);
  // One step: the first column of the next row as text, or nullopt when there are no more rows.
  SqlResult<std::optional<std::string>> Step();

 private:
  friend class SqliteConnection;
  struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  SqliteStatement(sqlite3* db, sqlite3_stmt* statement) : db_(db), statement_(statement) {}
  sqlite3* db_;
  std::unique_ptr<sqlite3_stmt, Finalize> statement_;
};

class SqliteConnection {
 public:
  enum class Mode {
    kExisting,  // the file must exist; opened for writing where the file system allows it
    kCreate,    // the file is made when it is missing
  };
  static SqlResult<SqliteConnection> Open(const std::filesystem::path& file, Mode mode,
                                          std::chrono::milliseconds busy_timeout);

  SqlResult<void> Execute(const char* sql);
  SqlResult<SqliteStatement> Prepare(std::string_view sql);
  // The primary result code of the last failed call (SQLITE_BUSY, SQLITE_NOTADB ...).
  int ErrorCode() const;

 private:
  struct Close {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
  };
  explicit SqliteConnection(sqlite3* db) : db_(db) {}
  std::unique_ptr<sqlite3, Close> db_;
};

}  // namespace morphel::store
