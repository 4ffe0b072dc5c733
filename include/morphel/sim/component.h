#pragma once
// The Morphel component on a form of the runtime in one call, placed as the designer places it
// and loaded as the running application loads it:
//
//   sim::Runtime runtime({}, {.mode = sim::Mode::Run});
//   auto form = runtime.CreateForm({.name = "Form1", .client_width = 4800, .client_height = 3600});
//   auto ok = form->AddControl("VB.CommandButton", "cmdOK");
//   auto morphel = sim::AddComponent(runtime, form);  // bound; keeps its 480-twip square
//   form->Show();                                     // Load, then the first Resize
//   sim::ResizeToPercent(*form, *morphel, 150, 150);   // every control follows

#include <memory>
#include <string>

#include "morphel/control/morphel.h"
#include "morphel/export.h"
#include "morphel/host/property_bag.h"
#include "morphel/sim/runtime.h"

namespace morphel::sim {

struct ComponentOptions {
  std::string name = {};  // empty: the first free name of Morphel1, Morphel2 ...
  // Stored properties, as a form file holds them; null: what the designer stores for the form
  // as it is now.
  const host::MemoryPropertyBag* properties = nullptr;
  host::SettingsStore* settings = nullptr;  // where SaveForm keeps layouts; null: in memory
  engine::Module* module = nullptr;         // the engine's state; null: this thread's
  std::string product_name = "Morphel";
};

// Adds the component's extender to `form` and a bound component behind it. The form owns both;
// the handle returned does not keep the form alive. Throws HostError as AddControl does (360 for
// a taken name) and as reading the properties does; the form is then left without the extender.
MORPHEL_EXPORT std::shared_ptr<control::Morphel> AddComponent(Runtime& runtime, const FormPtr& form,
                                                              ComponentOptions options = {});

// The first of Morphel1, Morphel2 ... clear of every name on the form, control arrays included.
MORPHEL_EXPORT std::string FreeComponentName(const Form& form);

// What the designer stores for a component on `extender`'s form as the form is now: defaults,
// the current screen as the design screen, the form's outer and inner sizes (a maximized or
// minimized form measured at its normal size). The runtime is in design mode meanwhile and goes
// back to its own mode after.
MORPHEL_EXPORT host::MemoryPropertyBag DesignedProperties(Runtime& runtime,
                                                          const ControlPtr& extender,
                                                          const ComponentOptions& options = {});

// A component behind `extender` (a form file's own, say) that has read `properties`: bound to the
// form and keeping its fixed size whenever the extender is sized.
MORPHEL_EXPORT std::shared_ptr<control::Morphel> BindComponent(
    Runtime& runtime, const ControlPtr& extender, const host::MemoryPropertyBag& properties,
    const ComponentOptions& options = {});

// The user drags the border until the form's inner size is the given percentages of the design
// inner size that `component` records (FormScaleWidthDT x FormScaleHeightDT in the form's scale
// units; for an MDI form its outer size). 384 when the form is minimized or maximized, 5 when no
// design size is recorded or the size is out of range.
MORPHEL_EXPORT host::Status ResizeToPercent(Form& form, const control::Morphel& component,
                                            double width_percent, double height_percent);

}  // namespace morphel::sim
