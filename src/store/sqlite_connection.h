#pragma once
// A thin owner of one SQLite connection and its statements; failures carry SQLite's own text.

#include <sqlite3.h>

#include <chrono>
#include <cstdint>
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
  // `busy_budget` is how long, from now on, the connection's calls together may wait for other
  // connections' locks before they fail with SQLITE_BUSY.
  // A file that is a symbolic link is refused (kSymbolicLink), and nothing is made through it.
  static SqlResult<SqliteConnection> Open(const std::filesystem::path& file, Mode mode,
                                          std::chrono::milliseconds busy_budget);
  // `file` made absolute with every link in its folders resolved; kSymbolicLink when the file
  // itself is a link.
  static SqlResult<std::filesystem::path> Unlinked(const std::filesystem::path& file);
  static constexpr const char* kSymbolicLink =
      "is a symbolic link, which the store does not follow";

  SqlResult<void> Execute(const char* sql);
  SqlResult<SqliteStatement> Prepare(std::string_view sql);
  // The primary result code of the last failed call (SQLITE_BUSY, SQLITE_NOTADB ...).
  int ErrorCode() const;
  // Waits a little before work refused as busy is tried again; false once the budget is spent.
  bool BackOff(int attempt);

 private:
  struct Close {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
  };
  // How a connection waits for another's lock; it lives as long as the connection that calls it.
  struct BusyWait {
    std::chrono::steady_clock::time_point deadline;
    std::uint64_t state;  // of the jitter's generator
  };
  explicit SqliteConnection(sqlite3* db) : db_(db) {}
  static int WaitWhileBusy(void* wait, int attempts);
  // Declared before db_ so that it is destroyed after the connection that may call it.
  std::unique_ptr<BusyWait> wait_;
  std::unique_ptr<sqlite3, Close> db_;
};

}  // namespace morphel::store
