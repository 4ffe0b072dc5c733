/*
 * Scales a captured width list by a percentage and writes the result to the control by member
 * name.
 */
#include "engine/column_list.h"
#include "engine/late_bound.h"
#include "morphel/engine/placement.h"

namespace morphel::engine {

void ApplyColumnWidths(host::Object& control, std::string_view column_widths,
                       std::int32_t width_percent) {
  WriteColumnsByName(control, PlanColumns(column_widths, width_percent));
}

}  // namespace morphel::engine
