#pragma once
// The host's per-user settings store over QSettings: application, section and key become the
// groups application/section and the key inside them.

#include <memory>

#include "morphel/export.h"
#include "morphel/host/settings_store.h"

class QString;

namespace morphel::qt {

class MORPHEL_EXPORT SettingsStore final : public host::SettingsStore {
 public:
  // The user's own store of the platform (the registry, a plist or an ini file under the user's
  // configuration directory), under the organization "Morphel".
  SettingsStore();
  // An ini file at `ini_path`, for tests and portable installations.
  explicit SettingsStore(const QString& ini_path);
  ~SettingsStore() override;

  // Empty names fail with 5, as the host's SaveSetting does; a store that cannot be written too.
  host::Status SaveSetting(std::string_view application, std::string_view section,
                           std::string_view key, std::string_view value) override;
  host::Result<std::string> GetSetting(std::string_view application, std::string_view section,
                                       std::string_view key,
                                       std::string_view default_value = {}) override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace morphel::qt
