#include "user_scale.h"

#include "morphel/sim/sim_screen.h"
#include "values.h"

namespace morphel::sim {

double UserScale::Twips(Axis axis, const SimScreen& screen) const {
  if (mode == kScaleUser) return axis == Axis::X ? unit_x : unit_y;
  return TwipsPerUnit(mode, axis, screen).value_or(1.0);
}

host::Result<double> UserScale::UnitsAcross(const host::Variant& value, double inner_twips) {
  const auto v = Coordinate(value);
  if (!v) return host::FailureOf(v);
  if (*v == 0 || inner_twips <= 0) return host::Fail(host::kInvalidPropertyValue);
  return static_cast<double>(*v);
}

}  // namespace morphel::sim
