/*
 * Keeps settings in memory under application, section and key, all three lower-cased on saving and
 * on lookup so that ASCII case does not matter.
 */
#include "morphel/host/settings_store.h"
#include "morphel/host/names.h"

namespace morphel::host {

Status MemorySettingsStore::SaveSetting(std::string_view application, std::string_view section,
                                        std::string_view key, std::string_view value) {
  // Saving under the same names again replaces the value.
  values_[{AsciiLower(application), AsciiLower(section), AsciiLower(key)}] = std::string(value);
  return {};
}

Result<std::string> MemorySettingsStore::GetSetting(std::string_view application,
                                                    std::string_view section, std::string_view key,
                                                    std::string_view default_value) {
  auto it = values_.find({AsciiLower(application), AsciiLower(section), AsciiLower(key)});
  // The default is returned but not stored.
  if (it == values_.end()) return std::string(default_value);
  return it->second;
}

}  // namespace morphel::host
