#pragma once
// Placement of one control from its reference layout and the form's two percentages.

#include <cstdint>
#include <string_view>

#include "morphel/engine/module.h"
#include "morphel/host/object.h"

namespace morphel::engine {

// Sets the control's position, size, fonts, tab and button sizes and column widths; a control
// whose Tag is longer than four characters goes to PlaceTaggedControl. A control without an
// entry is left as it is.
void PlaceControl(Module& module, host::Object& control, std::string_view form_name,
                  std::int32_t WidthPercent, std::int32_t HeightPercent);

// The variant that leaves out what the Tag's "ex_" keywords exclude.
void PlaceTaggedControl(Module& module, host::Object& control, std::string_view form_name,
                        std::int32_t WidthPercent, std::int32_t HeightPercent);

// Sets the control's column widths from a captured column-width list scaled by WidthPercent.
void ApplyColumnWidths(host::Object& control, std::string_view columnWidths,
                       std::int32_t WidthPercent);

}  // namespace morphel::engine
