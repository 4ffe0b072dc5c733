#pragma once
// Placement of one control from its reference layout and the form's two percentages.

#include <cstdint>
#include <optional>
#include <string_view>

#include "morphel/engine/module.h"
#include "morphel/export.h"
#include "morphel/host/object.h"

namespace morphel::engine {

// Sets the control's position, size, fonts (with `resize_fonts`), tab and button sizes and
// column widths; a control whose Tag is longer than four characters is placed as
// PlaceTaggedControl places it. A control without an entry is left as it is. Returns the
// position of the entry it was placed from, if any.
MORPHEL_EXPORT std::optional<std::int32_t> PlaceControl(Module& module, host::Object& control,
                                                        std::string_view form_name,
                                                        std::int32_t width_percent,
                                                        std::int32_t height_percent,
                                                        bool resize_fonts);

// The variant that sets position and size property by property and leaves out what the Tag's
// "ex_" keywords exclude.
MORPHEL_EXPORT void PlaceTaggedControl(Module& module, host::Object& control,
                                       std::string_view form_name, std::int32_t width_percent,
                                       std::int32_t height_percent, bool resize_fonts);

// Sets the control's column widths from a captured column-width list scaled by width_percent.
MORPHEL_EXPORT void ApplyColumnWidths(host::Object& control, std::string_view column_widths,
                                      std::int32_t width_percent);

}  // namespace morphel::engine
