#include "morphel/store/sqlite_settings_store.h"

#include <system_error>
#include <utility>

#include "morphel/store/settings_location.h"
#include "sqlite_connection.h"

namespace morphel::store {
namespace {

// NOCASE folds ASCII letters only, as the in-memory store and the host's names do.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings ("
    " application TEXT NOT NULL COLLATE NOCASE,"
    " section TEXT NOT NULL COLLATE NOCASE,"
    " key TEXT NOT NULL COLLATE NOCASE,"
    " value TEXT NOT NULL,"
    " PRIMARY KEY (application, section, key)) WITHOUT ROWID";
constexpr std::string_view kHasTable =
    "SELECT name FROM sqlite_schema WHERE type = 'table' AND name = 'settings'";
constexpr std::string_view kSelect =
    "SELECT value FROM settings WHERE application = ?1 AND section = ?2 AND key = ?3";
constexpr std::string_view kUpsert =
    "INSERT INTO settings (application, section, key, value) VALUES (?1, ?2, ?3, ?4)"
    " ON CONFLICT (application, section, key) DO UPDATE SET value = excluded.value";

SqlResult<void> BindKeys(SqliteStatement& statement, std::string_view application,
                         std::string_view section, std::string_view key) {
  for (auto [position, text] : {std::pair{1, application}, {2, section}, {3, key}}) {
    if (auto bound = statement.BindText(position, text); !bound) return bound;
  }
  return {};
}

// The stored value, nullopt when there is none.
SqlResult<std::optional<std::string>> Read(SqliteConnection& db, std::string_view application,
                                           std::string_view section, std::string_view key) {
  auto has_table = db.Prepare(kHasTable);
  if (!has_table) return std::unexpected(has_table.error());
  auto table = has_table->Step();
  if (!table) return std::unexpected(table.error());
  if (!*table) return std::optional<std::string>();  // nothing was ever written
  auto select = db.Prepare(kSelect);
  if (!select) return std::unexpected(select.error());
  if (auto bound = BindKeys(*select, application, section, key); !bound) {
    return std::unexpected(bound.error());
  }
  return select->Step();
}

// One attempt; `busy` tells whether it failed because another connection held a lock.
SqlResult<void> WriteOnce(SqliteConnection& db, std::string_view application,
                          std::string_view section, std::string_view key, std::string_view value,
                          bool& busy) {
  busy = false;
  // Write-ahead logging: readers never wait for a writer, and a writer's commit is one append
  // and one sync, so many processes saving at once stay within their budget. A file system that
  // cannot share the log's index keeps the rollback journal; both survive a writer killed
  // mid-transaction.
  auto started = [&]() -> SqlResult<void> {
    if (auto wal = db.Execute("PRAGMA journal_mode = WAL"); !wal) return wal;
    // With the log, NORMAL syncs at checkpoints rather than at every commit: a commit survives
    // the death of any process, and the file stays whole on power loss, where only the last
    // commits may be missing. A busy disk no longer holds every waiting writer in a queue of
    // syncs.
    if (auto synced = db.Execute("PRAGMA synchronous = NORMAL"); !synced) return synced;
    // IMMEDIATE takes the write lock up front, so a busy store is waited for here rather than
    // failing half-way when a read lock cannot be upgraded.
    return db.Execute("BEGIN IMMEDIATE");
  }();
  if (!started) {
    busy = db.ErrorCode() == SQLITE_BUSY;
    return started;
  }
  auto steps = [&]() -> SqlResult<void> {
    if (auto created = db.Execute(kCreateTable); !created) return created;
    auto upsert = db.Prepare(kUpsert);
    if (!upsert) return std::unexpected(upsert.error());
    if (auto bound = BindKeys(*upsert, application, section, key); !bound) return bound;
    if (auto bound = upsert->BindText(4, value); !bound) return bound;
    if (auto stepped = upsert->Step(); !stepped) return std::unexpected(stepped.error());
    return db.Execute("COMMIT");
  }();
  if (!steps) {
    busy = db.ErrorCode() == SQLITE_BUSY;  // before the rollback sets its own code
    (void)db.Execute("ROLLBACK");
  }
  return steps;
}

}  // namespace

SqliteSettingsStore::SqliteSettingsStore() : SqliteSettingsStore(DefaultSettingsPath()) {}

SqliteSettingsStore::SqliteSettingsStore(std::filesystem::path file, SqliteSettingsOptions options)
    : file_(std::move(file)), options_(options) {
  // A relative name is pinned now, so a later change of the working directory cannot move the
  // store.
  std::error_code ec;
  if (!file_.empty()) {
    if (auto absolute = std::filesystem::absolute(file_, ec); !ec) file_ = std::move(absolute);
  }
}

host::Status SqliteSettingsStore::SaveSetting(std::string_view application,
                                              std::string_view section, std::string_view key,
                                              std::string_view value) {
  last_error_.clear();
  auto fail = [&](std::string_view what) {
    last_error_ = "settings store " + file_.string() + ": " + std::string(what);
    return host::Fail(host::kInvalidCall);
  };
  if (file_.empty()) return fail("no location (no home directory)");
  std::error_code ec;
  if (file_.has_parent_path()) {
    std::filesystem::create_directories(file_.parent_path(), ec);
    if (ec) return fail(ec.message());
  }
  auto db = SqliteConnection::Open(file_, SqliteConnection::Mode::kCreate, options_.write_timeout);
  if (!db) return fail(db.error());
  // SQLite answers "database is locked" at once, without waiting, where waiting could not help
  // that one statement (a WAL file being reset, a journal mode being changed): the whole
  // transaction is tried again, within the same budget.
  for (int attempt = 0;; ++attempt) {
    bool busy = false;
    auto written = WriteOnce(*db, application, section, key, value, busy);
    if (written) return {};
    if (!busy || !db->BackOff(attempt)) return fail(written.error());
  }
}

host::Result<std::string> SqliteSettingsStore::GetSetting(std::string_view application,
                                                          std::string_view section,
                                                          std::string_view key,
                                                          std::string_view default_value) {
  last_error_.clear();
  std::error_code ec;
  // A store that was never written is empty; reading it must not make the file. A link, even one
  // that leads nowhere, is not a store that was never written: it reads as empty and says why.
  if (file_.empty()) return std::string(default_value);
  if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file_, ec)) &&
      !std::filesystem::exists(file_, ec)) {
    return std::string(default_value);
  }
  auto db = SqliteConnection::Open(file_, SqliteConnection::Mode::kExisting, options_.read_timeout);
  if (!db) {
    last_error_ = "settings store " + file_.string() + ": " + db.error();
    return std::string(default_value);
  }
  auto value = Read(*db, application, section, key);
  if (!value) {
    last_error_ = "settings store " + file_.string() + ": " + value.error();
    return std::string(default_value);
  }
  return value->has_value() ? std::move(**value) : std::string(default_value);
}

}  // namespace morphel::store
