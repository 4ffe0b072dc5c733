/*
 * Works out units and origin for a scale that is either a standard mode or user-defined; the
 * stored units and corner count only in user scale.
 */
#include "user_scale.h"

#include "morphel/sim/screen.h"
#include "values.h"

namespace morphel::sim {

double UserScale::Twips(Axis axis, const Screen& screen) const {
  if (mode == kScaleUser) return axis == Axis::X ? unit_x : unit_y;
  return TwipsPerUnit(mode, axis, screen).value_or(1.0);
}

double UserScale::Origin(Axis axis) const {
  if (mode != kScaleUser) return 0;
  return axis == Axis::X ? left : top;
}

host::Status UserScale::SetOrigin(Axis axis, const host::Variant& value, const Screen& screen) {
  const auto v = Coordinate(value);
  if (!v) return host::FailureOf(v);
  if (mode != kScaleUser) {
    // Both units must be taken before `mode` changes, since Twips reads it. Leaving pixels at 15
    // twips each sets unit_x to 15.
    unit_x = Twips(Axis::X, screen);
    unit_y = Twips(Axis::Y, screen);
    mode = kScaleUser;
  }
  (axis == Axis::X ? left : top) = *v;
  return {};
}

host::Result<double> UserScale::UnitsAcross(const host::Variant& value, double inner_twips) {
  const auto v = Coordinate(value);
  if (!v) return host::FailureOf(v);
  if (*v == 0 || inner_twips <= 0) return host::Fail(host::kInvalidPropertyValue);
  return static_cast<double>(*v);
}

}  // namespace morphel::sim
