#pragma once
// The unit a control's values are read in: that of its container. Where the unit is coarser
// than a twip the reference keeps fractions of it, in steps fine enough that every value stays
// within a twip of the exact one; twips and pixels keep whole units.

#include <cstdint>
#include <optional>

#include "morphel/host/object.h"

namespace morphel::engine {

// Steps in one unit of `twips_per_unit` twips: 1 at a twip or finer, else eight or more per
// twip.
std::int32_t StepsFor(double twips_per_unit);

// Twips in one unit of the scale `container` gives its controls, the larger of the two axes: 1
// for a container without a scale of its own (its controls are in twips); nothing for pixels and
// where it cannot be told.
std::optional<double> TwipsPerUnit(host::Object& container);

// Twips in one unit of a form's own scale (`scale_mode`, as read) along each axis, where that unit
// is of a fixed size coarser than a twip (points, characters, inches, millimetres, centimetres).
struct FormUnit {
  double x = 1;
  double y = 1;
};
std::optional<FormUnit> CoarseFormUnit(const host::Result<std::int32_t>& scale_mode);

}  // namespace morphel::engine
