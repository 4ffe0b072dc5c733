// Resize of the parent form: permissions and size limits first, then the resize pass between
// BeforeResize and ResizeComplete, and on the first Resize after Load the requested restore.

#include <exception>

#include "morphel/control/morphel.h"
#include "morphel/host/errors.h"
#include "morphel/host/step.h"
#include "morphel/host/window_states.h"

namespace morphel::control {
namespace {

// Every correction of the form raises a nested Resize. Well-behaved settings come to rest within
// a handful of levels; this bound keeps a host that never comes to rest from exhausting the stack.
constexpr int kMaxResizeNesting = 32;

host::Result<std::int32_t> WindowState(const host::ObjectPtr& form) {
  return host::Then(host::GetMember(form, "WindowState"),
                    [](const host::Variant& value) { return value.ToLong(); });
}

host::Result<double> Size(const host::ObjectPtr& form, std::string_view member) {
  return host::Then(host::GetMember(form, member),
                    [](const host::Variant& value) { return value.ToDouble(); });
}

// Puts a maximized (minimized) form back to normal when that state is not allowed.
host::Status EnforceWindowState(const host::ObjectPtr& form, host::WindowState refused) {
  return host::Then(WindowState(form), [&](std::int32_t state) -> host::Status {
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

void Morphel::HandleResize(const host::ObjectPtr& form) {
  // `form` is held by the caller: an application handler may unbind the instance meanwhile.
  if (state_.LoadInProgress) return;
  if (resize_depth_ >= kMaxResizeNesting) return;
  struct Depth {
    int& depth;
    explicit Depth(int& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
  } depth(resize_depth_);

  if (!properties_.AllowFormMaximized)
    host::Step([&] { return EnforceWindowState(form, host::kWindowMaximized); });
  if (!properties_.AllowFormMinimized)
    host::Step([&] { return EnforceWindowState(form, host::kWindowMinimized); });
  host::Step([&] { return EnforceMaximum(form, "Height", properties_.MaxFormHeight); });
  host::Step([&] { return EnforceMaximum(form, "Width", properties_.MaxFormWidth); });
  host::Step([&] {
    return EnforceMinimum(form, "Height", properties_.MinFormHeight, properties_.MaxFormHeight);
  });
  host::Step([&] {
    return EnforceMinimum(form, "Width", properties_.MinFormWidth, properties_.MaxFormWidth);
  });

  if ((properties_.AutoResizeOnLoad && state_.FirstResizePending) ||
      properties_.AutoResizeControls) {
    host::Boolean cancel = host::Boolean::False();
    // An application handler that fails only abandons its own step, as any host call here.
    try {
      RaiseBeforeResize(cancel);
    } catch (const std::exception&) {
    }
    if (cancel == host::Boolean::True()) {
      state_.FirstResizePending = false;
      return;
    }
    auto state = WindowState(form);
    if (state && *state != host::kWindowMinimized) {
      try {
        ResizeControls();
      } catch (const host::HostError&) {
      }
    }
    try {
      RaiseResizeComplete();
    } catch (const std::exception&) {
    }
  }

  // The restore is repeated once per Load: the Resize events it raises itself do not repeat it
  // again, or a restored layout that breaks a limit would be undone and redone without end.
  if (state_.FirstResizePending && state_.RestoreRequested && !restore_repeated_) {
    restore_repeated_ = true;
    const bool persistent = state_.RestorePersistent;
    const std::string application = state_.RestoreApplicationName;
    try {
      RestoreForm(form, persistent, application);
    } catch (const host::HostError&) {
    }
  }
  state_.FirstResizePending = false;
}

}  // namespace morphel::control
