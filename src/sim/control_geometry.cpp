/*
 * Reads and writes a control's place: position, size, visibility, alignment, line ends, and the
 * form or container it sits in. Positions are stored from the container's inner corner, so
 * GetGeometry adds the origin and the writers subtract it. SetGeometry and MoveControl check a
 * value before storing it, and a refused one leaves the geometry as it was. Changes that can
 * affect an aligned control then ask the form for a new layout, which must come after the new
 * state is stored.
 */
#include "control_members.h"
#include "morphel/host/errors.h"
#include "morphel/sim/form.h"
#include "values.h"

namespace morphel::sim {

namespace {

using host::Fail;
using host::Variant;

Variant Single(float v) {
  return Variant(v);
}

// A position given from the container's origin, kept from its inner corner.
host::Status StoreFrom(const Variant& value, float origin, float& field) {
  // With an origin of 100, writing 250 stores 150, and reading adds the 100 back. If the
  // conversion fails, the field keeps its old value.
  const auto v = Coordinate(value);
  if (!v) return host::FailureOf(v);
  field = *v - origin;
  return {};
}

host::Status SetContainer(Control& control, const Variant& value) {
  Control::Impl& s = control.impl();
  auto object = value.ToObject();
  if (!object) return host::FailureOf(object);
  auto f = s.form.lock();
  if (!f) return Fail(host::kObjectNotSet);
  // Taken before the container changes, since Docked depends on it: a control that leaves the
  // form's edge must still trigger a layout.
  const bool was_docked = s.Docked();
  // Sitting directly on the form is stored as no container at all, so naming the form clears the
  // link.
  if (*object == f) {
    s.SetContainer(nullptr);
    // Back on an MDI form, it must be aligned, as a new one is.
    if (s.kind->dockable) {
      s.align = static_cast<int>(frm::AlignOnForm(static_cast<frm::Align>(s.align), f->mdi()));
    }
    if (was_docked || s.Docked()) s.DockOwnForm();
    return {};
  }
  // A null object, or one that is not a control, casts to null here and is refused along with
  // controls of another form.
  auto target = std::dynamic_pointer_cast<Control>(*object);
  if (!target || target->form() != f ||
      !(target->impl().kind->is_container || target->impl().holds_controls) ||
      target.get() == &control) {
    return Fail(host::kInvalidPropertyValue);
  }
  // A container may not move into its own descendant.
  for (auto c = target; c; c = c->container()) {
    // Accepting such a target would close the container chain into a loop, and a walk like this
    // one would never end.
    if (c.get() == &control) return Fail(host::kInvalidPropertyValue);
  }
  s.SetContainer(target);
  // Inside a container the control can no longer be docked, so only its earlier state matters
  // here.
  if (was_docked) s.DockOwnForm();
  return {};
}

host::Status SetAlign(Control::Impl& s, const Variant& value) {
  const auto v = value.ToInteger();
  if (!v) return host::FailureOf(v);
  // Only aligned controls sit on an MDI form: there, an unaligned one is refused.
  auto f = s.form.lock();
  const bool on_mdi = f && f->mdi() && s.container.expired();
  if (*v < 0 || *v > 4 || (*v == 0 && on_mdi)) return Fail(host::kInvalidPropertyValue);
  // Going from 1 to 0 on an ordinary form ends the docking, yet the form must still lay out the
  // controls that remain aligned. Hence the test covers the state before and after.
  const bool was_docked = s.Docked();
  s.align = *v;
  if (was_docked || s.Docked()) s.DockOwnForm();
  return {};
}

}  // namespace

host::Result<float> Control::Impl::SizeIn(Axis axis, const Variant& value) const {
  const auto v = Coordinate(value);
  if (!v) return host::FailureOf(v);
  // The sign is judged in twips, but the value goes back in container units, as width and height
  // are stored.
  const float twips = axis == Axis::X ? FromContainerX(*v) : FromContainerY(*v);
  if (twips < 0) return Fail(host::kInvalidPropertyValue);
  return *v;
}

host::Result<Variant> GetGeometry(Control::Impl& s, const Member& m) {
  switch (m.id) {
    case MemberId::Left:
      return Single(s.left + s.OriginX());
    case MemberId::Top:
      return Single(s.top + s.OriginY());
    case MemberId::Width:
      return Single(s.width);
    case MemberId::Height:
      return Single(s.height);
    case MemberId::Visible:
      return Variant::FromBool(s.visible);
    case MemberId::Parent: {
      auto f = s.form.lock();
      if (!f) return Fail(host::kObjectNotSet);
      return Variant(host::ObjectPtr(std::move(f)));
    }
    case MemberId::Container: {
      // A live container wins; without one the control sits on the form, which is then reported as
      // its container.
      if (auto c = s.container.lock()) return Variant(host::ObjectPtr(std::move(c)));
      auto f = s.form.lock();
      if (!f) return Fail(host::kObjectNotSet);
      return Variant(host::ObjectPtr(std::move(f)));
    }
    case MemberId::X1:
      return Single(s.x1 + s.OriginX());
    case MemberId::Y1:
      return Single(s.y1 + s.OriginY());
    case MemberId::X2:
      return Single(s.x2 + s.OriginX());
    case MemberId::Y2:
      return Single(s.y2 + s.OriginY());
    case MemberId::Align:
      return Variant(static_cast<std::int16_t>(s.align));
    default:
      return Fail(host::kNoSuchMember);
  }
}

host::Status SetGeometry(Control& control, const Member& m, const Variant& value) {
  Control::Impl& s = control.impl();
  switch (m.id) {
    case MemberId::Left:
    case MemberId::Top: {
      auto applied = m.id == MemberId::Left ? StoreFrom(value, s.OriginX(), s.left)
                                            : StoreFrom(value, s.OriginY(), s.top);
      // Redock runs only after a successful store; for an aligned control the form then decides
      // the place again.
      if (applied) s.Redock();
      return applied;
    }
    case MemberId::Width:
    case MemberId::Height: {
      const auto v = s.SizeIn(m.id == MemberId::Width ? Axis::X : Axis::Y, value);
      if (!v) return host::FailureOf(v);
      // The value is checked first, so an invalid height on such a combo box reports the value's
      // error, not the read-only one.
      if (m.id == MemberId::Height && s.FontSizedCombo()) return Fail(host::kReadOnly);
      if (m.id == MemberId::Width) {
        // ApplySize takes both extents, so the one not being set is passed as stored.
        s.ApplySize(*v, s.height);
      } else {
        s.ApplySize(s.width, *v);
      }
      s.Redock();
      return {};
    }
    case MemberId::Visible: {
      auto applied = host::Store(value.ToBool(), s.visible);
      if (applied) s.Redock();
      return applied;
    }
    case MemberId::Align:
      return SetAlign(s, value);
    case MemberId::Parent:
      return Fail(host::kReadOnly);
    case MemberId::Container:
      return SetContainer(control, value);
    case MemberId::X1:
      return StoreFrom(value, s.OriginX(), s.x1);
    case MemberId::Y1:
      return StoreFrom(value, s.OriginY(), s.y1);
    case MemberId::X2:
      return StoreFrom(value, s.OriginX(), s.x2);
    case MemberId::Y2:
      return StoreFrom(value, s.OriginY(), s.y2);
    default:
      return Fail(host::kNoSuchMember);
  }
}

host::Result<Variant> MoveControl(Control& control, host::Args args) {
  Control::Impl& s = control.impl();
  // Between one and four arguments for a kind with a size, at most two for one without.
  if (args.empty() || args.size() > (s.kind->has_size ? 4u : 2u)) return Fail(kWrongArguments);
  // Three arguments are still allowed, because they leave the height alone.
  if (args.size() == 4 && s.FontSizedCombo()) return Fail(host::kReadOnly);
  // Arguments left out keep these stored values.
  float v[4] = {s.left, s.top, s.width, s.height};
  // Every argument is checked before anything moves.
  for (std::size_t i = 0; i < args.size(); ++i) {
    // Even positions are horizontal (Left, Width), odd ones vertical (Top, Height).
    const Axis axis = i % 2 == 0 ? Axis::X : Axis::Y;
    const auto f = i < 2 ? Coordinate(args[i]) : s.SizeIn(axis, args[i]);
    if (!f) return host::FailureOf(f);
    v[i] = *f;
  }
  // Left and Top come from the container's origin.
  if (args.size() >= 1) v[0] -= s.OriginX();
  // Only a Top that was passed is converted. The stored default is already measured from the inner
  // corner, so subtracting the origin again would shift the control.
  if (args.size() >= 2) v[1] -= s.OriginY();
  // Recorded after the checks and before the change: a refused Move leaves no entry, and the entry
  // holds the arguments as the caller gave them.
  if (s.core->journal.enabled()) {
    s.core->journal.Record({.kind = JournalKind::Move,
                            .object = control.DisplayName(),
                            .text = {},
                            .title = {},
                            .args = {args.begin(), args.end()}});
  }
  s.left = v[0];
  s.top = v[1];
  s.ApplySize(v[2], v[3]);
  s.Redock();
  return Variant();
}

}  // namespace morphel::sim
