#pragma once
// The resize pass: brings every control of a form into line with the form's inner size.

#include "morphel/engine/module.h"
#include "morphel/engine/settings.h"
#include "morphel/export.h"
#include "morphel/host/form.h"

namespace morphel::engine {

// Registers the form at its first pass (at the reference size in `settings`), then places its
// controls, scales its font and stretches its background as `settings` asks. Never fails; a
// pass whose percentages cannot be formed places nothing and scales no font.
MORPHEL_EXPORT void ResizePass(Module& module, host::Form& form, const EngineSettings& settings);

}  // namespace morphel::engine
