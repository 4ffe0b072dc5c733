#include "morphel/store/settings_location.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace morphel::store {
namespace {

// An environment variable that is set and not empty.
const char* Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

std::filesystem::path HomeDirectory() {
  if (const char* home = Env("HOME")) return home;
  // A service started without HOME still has an entry in the user database.
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr && *found->pw_dir != '\0') {
    return found->pw_dir;
  }
  return {};
}

}  // namespace

std::filesystem::path DefaultSettingsPath() {
  constexpr const char* kFileName = "settings.sqlite";
  if (const char* dir = Env("MORPHEL_SETTINGS_DIR")) return std::filesystem::path(dir) / kFileName;
  // A relative XDG_CONFIG_HOME is invalid and is ignored, as the base-directory rules ask.
  if (const char* config = Env("XDG_CONFIG_HOME");
      config != nullptr && std::filesystem::path(config).is_absolute()) {
    return std::filesystem::path(config) / "morphel" / kFileName;
  }
  const std::filesystem::path home = HomeDirectory();
  if (home.empty()) return {};
  return home / ".config" / "morphel" / kFileName;
}

}  // namespace morphel::store
