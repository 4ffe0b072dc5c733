#include "sqlite_connection.h"

#include <unistd.h>
#include <algorithm>
#include <thread>

namespace morphel::store {
namespace {

std::string Message(sqlite3* db) {
  return db != nullptr ? sqlite3_errmsg(db) : "out of memory";
}

// xorshift64*: jitter needs no more than a cheap, differently seeded sequence per connection.
std::uint64_t NextRandom(std::uint64_t& state) {
  state ^= state >> 12;
  state ^= state << 25;
  state ^= state >> 27;
  return state * 0x2545F4914F6CDD1DULL;
}

}  // namespace

int SqliteConnection::WaitWhileBusy(void* context, int attempts) {
  // SQLite's own busy timeout sleeps up to 100 ms between tries, and a writer that looks only
  // that seldom loses the lock to writers that come and go in between, again and again: under
  // eight busy processes some writes ran out of their budget although the lock was free most of
  // the time. Short sleeps with jitter, growing to a few milliseconds, give every waiter its turn.
  auto& wait = *static_cast<BusyWait*>(context);
  const auto now = std::chrono::steady_clock::now();
  if (now >= wait.deadline) return 0;
  const std::int64_t ceiling_us = std::min<std::int64_t>(200LL << std::min(attempts, 5), 5000);
  const auto jittered = std::chrono::microseconds(
      ceiling_us / 4 +
      static_cast<std::int64_t>(NextRandom(wait.state) % static_cast<std::uint64_t>(ceiling_us)));
  std::this_thread::sleep_for(
      std::min<std::chrono::steady_clock::duration>(jittered, wait.deadline - now));
  return 1;
}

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

SqlResult<std::filesystem::path> SqliteConnection::Unlinked(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  // An absolute name is never taken for a "file:" URI.
  std::error_code ec;
  const fs::path absolute = fs::absolute(file, ec);
  if (ec) return std::unexpected(ec.message());
  if (fs::is_symlink(fs::symlink_status(absolute, ec))) return std::unexpected(kSymbolicLink);
  // The folders on the way are the user's to link (a configuration folder kept elsewhere); only
  // the file itself is not followed, so the name handed to SQLite holds no link at all.
  const fs::path folder = fs::canonical(absolute.parent_path(), ec);
  if (ec) return std::unexpected(ec.message());
  return folder / absolute.filename();
}

SqlResult<SqliteConnection> SqliteConnection::Open(const std::filesystem::path& file, Mode mode,
                                                   std::chrono::milliseconds busy_budget) {
  const auto unlinked = Unlinked(file);
  if (!unlinked) return std::unexpected(unlinked.error());
  // Not followed either when a link was put in place since the look above: through a link the
  // store would write to another file, or make the file a dangling link names.
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW;
  if (mode == Mode::kCreate) flags |= SQLITE_OPEN_CREATE;
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(unlinked->c_str(), &raw, flags, nullptr);
  SqliteConnection connection(raw);
  if (rc != SQLITE_OK) {
    if (raw != nullptr && sqlite3_extended_errcode(raw) == SQLITE_CANTOPEN_SYMLINK) {
      return std::unexpected(kSymbolicLink);
    }
    return std::unexpected(Message(raw));
  }
  // The file may come from anywhere: its schema gets no power to run functions or to write
  // where a plain statement could not.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  const auto start = std::chrono::steady_clock::now();
  connection.wait_ = std::make_unique<BusyWait>(BusyWait{
      .deadline = start + std::max(busy_budget, std::chrono::milliseconds(0)),
      .state =
          (static_cast<std::uint64_t>(start.time_since_epoch().count()) ^
           (static_cast<std::uint64_t>(getpid()) << 32) ^ reinterpret_cast<std::uintptr_t>(raw)) |
          1});
  sqlite3_busy_handler(raw, &SqliteConnection::WaitWhileBusy, connection.wait_.get());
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

bool SqliteConnection::BackOff(int attempt) {
  return wait_ != nullptr && WaitWhileBusy(wait_.get(), attempt) != 0;
}

}  // namespace morphel::store
