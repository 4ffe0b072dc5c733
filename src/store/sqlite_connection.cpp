#include "sqlite_connection.h"

#include <limits>

namespace morphel::store {
namespace {

std::string Message(sqlite3* db) {
  return db != nullptr ? sqlite3_errmsg(db) : "out of memory";
}

}  // namespace

SqlResult<void> SqliteStatement::BindText(int position, std::string_view text) {
  // A null pointer would bind SQL NULL; empty text stays text.
  const char* data = text.data() != nullptr ? text.data() : "";
  if (sqlite3_bind_text64(statement_.get(), position, data, text.size(), SQLITE_STATIC,
                          SQLITE_UTF8) != SQLITE_OK) {
    return std::unexpected(Message(db_));
  }
  return {};
}

SqlResult<std::optional<std::string>> SqliteStatement::Step() {
  const int rc = sqlite3_step(statement_.get());
  if (rc == SQLITE_DONE) return std::optional<std::string>();
  if (rc != SQLITE_ROW) return std::unexpected(Message(db_));
  if (sqlite3_column_count(statement_.get()) == 0) return std::optional<std::string>("");
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), 0));
  const int size = sqlite3_column_bytes(statement_.get(), 0);
  if (text == nullptr) return std::optional<std::string>("");
  return std::optional<std::string>(std::string(text, static_cast<std::size_t>(size)));
}

SqlResult<SqliteConnection> SqliteConnection::Open(const std::filesystem::path& file, Mode mode,
                                                   std::chrono::milliseconds busy_timeout) {
  // An absolute name is never taken for a "file:" URI.
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
  if (ec) return std::unexpected(ec.message());
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
  if (mode == Mode::kCreate) flags |= SQLITE_OPEN_CREATE;
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(absolute.c_str(), &raw, flags, nullptr);
  SqliteConnection connection(raw);
  if (rc != SQLITE_OK) return std::unexpected(Message(raw));
  // The file may come from anywhere: its schema gets no power to run functions or to write
  // where a plain statement could not.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  const auto limit = std::min<std::chrono::milliseconds::rep>(busy_timeout.count(),
                                                              std::numeric_limits<int>::max());
  sqlite3_busy_timeout(raw, static_cast<int>(std::max<std::chrono::milliseconds::rep>(limit, 0)));
  return connection;
}

SqlResult<void> SqliteConnection::Execute(const char* sql) {
  if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
    return std::unexpected(Message(db_.get()));
  }
  return {};
}

SqlResult<SqliteStatement> SqliteConnection::Prepare(std::string_view sql) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db_.get(), sql.data(), static_cast<int>(sql.size()), &raw, nullptr) !=
      SQLITE_OK) {
    sqlite3_finalize(raw);
    return std::unexpected(Message(db_.get()));
  }
  return SqliteStatement(db_.get(), raw);
}

int SqliteConnection::ErrorCode() const {
  return sqlite3_errcode(db_.get()) & 0xff;
}

}  // namespace morphel::store
