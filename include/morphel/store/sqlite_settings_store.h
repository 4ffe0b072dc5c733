#pragma once
// The per-user settings store on disk: SaveSetting / GetSetting kept in one SQLite file that
// outlives the application and is shared safely by its processes.

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "morphel/export.h"
#include "morphel/host/settings_store.h"

namespace morphel::store {

struct SqliteSettingsOptions {
  // How long a read may wait, in all, for other connections' locks before it reads as empty.
  std::chrono::milliseconds read_timeout{250};
  // How long a write may wait, in all, for other writers before it fails (eight processes
  // writing at once are served well within it).
  std::chrono::milliseconds write_timeout{2000};
};

// Application, section and key are compared without regard to ASCII case, as in the in-memory
// store. A store that is missing, unreadable, locked or damaged reads as empty, and a write to
// it fails with Invalid procedure call (5) without touching the file's other entries. The file
// and its folder are made at the first write. A file that is a symbolic link is never followed:
// it reads as empty and a write to it fails. Every call opens its own connection, so processes
// and threads may share the file; one instance serves one thread at a time.
class MORPHEL_EXPORT SqliteSettingsStore final : public host::SettingsStore {
 public:
  // The store at DefaultSettingsPath().
  SqliteSettingsStore();
  explicit SqliteSettingsStore(std::filesystem::path file, SqliteSettingsOptions options = {});

  host::Status SaveSetting(std::string_view application, std::string_view section,
                           std::string_view key, std::string_view value) override;
  host::Result<std::string> GetSetting(std::string_view application, std::string_view section,
                                       std::string_view key,
                                       std::string_view default_value = {}) override;

  const std::filesystem::path& file() const { return file_; }
  // What went wrong in the last call that failed or read a damaged store, with the file's path;
  // empty after a call that succeeded.
  const std::string& last_error() const { return last_error_; }

 private:
  std::filesystem::path file_;
  SqliteSettingsOptions options_;
  std::string last_error_;
};

}  // namespace morphel::store
