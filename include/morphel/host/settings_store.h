#pragma once
// The host's per-user settings store (SaveSetting / GetSetting): text values under
// application, section and key.

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "morphel/export.h"
#include "morphel/host/result.h"

namespace morphel::host {

class MORPHEL_EXPORT SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual Status SaveSetting(std::string_view application, std::string_view section,
                             std::string_view key, std::string_view value) = 0;
  // The stored text, or `default_value` when nothing is stored.
  virtual Result<std::string> GetSetting(std::string_view application, std::string_view section,
                                         std::string_view key,
                                         std::string_view default_value = {}) = 0;
};

// A settings store that lives as long as the object: for tests and applications that want no disk.
class MORPHEL_EXPORT MemorySettingsStore final : public SettingsStore {
 public:
  Status SaveSetting(std::string_view application, std::string_view section, std::string_view key,
                     std::string_view value) override;
  Result<std::string> GetSetting(std::string_view application, std::string_view section,
                                 std::string_view key, std::string_view default_value) override;
  std::size_t size() const { return values_.size(); }

 private:
  // Names are compared without regard to case, as the host's registry-backed store does.
  std::map<std::tuple<std::string, std::string, std::string>, std::string> values_;
};

}  // namespace morphel::host
