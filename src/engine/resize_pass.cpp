#include "morphel/engine/resize_pass.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/arithmetic.h"
#include "engine/late_bound.h"
#include "engine/on_ports.h"
#include "engine/percent.h"
#include "morphel/host/step.h"

namespace morphel::engine {

void ResizePass(Module& module, FormPort& form, const EngineSettings& settings) {
  std::optional<std::int32_t> position;
  std::string form_name;
  if (auto name = form.Name()) {
    form_name = std::move(*name);
    position = module.registry.FindForm(form_name);
    if (!position) position = RegisterForm(module, form, settings);
  }
  const auto height_percent = PercentAt(module.registry, position, form, false);
  const auto width_percent = PercentAt(module.registry, position, form, true);

  // Without both percentages there is no size to place at, and a negative one (a reference
  // below 0) would mirror the layout: collapsing or mirroring every control would wreck it, so
  // the controls and the form's font are left as they are.
  if (height_percent && width_percent && *height_percent >= 0 && *width_percent >= 0) {
    const std::vector<std::shared_ptr<ControlPort>> controls = form.ControlPorts();
    // Visible before the pass: 1 shown, 0 hidden, -1 not readable (left alone).
    std::vector<signed char> visibility;
    if (settings.HideControlsOnResize) {
      visibility.reserve(controls.size());
      for (const auto& control : controls) {
        auto visible = control ? control->Visible() : host::Fail(host::kObjectNotSet);
        visibility.push_back(visible ? static_cast<signed char>(*visible) : -1);
      }
      for (const auto& control : controls) {
        if (control) host::Step([&] { return control->SetVisible(false); });
      }
    }
    // Controls ahead start reading their own memory, which lies apart from the pass's tables
    // and, past the cache (100,000 widgets), would otherwise be waited for control by control:
    // what the port points to far ahead, what that points to in turn near.
    constexpr std::size_t kFar = 12;
    constexpr std::size_t kNear = 5;
    const auto prefetch = [&](std::size_t i, PrefetchStep step) {
      if (i < controls.size() && controls[i]) controls[i]->Prefetch(step);
    };
    for (std::size_t i = 0; i < kFar; ++i) prefetch(i, PrefetchStep::Far);
    for (std::size_t i = 0; i < kNear; ++i) prefetch(i, PrefetchStep::Near);
    // Where the host lists its controls in another order than captured, their entries are
    // read at random: the next control's entry is then fetched while one is placed. In the
    // captured order they are read in sequence and nothing is asked of the next control.
    std::optional<std::int32_t> last;
    bool in_order = true;
    for (std::size_t i = 0; i < controls.size(); ++i) {
      prefetch(i + kFar, PrefetchStep::Far);
      prefetch(i + kNear, PrefetchStep::Near);
      if (!in_order && i + 1 < controls.size() && controls[i + 1]) {
        PrefetchControlRecord(module.registry, *controls[i + 1]);
      }
      if (!controls[i]) continue;
      const auto placed = PlaceControl(module, *controls[i], form_name, *width_percent,
                                       *height_percent, settings.ResizeFonts);
      if (placed) {
        in_order = !last || *placed == *last + 1;
        last = placed;
      }
    }
    if (settings.HideControlsOnResize) {
      for (std::size_t i = 0; i < controls.size(); ++i) {
        if (!controls[i] || visibility[i] < 0) continue;
        host::Step([&] { return controls[i]->SetVisible(visibility[i] != 0); });
      }
    }
    if (settings.ResizeFonts) {
      const FormRecord& record = module.registry.FormRecords()[static_cast<std::size_t>(*position)];
      host::Step([&] {
        return form.SetFontSize(
            ScaledFontSize(record.FontSize, MinPercent(*height_percent, *width_percent)));
      });
    }
  }
  if (settings.ResizeFormBackground) form.PaintBackground();
}

void ResizePass(Module& module, host::Form& form, const EngineSettings& settings) {
  WithPort(form, [&](FormPort& port) { ResizePass(module, port, settings); });
}

}  // namespace morphel::engine
