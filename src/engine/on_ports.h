/*
 * Declares the steps that register a form, capture and place its controls, run a resize pass and
 * measure the form against its reference, all on ports rather than host objects. The lookups turn
 * a port into a position in the layout registry, and the other steps use that position to reach
 * the stored layout.
 */
#pragma once
// The engine's steps over the ports, which the entry points taking host objects reach through
// the host object's own port or one over its members.

#include <cstdint>
#include <optional>
#include <string_view>

#include "morphel/engine/module.h"
#include "morphel/engine/ports.h"
#include "morphel/engine/settings.h"

namespace morphel::engine {

std::optional<std::int32_t> RegisterForm(Module& module, FormPort& form,
                                         const EngineSettings& settings);
std::optional<std::int32_t> CaptureControl(Module& module, ControlPort& control,
                                           std::string_view form_name, bool unscale_on_capture);
void CaptureNewControls(Module& module, FormPort& form);

// Returns the position of the entry used, or nothing when the control has no entry or its Tag
// excludes everything; the control is then left untouched.
std::optional<std::int32_t> PlaceControl(Module& module, ControlPort& control,
                                         std::string_view form_name, std::int32_t width_percent,
                                         std::int32_t height_percent, bool resize_fonts);
void PlaceTaggedControl(Module& module, ControlPort& control, std::string_view form_name,
                        std::int32_t width_percent, std::int32_t height_percent, bool resize_fonts);

void ResizePass(Module& module, FormPort& form, const EngineSettings& settings);

host::Result<std::int32_t> ScaleWidthPercent(Module& module, FormPort& form);
host::Result<std::int32_t> ScaleHeightPercent(Module& module, FormPort& form);

// Has two layers: an error when the lookup itself fails, and an empty optional when it finds no
// entry. Callers need to test both.
host::Result<std::optional<std::int32_t>> FindFormRecord(const LayoutRegistry& registry,
                                                         FormPort& form);
std::optional<std::int32_t> FindControlRecord(const LayoutRegistry& registry, ControlPort& control,
                                              std::string_view form_name);
void PrefetchControlRecord(const LayoutRegistry& registry, ControlPort& control);

}  // namespace morphel::engine
