#pragma once
// Capture of a form's reference layout into the registry.

#include <cstdint>
#include <optional>
#include <string_view>

#include "morphel/engine/module.h"
#include "morphel/engine/settings.h"
#include "morphel/export.h"
#include "morphel/host/form.h"
#include "morphel/host/object.h"

namespace morphel::engine {

// Registers a form that has no entry yet, with the reference inner size of `settings`, and
// captures every control on it; returns the new position, or nothing when the forms table is
// full.
MORPHEL_EXPORT std::optional<std::int32_t> RegisterForm(Module& module, host::Form& form,
                                                        const EngineSettings& settings);

// Captures one control under `form_name`; with `unscale_on_capture` its values are divided by
// its form's current size ratios. Returns the new position, or nothing when the controls table
// is full.
MORPHEL_EXPORT std::optional<std::int32_t> CaptureControl(Module& module, host::Object& control,
                                                          std::string_view form_name,
                                                          bool unscale_on_capture = false);

// Captures the controls of a registered form that have no entry yet, converted back to the
// reference size. A control whose form's size ratios cannot be formed is left uncaptured.
MORPHEL_EXPORT void CaptureNewControls(Module& module, host::Form& form);

}  // namespace morphel::engine
