// The component's handlers of its parent form's Load and Resize, and CenterForm: when each step
// runs and what the component's state says; the steps on the form are events/.

#include <exception>

#include "events/form_events.h"
#include "morphel/control/morphel.h"
#include "morphel/host/errors.h"

namespace morphel::control {
namespace {

// Every correction of the form raises a nested Resize. Well-behaved settings come to rest within
// a handful of levels; this bound keeps a host that never comes to rest from exhausting the stack.
constexpr int kMaxResizeNesting = 32;

}  // namespace

void Morphel::HandleLoad(const host::ObjectPtr& form) {
  // `form` is held by the caller: an application handler may unbind the instance meanwhile.
  state_.FirstResizePending = true;
  restore_repeated_ = false;
  const ScreenRatios& ratios = RatiosOf(env_);
  const events::LoadPlacement placement{.width_ratio = ratios.ScreenWidthRatio,
                                        .height_ratio = ratios.ScreenHeightRatio,
                                        .FormWidthDT = properties_.FormWidthDT,
                                        .FormHeightDT = properties_.FormHeightDT,
                                        .FormScaleWidthDT = properties_.FormScaleWidthDT,
                                        .FormScaleHeightDT = properties_.FormScaleHeightDT,
                                        .AutoCenterForm = properties_.AutoCenterForm};
  // Resize events that the Move raises are ignored: Load is not over yet.
  struct Loading {
    bool& flag;
    explicit Loading(bool& f) : flag(f) { flag = true; }
    ~Loading() { flag = false; }
  } loading(state_.LoadInProgress);
  events::PlaceAtLoad(form, placement, *env_.screen);
}

void Morphel::HandleResize(const host::ObjectPtr& form) {
  // `form` is held by the caller: an application handler may unbind the instance meanwhile.
  if (state_.LoadInProgress) return;
  if (resize_depth_ >= kMaxResizeNesting) return;
  struct Depth {
    int& depth;
    explicit Depth(int& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
  } depth(resize_depth_);

  events::HoldToLimits(form, {.AllowFormMaximized = properties_.AllowFormMaximized,
                              .AllowFormMinimized = properties_.AllowFormMinimized,
                              .MaxFormHeight = properties_.MaxFormHeight,
                              .MaxFormWidth = properties_.MaxFormWidth,
                              .MinFormHeight = properties_.MinFormHeight,
                              .MinFormWidth = properties_.MinFormWidth});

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
    auto state = events::WindowStateOf(form);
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

void Morphel::CenterForm() {
  // Only a Form parent: on an MDIForm MyParent is unset and the first read fails with 91.
  events::CenterOnScreen(MyParent_.lock(), *env_.screen, "Morphel::CenterForm");
}

}  // namespace morphel::control
