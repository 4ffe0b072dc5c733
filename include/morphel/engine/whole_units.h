#pragma once
// A planned value as the whole pixels a toolkit's rectangles take: one rounding for every
// toolkit's control port (inline: a pass rounds every coordinate of every control).

#include <cstdint>
#include <optional>

#include "morphel/engine/ports.h"
#include "morphel/host/variant.h"

namespace morphel::engine {

// What every toolkit's rectangle can add up: the host's own bound for a position or size.
inline constexpr int kLargestUnits = 16'777'215;

// `value` (in the container's units) rounded as the host rounds, or nothing past kLargestUnits
// either way; an extent is also nothing when negative.
inline std::optional<int> WholeUnits(double value, bool extent) {
  const auto whole = host::ToLong(value);
  if (!whole) return std::nullopt;
  const std::int32_t low = extent ? 0 : -kLargestUnits;
  if (*whole < low || *whole > kLargestUnits) return std::nullopt;
  return static_cast<int>(*whole);
}

// The plan's `value` (in its steps) as WholeUnits; nothing where the plan has none.
inline std::optional<int> PlannedUnits(const Plan& plan, std::optional<std::int32_t> value,
                                       bool extent) {
  if (!value) return std::nullopt;
  return WholeUnits(plan.InUnits(*value), extent);
}

}  // namespace morphel::engine
