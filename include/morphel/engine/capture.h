#pragma once
// Capture of a form's reference layout into the registry.

#include <cstdint>
#include <string_view>

#include "morphel/engine/module.h"
#include "morphel/host/form.h"
#include "morphel/host/object.h"

namespace morphel::engine {

// Registers a form that has no entry yet and captures every control on it; returns the new
// position, or -1 when the forms table is full.
std::int32_t RegisterForm(Module& module, host::Form& form);

// Captures one control under `form_name` (unscaled by its form's current size while
// UnscaleOnCapture is set); returns the new position, or -1 when the controls table is full.
std::int32_t CaptureControl(Module& module, host::Object& control, std::string_view form_name);

// Captures the controls of a registered form that have no entry yet, converted back to the
// reference size. A control whose form's size ratios cannot be formed is left uncaptured.
void CaptureNewControls(Module& module, host::Form& form);

}  // namespace morphel::engine
