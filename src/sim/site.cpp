/*
 * Gives a control's inside a view of its host: its size in twips, its parent form, the run mode
 * and a way to report property changes. The control is held weakly and locked for each call, so a
 * site does not keep it alive, and calls that need it fail with kObjectNotSet once it is gone. The
 * core is held strongly and outlasts both.
 */
#include "morphel/sim/site.h"

#include <cmath>

#include "control_impl.h"
#include "morphel/host/errors.h"
#include "morphel/sim/form.h"

namespace morphel::sim {

Site::Site(std::weak_ptr<Control> control, std::shared_ptr<RuntimeCore> core)
    : control_(std::move(control)), core_(std::move(core)) {}

host::Result<float> Site::Width() {
  auto c = control_.lock();
  if (!c) return host::Fail(host::kObjectNotSet);
  return c->impl().FromContainerX(c->impl().width);
}

host::Result<float> Site::Height() {
  auto c = control_.lock();
  if (!c) return host::Fail(host::kObjectNotSet);
  return c->impl().FromContainerY(c->impl().height);
}

host::Status Site::SetWidth(float twips) {
  auto c = control_.lock();
  if (!c) return host::Fail(host::kObjectNotSet);
  // NaN compares false with 0, so the sign test alone would let it through.
  if (!std::isfinite(twips) || twips < 0) return host::Fail(host::kInvalidPropertyValue);
  auto& s = c->impl();
  // Sizes are stored in container units: only the new width is converted, and the height goes back
  // unchanged.
  s.ApplySize(s.ToContainerX(twips), s.height);
  return {};
}

host::Status Site::SetHeight(float twips) {
  auto c = control_.lock();
  if (!c) return host::Fail(host::kObjectNotSet);
  if (!std::isfinite(twips) || twips < 0) return host::Fail(host::kInvalidPropertyValue);
  auto& s = c->impl();
  s.ApplySize(s.width, s.ToContainerY(twips));
  return {};
}

host::Result<host::ObjectPtr> Site::Parent() {
  auto c = control_.lock();
  if (!c) return host::Fail(host::kObjectNotSet);
  auto f = c->form();
  if (!f) return host::Fail(host::kObjectNotSet);
  return host::ObjectPtr(std::move(f));
}

host::Result<bool> Site::UserMode() {
  return core_->user_mode;
}

void Site::PropertyChanged(std::string_view property_name) {
  auto c = control_.lock();
  // A report from a control already gone is still recorded, with an empty object name.
  core_->journal.Record({.kind = JournalKind::PropertyChanged,
                         .object = c ? c->DisplayName() : std::string(),
                         .text = std::string(property_name),
                         .title = {},
                         .args = {}});
}

}  // namespace morphel::sim
