#pragma once
// The resize pass: brings every control of a form into line with the form's inner size.

#include "morphel/engine/module.h"
#include "morphel/host/form.h"

namespace morphel::engine {

// Registers the form at its first pass, then places its controls, scales its font and stretches
// its background as the settings ask. Never fails; a pass whose percentages cannot be formed
// places nothing and scales no font.
void ResizePass(Module& module, host::Form& form);

}  // namespace morphel::engine
