/*
 * Reads and writes the scale of a container that measures its children in units of its own. The
 * extents are worked out from the outer size on each read, so a resize of the control needs no
 * update here. Writes go to the scale's setters with the screen and, where the units may change, a
 * callback that rescales the children.
 */
#include <algorithm>

#include "control_members.h"
#include "morphel/host/errors.h"

namespace morphel::sim {

namespace {

// The inner area in the container's own units: the outer size less a fixed-single border of
// two pixels a side.
float InnerExtent(const Control::Impl& s, Axis axis) {
  const bool x = axis == Axis::X;
  // The lookup is not checked, so a kind that gets here must have a BorderStyle member.
  const bool bordered =
      s.StoredAt(s.kind->Find("BorderStyle")->slot) != host::Variant(std::int16_t{0});
  const double border =
      bordered ? 2.0 * (x ? s.core->screen.twips_per_pixel_x() : s.core->screen.twips_per_pixel_y())
               : 0.0;
  const double outer = x ? s.FromContainerX(s.width) : s.FromContainerY(s.height);
  // At 15 twips per pixel a bordered width of 1500 twips leaves 1500 - 2 * 30 = 1440; a control
  // smaller than its borders has an extent of 0.
  const double inner = std::max(0.0, outer - 2.0 * border);
  return static_cast<float>(inner / (x ? s.ChildUnitX() : s.ChildUnitY()));
}

}  // namespace

host::Result<host::Variant> GetScale(Control::Impl& s, const Member& m) {
  switch (m.id) {
    case MemberId::ScaleMode:
      return host::Variant(static_cast<std::int16_t>(s.More().scale.mode));
    case MemberId::ScaleWidth:
      return host::Variant(InnerExtent(s, Axis::X));
    case MemberId::ScaleLeft:
      return host::Variant(static_cast<float>(s.More().scale.Origin(Axis::X)));
    case MemberId::ScaleTop:
      return host::Variant(static_cast<float>(s.More().scale.Origin(Axis::Y)));
    default:
      return host::Variant(InnerExtent(s, Axis::Y));
  }
}

host::Status SetScale(Control::Impl& s, const Member& m, const host::Variant& value) {
  auto rescale = [&](double old_x, double old_y) { s.RescaleChildren(old_x, old_y); };
  if (m.id == MemberId::ScaleMode) return s.More().scale.SetMode(value, s.core->screen, rescale);
  if (m.id == MemberId::ScaleLeft || m.id == MemberId::ScaleTop) {
    return s.More().scale.SetOrigin(m.id == MemberId::ScaleLeft ? Axis::X : Axis::Y, value,
                                    s.core->screen);
  }
  const Axis axis = m.id == MemberId::ScaleWidth ? Axis::X : Axis::Y;
  const double unit = axis == Axis::X ? s.ChildUnitX() : s.ChildUnitY();
  // InnerExtent answers in the units in force, so they are multiplied out again: SetExtent gets
  // twips, free of the scale it is to change.
  const double inner_twips = static_cast<double>(InnerExtent(s, axis)) * unit;
  return s.More().scale.SetExtent(axis, value, inner_twips, s.core->screen, rescale);
}

}  // namespace morphel::sim
