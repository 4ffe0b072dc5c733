// The component placed on a form of the runtime: the designer's step, the running application's
// step, and a resize by percentages of the design size.

#include "morphel/sim/component.h"

#include <algorithm>
#include <cmath>

#include "morphel/host/errors.h"
#include "morphel/host/names.h"
#include "morphel/host/window_states.h"

namespace morphel::sim {
namespace {

// An extender without a site cannot host the component; Control::Impl::Create makes a site for the
// UserControl kind. The screen and dialogs are handed over as addresses inside the runtime, so the
// runtime must outlive whatever keeps this environment.
control::Environment EnvironmentOf(Runtime& runtime, const ControlPtr& extender,
                                   const ComponentOptions& options) {
  if (!extender || !extender->site()) {
    throw host::HostError(host::kInvalidCall, "sim::BindComponent");
  }
  control::Environment env;
  env.site = extender->site();
  env.screen = &runtime.screen();
  env.dialogs = &runtime.dialogs();
  env.settings = options.settings;
  env.module = options.module;
  env.product_name = options.product_name;
  return env;
}

// Puts the runtime in `mode` for one scope.
class ModeScope {
 public:
  // The old mode is saved before the new one is set, and the destructor restores it when the scope
  // is left by an exception too. Copying is disabled because a second copy would restore the mode
  // twice.
  ModeScope(Runtime& runtime, Mode mode) : runtime_(runtime), saved_(runtime.mode()) {
    runtime_.SetMode(mode);
  }
  ~ModeScope() { runtime_.SetMode(saved_); }
  ModeScope(const ModeScope&) = delete;
  ModeScope& operator=(const ModeScope&) = delete;

 private:
  Runtime& runtime_;
  Mode saved_;
};

}  // namespace

// Finds the lowest free number: with Morphel1 and Morphel3 on the form the result is Morphel2. The
// loop ends because the form holds a finite number of controls.
std::string FreeComponentName(const Form& form) {
  const auto controls = form.SimControls();
  for (int i = 1;; ++i) {
    std::string name = "Morphel" + std::to_string(i);
    if (std::none_of(controls.begin(), controls.end(), [&](const ControlPtr& control) {
          return host::SameName(control->name(), name);
        })) {
      return name;
    }
  }
}

// Plays the designer: a temporary component gets its initial properties in design mode and writes
// them to the returned bag. Design mode is set before the component is created, so its
// construction already runs in that mode. On return the extender has no inner object.
host::MemoryPropertyBag DesignedProperties(Runtime& runtime, const ControlPtr& extender,
                                           const ComponentOptions& options) {
  const ModeScope design(runtime, Mode::Design);
  auto designer = std::make_shared<control::Morphel>(EnvironmentOf(runtime, extender, options));
  extender->SetInner(designer);
  designer->InitProperties();
  host::MemoryPropertyBag bag;
  // The designer shows a maximized or minimized form at its normal size and saves that one.
  const FormPtr form = extender->form();
  const auto state = form ? form->Peek("WindowState") : std::nullopt;
  constexpr std::int16_t kNormal = host::kWindowNormal;
  // No form, no WindowState or a value that is not an integer all count as normal, and then the
  // form is left alone.
  const std::int16_t window_state = state ? state->ToInteger().value_or(kNormal) : kNormal;
  if (window_state != kNormal) (void)form->Set("WindowState", host::Variant(kNormal));
  // A failed write must not leave the form in the wrong window state or the designer attached, so
  // both are put back before the exception goes on.
  try {
    designer->WriteProperties(bag);
  } catch (...) {
    if (window_state != kNormal) (void)form->Set("WindowState", host::Variant(window_state));
    extender->SetInner(nullptr);
    throw;
  }
  if (window_state != kNormal) (void)form->Set("WindowState", host::Variant(window_state));
  extender->SetInner(nullptr);
  return bag;
}

// The component is attached and the hook installed before the properties are read, so a resize
// caused by the reading already reaches the component.
std::shared_ptr<control::Morphel> BindComponent(Runtime& runtime, const ControlPtr& extender,
                                                const host::MemoryPropertyBag& properties,
                                                const ComponentOptions& options) {
  auto component = std::make_shared<control::Morphel>(EnvironmentOf(runtime, extender, options));
  extender->SetInner(component);
  // The host tells a user control when its extender was sized; it keeps its own size.
  std::weak_ptr<control::Morphel> weak = component;
  // The hook lives in the extender and may outlast the component. A strong pointer here would keep
  // the component alive after SetInner(nullptr); with the weak one a late call does nothing.
  extender->SetResizeHook([weak] {
    if (auto alive = weak.lock()) control::Binding(*alive).UserControl_Resize();
  });
  // ReadProperties works on a copy, so the caller's bag can serve for another component.
  host::MemoryPropertyBag bag = properties;
  component->ReadProperties(bag);
  return component;
}

std::shared_ptr<control::Morphel> AddComponent(Runtime& runtime, const FormPtr& form,
                                               ComponentOptions options) {
  if (!form) throw host::HostError(host::kObjectNotSet, "sim::AddComponent");
  const std::string name = options.name.empty() ? FreeComponentName(*form) : options.name;
  const ControlPtr extender = form->AddControl(kMorphelClass, name);
  try {
    // Given properties skip the designer's step. Otherwise DesignedProperties runs to its end
    // first, and the component that is then bound is a new object, not the one used for designing.
    if (options.properties != nullptr) {
      return BindComponent(runtime, extender, *options.properties, options);
    }
    return BindComponent(runtime, extender, DesignedProperties(runtime, extender, options),
                         options);
  } catch (...) {
    // Nothing half-made stays on the form.
    extender->SetInner(nullptr);
    // The hook is cleared along with the inner object, so removing the extender cannot call into
    // the failed component.
    extender->SetResizeHook({});
    form->RemoveControl(extender);
    throw;
  }
}

// Percentages refer to the design size, not to the current one, so repeated calls do not add up. A
// design width of 6000 at 150 percent gives an inner width of 9000; if the form's unit is the twip
// and its left and right borders are 60 each, the outer width is 9120.
host::Status ResizeToPercent(Form& form, const control::Morphel& component, double width_percent,
                             double height_percent) {
  const double design_width = component.FormScaleWidthDT();
  const double design_height = component.FormScaleHeightDT();
  if (design_width <= 0 || design_height <= 0) return host::Fail(host::kInvalidCall);
  const double inner_width = design_width * width_percent / 100.0;
  const double inner_height = design_height * height_percent / 100.0;
  double outer_width = inner_width;
  double outer_height = inner_height;
  // An MDI form takes the computed size as it is, without scale conversion or frame.
  if (!form.mdi()) {
    // The design size is in the form's scale units; the border and caption come on top.
    const FrameInsets frame = form.frame();
    outer_width = form.FromScaleX(static_cast<float>(inner_width)) + frame.left + frame.right;
    outer_height = form.FromScaleY(static_cast<float>(inner_height)) + frame.top + frame.bottom;
  }
  // The limit lies just below the largest float, about 3.4e38, so the casts below stay in range.
  // isfinite is needed as well, because a NaN percentage would pass each of the comparisons.
  if (!std::isfinite(outer_width) || !std::isfinite(outer_height) || outer_width < 0 ||
      outer_height < 0 || outer_width > 3.0e38 || outer_height > 3.0e38) {
    return host::Fail(host::kInvalidCall);
  }
  return form.UserResize(static_cast<float>(outer_width), static_cast<float>(outer_height));
}

}  // namespace morphel::sim
