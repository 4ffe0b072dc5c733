#pragma once
// Geometry values as the host takes them: Single, finite; sizes also not negative.

#include <cmath>

#include "morphel/host/errors.h"
#include "morphel/host/variant.h"

namespace morphel::sim {

// A position: Overflow (6) for what Single cannot hold, infinities and NaN included.
inline host::Result<float> Coordinate(const host::Variant& value) {
  const auto v = value.ToSingle();
  if (!v) return host::FailureOf(v);
  if (!std::isfinite(*v)) return host::Fail(host::kOverflow);
  return *v;
}

// A size: as a position, and Invalid property value (380) below 0.
inline host::Result<float> Extent(const host::Variant& value) {
  const auto v = Coordinate(value);
  if (!v) return host::FailureOf(v);
  if (*v < 0) return host::Fail(host::kInvalidPropertyValue);
  return *v;
}

}  // namespace morphel::sim
