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
namespace {

// A toolkit's controls: the ports it gave, held for the pass.
class PortList {
 public:
  explicit PortList(std::vector<std::shared_ptr<ControlPort>> ports) : ports_(std::move(ports)) {}
  std::size_t size() const { return ports_.size(); }
  template <class F>
  void With(std::size_t i, F&& use) {
    if (ports_[i]) use(*ports_[i]);
  }
  void Prefetch(std::size_t i, PrefetchStep step) {
    if (ports_[i]) ports_[i]->Prefetch(step);
  }
  void PrefetchDeeper(std::size_t) {}

 private:
  std::vector<std::shared_ptr<ControlPort>> ports_;
};

// A host's controls reached by name, in the list it shares: each control's port is made as the
// pass comes to it, so that the pass takes no share of any control and writes no list of ports
// (at 100,000 controls, each would be a further walk over memory past the cache).
class ObjectList {
 public:
  explicit ObjectList(std::shared_ptr<const std::vector<host::ObjectPtr>> objects)
      : objects_(std::move(objects)) {}
  std::size_t size() const { return objects_ ? objects_->size() : 0; }
  template <class F>
  void With(std::size_t i, F&& use) {
    host::Object* object = (*objects_)[i].get();
    if (object == nullptr) return;
    LateBoundControl port(*object, finder_.Find(*object));
    use(static_cast<ControlPort&>(port));
  }
  // Far: the object itself, which is not yet read (its type is found only near).
  void Prefetch(std::size_t i, PrefetchStep step) {
    host::Object* object = (*objects_)[i].get();
    if (object == nullptr) return;
    if (step == PrefetchStep::Far) {
      LateBoundControl::PrefetchObject(*object);
    } else {
      LateBoundControl(*object, finder_.Find(*object)).Prefetch(step);
    }
  }
  void PrefetchDeeper(std::size_t i) {
    if (host::Object* object = (*objects_)[i].get()) {
      LateBoundControl(*object, finder_.Find(*object)).PrefetchDeeper();
    }
  }

 private:
  std::shared_ptr<const std::vector<host::ObjectPtr>> objects_;
  SlotHolderFinder finder_;
};

template <class List>
void PlaceAll(Module& module, List& controls, const std::string& form_name,
              std::int32_t width_percent, std::int32_t height_percent,
              const EngineSettings& settings) {
  const std::size_t count = controls.size();
  // Visible before the pass: 1 shown, 0 hidden, -1 not readable (left alone).
  std::vector<signed char> visibility;
  if (settings.HideControlsOnResize) {
    visibility.assign(count, -1);
    for (std::size_t i = 0; i < count; ++i) {
      controls.With(i, [&](ControlPort& control) {
        auto visible = control.Visible();
        if (visible) visibility[i] = static_cast<signed char>(*visible);
      });
    }
    for (std::size_t i = 0; i < count; ++i) {
      controls.With(
          i, [&](ControlPort& control) { host::Step([&] { return control.SetVisible(false); }); });
    }
  }
  // Controls ahead start reading their own memory, which lies apart from the pass's tables
  // and, past the cache (100,000 widgets), would otherwise be waited for control by control:
  // what the port points to far ahead, what that points to in turn near, and for a host
  // reached by name one step further just ahead (a grid's columns, at 100,000 controls a tenth
  // of the pass when waited for).
  constexpr std::size_t kFar = 12;
  constexpr std::size_t kNear = 5;
  constexpr std::size_t kDeeper = 2;
  const auto prefetch = [&](std::size_t i, PrefetchStep step) {
    if (i < count) controls.Prefetch(i, step);
  };
  for (std::size_t i = 0; i < kFar; ++i) prefetch(i, PrefetchStep::Far);
  for (std::size_t i = 0; i < kNear; ++i) prefetch(i, PrefetchStep::Near);
  for (std::size_t i = 0; i < kDeeper && i < count; ++i) controls.PrefetchDeeper(i);
  // Where the host lists its controls in another order than captured, their entries are
  // read at random: the next control's entry is then fetched while one is placed. In the
  // captured order they are read in sequence and nothing is asked of the next control.
  std::optional<std::int32_t> last;
  bool in_order = true;
  for (std::size_t i = 0; i < count; ++i) {
    prefetch(i + kFar, PrefetchStep::Far);
    prefetch(i + kNear, PrefetchStep::Near);
    if (i + kDeeper < count) controls.PrefetchDeeper(i + kDeeper);
    if (!in_order && i + 1 < count) {
      controls.With(i + 1,
                    [&](ControlPort& next) { PrefetchControlRecord(module.registry, next); });
    }
    controls.With(i, [&](ControlPort& control) {
      const auto placed = PlaceControl(module, control, form_name, width_percent, height_percent,
                                       settings.ResizeFonts);
      if (placed) {
        in_order = !last || *placed == *last + 1;
        last = placed;
      }
    });
  }
  if (settings.HideControlsOnResize) {
    for (std::size_t i = 0; i < count; ++i) {
      if (visibility[i] < 0) continue;
      controls.With(i, [&](ControlPort& control) {
        host::Step([&] { return control.SetVisible(visibility[i] != 0); });
      });
    }
  }
}

// The pass over a form's port; `place_all` places the controls when the percentages allow.
template <class PlaceAllControls>
void Pass(Module& module, FormPort& form, const EngineSettings& settings,
          PlaceAllControls&& place_all) {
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
    place_all(form_name, *width_percent, *height_percent);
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

}  // namespace

void ResizePass(Module& module, FormPort& form, const EngineSettings& settings) {
  Pass(module, form, settings,
       [&](const std::string& form_name, std::int32_t width_percent, std::int32_t height_percent) {
         PortList controls(form.ControlPorts());
         PlaceAll(module, controls, form_name, width_percent, height_percent, settings);
       });
}

void ResizePass(Module& module, host::Form& form, const EngineSettings& settings) {
  if (auto* native = dynamic_cast<FormPort*>(&form)) {
    ResizePass(module, *native, settings);
    return;
  }
  LateBoundForm port(form);
  Pass(module, port, settings,
       [&](const std::string& form_name, std::int32_t width_percent, std::int32_t height_percent) {
         ObjectList controls(port.SharedControls());
         PlaceAll(module, controls, form_name, width_percent, height_percent, settings);
       });
}

}  // namespace morphel::engine
