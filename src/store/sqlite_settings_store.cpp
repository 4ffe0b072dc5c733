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

SqlResult<void> Write(SqliteConnection& db, std::string_view application, std::string_view section,
                      std::string_view key, std::string_view value) {
  // IMMEDIATE takes the write lock up front, so a busy store is waited for here rather than
  // failing half-way when a read lock cannot be upgraded.
  if (auto begun = db.Execute("BEGIN IMMEDIATE"); !begun) return begun;
  auto steps = [&]() -> SqlResult<void> {
    if (auto created = db.Execute(kCreateTable); !created) return created;
    auto upsert = db.Prepare(kUpsert);
    if (!upsert) return std::unexpected(upsert.error());
    if (auto bound = BindKeys(*upsert, application, section, key); !bound) return bound;
    if (auto bound = upsert->BindText(4, value); !bound) return bound;
    if (auto stepped = upsert->Step(); !stepped) return std::unexpected(stepped.error());
    return db.Execute("COMMIT");
  }();
  if (!steps) (void)db.Execute("ROLLBACK");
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
  if (auto written = Write(*db, application, section, key, value); !written) {
    return fail(written.error());
  }
  return {};
}

host::Result<std::string> SqliteSettingsStore::GetSetting(std::string_view application,
                                                          std::string_view section,
                                                          std::string_view key,
                                                          std::string_view default_value) {
  last_error_.clear();
  std::error_code ec;
  // A store that was never written is empty; reading it must not make the file.
  if (file_.empty() || !std::filesystem::exists(file_, ec)) return std::string(default_value);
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
