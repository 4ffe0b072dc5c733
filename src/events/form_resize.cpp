// Resize of the parent form: a refused window state put back to normal, the outer size held to
// the limits.

#include "events/form_events.h"
#include "morphel/host/step.h"

namespace morphel::events {
namespace {

host::Result<double> Size(const host::ObjectPtr& form, std::string_view member) {
  return host::Then(host::GetMember(form, member),
                    [](const host::Variant& value) { return value.ToDouble(); });
}

// Puts a maximized (minimized) form back to normal when that state is not allowed.
host::Status EnforceWindowState(const host::ObjectPtr& form, host::WindowState refused) {
  return host::Then(WindowStateOf(form), [&](std::int32_t state) -> host::Status {
    if (state != refused) return {};
    return host::SetMember(form, "WindowState", host::Variant(std::int16_t{host::kWindowNormal}));
  });
}

host::Status EnforceMaximum(const host::ObjectPtr& form, std::string_view member,
                            std::int32_t limit) {
  if (limit <= 0) return {};
  return host::Then(Size(form, member), [&](double size) -> host::Status {
    if (!(size > limit)) return {};
    return host::SetMember(form, member, host::Variant(static_cast<float>(limit)));
  });
}

host::Status EnforceMinimum(const host::ObjectPtr& form, std::string_view member,
                            std::int32_t limit, std::int32_t maximum) {
  // A minimum above an applying maximum would fight it, one nested Resize after the other,
  // forever: the maximum wins and the minimum is not applied.
  if (limit <= 0 || (maximum > 0 && limit > maximum)) return {};
  return host::Then(Size(form, member), [&](double size) -> host::Status {
    if (!(size < limit)) return {};
    return host::SetMember(form, member, host::Variant(static_cast<float>(limit)));
  });
}

}  // namespace

host::Result<std::int32_t> WindowStateOf(const host::ObjectPtr& form) {
  return host::Then(host::GetMember(form, "WindowState"),
                    [](const host::Variant& value) { return value.ToLong(); });
}

void HoldToLimits(const host::ObjectPtr& form, const FormLimits& limits) {
  if (!limits.AllowFormMaximized)
    host::Step([&] { return EnforceWindowState(form, host::kWindowMaximized); });
  if (!limits.AllowFormMinimized)
    host::Step([&] { return EnforceWindowState(form, host::kWindowMinimized); });
  host::Step([&] { return EnforceMaximum(form, "Height", limits.MaxFormHeight); });
  host::Step([&] { return EnforceMaximum(form, "Width", limits.MaxFormWidth); });
  host::Step(
      [&] { return EnforceMinimum(form, "Height", limits.MinFormHeight, limits.MaxFormHeight); });
  host::Step(
      [&] { return EnforceMinimum(form, "Width", limits.MinFormWidth, limits.MaxFormWidth); });
}

}  // namespace morphel::events
