#include "morphel/engine/resize_pass.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/access.h"
#include "engine/arithmetic.h"
#include "engine/percent.h"
#include "morphel/engine/capture.h"
#include "morphel/engine/placement.h"

namespace morphel::engine {
namespace {

// The picture's handle: its default value, 0 when there is none.
host::Result<double> PictureHandle(const host::Variant& picture) {
  if (const host::ObjectPtr* object = picture.AsObject()) {
    if (!*object) return 0.0;
    return GetNumber(**object, "Handle");
  }
  return picture.ToDouble();
}

void PaintBackground(host::Form& form) {
  auto picture = form.Get("Picture");
  if (!picture) return;
  auto handle = PictureHandle(*picture);
  if (!handle || *handle == 0) return;
  const auto saved_auto_redraw = GetBool(form, "AutoRedraw");
  if (saved_auto_redraw && !*saved_auto_redraw) {
    host::Step([&] { return form.Set("AutoRedraw", host::Variant::FromBool(true)); });
  }
  host::Step([&]() -> host::Status {
    auto width = form.Get("Width");
    if (!width) return std::unexpected(width.error());
    auto height = form.Get("Height");
    if (!height) return std::unexpected(height.error());
    const host::Variant args[] = {*picture, host::Variant(std::int32_t{0}),
                                  host::Variant(std::int32_t{0}), *width, *height};
    auto painted = form.Call("PaintPicture", args);
    if (!painted) return std::unexpected(painted.error());
    return {};
  });
  if (saved_auto_redraw && !*saved_auto_redraw) {
    host::Step([&] { return form.Set("AutoRedraw", host::Variant::FromBool(false)); });
  }
}

}  // namespace

void ResizePass(Module& module, host::Form& form, const EngineSettings& settings) {
  std::optional<std::int32_t> position;
  std::string form_name;
  if (auto name = form.Get("Name")) {
    if (auto text = name->ToText()) {
      form_name = std::move(*text);
      position = module.registry.FindForm(form_name);
      if (!position) position = RegisterForm(module, form, settings);
    }
  }
  const auto height_percent = PercentAt(module.registry, position, form, false);
  const auto width_percent = PercentAt(module.registry, position, form, true);

  // Without both percentages there is no size to place at, and a negative one (a reference
  // below 0) would mirror the layout: collapsing or mirroring every control would wreck it, so
  // the controls and the form's font are left as they are.
  if (height_percent && width_percent && *height_percent >= 0 && *width_percent >= 0) {
    const std::vector<host::ObjectPtr> controls = form.Controls();
    // Visible before the pass: 1 shown, 0 hidden, -1 not readable (left alone).
    std::vector<signed char> visibility;
    if (settings.HideControlsOnResize) {
      visibility.reserve(controls.size());
      for (const host::ObjectPtr& control : controls) {
        auto visible = control ? GetBool(*control, "Visible") : host::Fail(host::kObjectNotSet);
        visibility.push_back(visible ? static_cast<signed char>(*visible) : -1);
      }
      for (const host::ObjectPtr& control : controls) {
        if (control)
          host::Step([&] { return control->Set("Visible", host::Variant::FromBool(false)); });
      }
    }
    // Where the host lists its controls in another order than captured, their entries are
    // read at random: the next control's entry is then fetched while one is placed. In the
    // captured order they are read in sequence and nothing is asked of the next control.
    std::optional<std::int32_t> last;
    bool in_order = true;
    for (std::size_t i = 0; i < controls.size(); ++i) {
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
        host::Step([&] {
          return controls[i]->Set("Visible", host::Variant::FromBool(visibility[i] != 0));
        });
      }
    }
    if (settings.ResizeFonts) {
      const FormRecord& record = module.registry.FormRecords()[static_cast<std::size_t>(*position)];
      host::Step([&] {
        return SetFontSize(
            form, "Font",
            ScaledFontSize(record.FontSize, MinPercent(*height_percent, *width_percent)));
      });
    }
  }
  if (settings.ResizeFormBackground) PaintBackground(form);
}

}  // namespace morphel::engine
