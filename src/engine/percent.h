#pragma once
// The form's inner size as a percentage of the reference of the entry at a known position.

#include <cstdint>
#include <optional>

#include "morphel/engine/ports.h"
#include "morphel/engine/registry.h"

namespace morphel::engine {

// ScaleWidth (`width`) or ScaleHeight against the entry at `position` (an MDI form's Width or
// Height); fails without an entry there (9), for a reference of 0 (11) and for a size that
// cannot be read.
host::Result<std::int32_t> PercentAt(const LayoutRegistry& registry,
                                     std::optional<std::int32_t> position, FormPort& form,
                                     bool width);

}  // namespace morphel::engine
