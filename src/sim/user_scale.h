#pragma once
// The scale of a form or a container with a scale of its own: its mode and, in user scale, the
// twips in one unit along each axis (negative where the axis runs the other way) and the
// coordinates of the inner top-left corner. Forms and picture boxes share the ScaleMode,
// ScaleLeft, ScaleTop, ScaleWidth and ScaleHeight lets through it.

#include "morphel/host/result.h"
#include "morphel/host/variant.h"
#include "morphel/sim/units.h"

namespace morphel::sim {

class Screen;

struct UserScale {
  int mode = kScaleTwips;
  double unit_x = 1, unit_y = 1;  // twips in one user unit
  double left = 0, top = 0;       // user scale: the inner top-left corner in user units

  // The coordinate of the inner top-left corner along `axis`: 0 but in user scale.
  double Origin(Axis axis) const;

  // The ScaleLeft or ScaleTop let: user scale from the current unit, with the corner at `value`.
  host::Status SetOrigin(Axis axis, const host::Variant& value, const Screen& screen);

  // Twips in one unit of the current mode along `axis`.
  double Twips(Axis axis, const Screen& screen) const;

  // The ScaleMode let: a mode from 0 to 7; user scale starts from the current unit. On success
  // `rescale(old_x, old_y)` re-expresses the contents given the units before the change.
  template <class Rescale>
  host::Status SetMode(const host::Variant& value, const Screen& screen, Rescale&& rescale) {
    const auto v = value.ToInteger();
    if (!v) return host::FailureOf(v);
    if (*v < kScaleUser || *v > kScaleCentimeters) return host::Fail(host::kInvalidPropertyValue);
    const double old_x = Twips(Axis::X, screen), old_y = Twips(Axis::Y, screen);
    if (*v == kScaleUser) {
      unit_x = old_x;
      unit_y = old_y;
    } else {
      left = top = 0;
    }
    mode = *v;
    rescale(old_x, old_y);
    return {};
  }

  // The ScaleWidth or ScaleHeight let: user scale, with `value` units across the inner extent
  // of `inner_twips`; then `rescale` as for SetMode.
  template <class Rescale>
  host::Status SetExtent(Axis axis, const host::Variant& value, double inner_twips,
                         const Screen& screen, Rescale&& rescale) {
    const auto v = UnitsAcross(value, inner_twips);
    if (!v) return host::FailureOf(v);
    const double old_x = Twips(Axis::X, screen), old_y = Twips(Axis::Y, screen);
    unit_x = old_x;
    unit_y = old_y;
    (axis == Axis::X ? unit_x : unit_y) = inner_twips / *v;
    mode = kScaleUser;
    rescale(old_x, old_y);
    return {};
  }

 private:
  // The units a ScaleWidth or ScaleHeight let asks for: finite, not 0, over an extent above 0.
  static host::Result<double> UnitsAcross(const host::Variant& value, double inner_twips);
};

}  // namespace morphel::sim
