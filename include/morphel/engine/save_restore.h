#pragma once
// Saving a registered form's position, size and window state, in memory and optionally in the
// per-user settings store, and restoring it later.

#include <cstdint>
#include <string>
#include <string_view>

#include "morphel/engine/module.h"
#include "morphel/export.h"
#include "morphel/host/form.h"
#include "morphel/host/settings_store.h"

namespace morphel::engine {

// The settings-store key under which a form's saved layout is kept (section = the form's Name).
inline constexpr std::string_view kSavedStateKey = "LastSavedState";

// The saved-layout text: left, top, width and height as plain decimal text, then the window
// state, as in "120,90,600,450,0".
MORPHEL_EXPORT std::string SavedLayoutText(float left, float top, float width, float height,
                                           std::int32_t window_state);

// Keeps the form's layout in its FormRecord and, when save_persistent is set and application_name
// is not empty, in `settings`. Does nothing for an unregistered form; never fails.
MORPHEL_EXPORT void SaveLayout(Module& module, host::Form& form, bool save_persistent,
                               std::string_view application_name, host::SettingsStore& settings);

// Applies the layout kept in memory or, when restore_from_persistent is set and application_name is
// not empty, the one in `settings`: maximized or minimized alone, or normal and moved. A text
// that is not a saved layout leaves the form as it is; never fails.
MORPHEL_EXPORT void RestoreLayout(Module& module, host::Form& form, bool restore_from_persistent,
                                  std::string_view application_name, host::SettingsStore& settings);

}  // namespace morphel::engine
