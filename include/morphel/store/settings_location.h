#pragma once
// Where the per-user settings store lives when the application does not say.

#include <filesystem>

#include "morphel/export.h"

namespace morphel::store {

// $MORPHEL_SETTINGS_DIR/settings.sqlite when that is set, else
// $XDG_CONFIG_HOME/morphel/settings.sqlite, else ~/.config/morphel/settings.sqlite.
// Empty when no home directory can be found.
MORPHEL_EXPORT std::filesystem::path DefaultSettingsPath();

}  // namespace morphel::store
