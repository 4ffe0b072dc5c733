#pragma once
// A Morphel on a form of the in-memory runtime, with its events recorded in order.

#include <memory>
#include <string>
#include <vector>

#include "morphel/control/morphel.h"
#include "morphel/engine/module.h"
#include "morphel/host/settings_store.h"
#include "morphel/sim/runtime.h"

namespace morphel::testing {

class Harness {
 public:
  explicit Harness(sim::ScreenSpec screen = {}, sim::FormSpec form_spec = {})
      : runtime(screen), form(runtime.CreateForm(std::move(form_spec))) {}
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // A new instance on `on` (the harness form by default), as the host creates one: the extender,
  // the object behind it and the snap to its fixed size.
  std::shared_ptr<control::Morphel> Add(const sim::FormPtr& on = nullptr,
                                        std::string_view name = "Morphel1") {
    const sim::FormPtr& target = on ? on : form;
    auto extender = target->AddControl(sim::kMorphelClass, name);
    auto instance = std::make_shared<control::Morphel>(
        control::Environment{extender->site(), &runtime.screen(), &runtime.dialogs(), &settings,
                             &module, "Morphel", &screen_ratios});
    extender->SetInner(instance);
    std::weak_ptr<control::Morphel> weak = instance;
    extender->SetResizeHook([weak] {
      if (auto m = weak.lock()) control::Binding(*m).UserControl_Resize();
    });
    instances_.push_back(instance);
    return instance;
  }

  // Records BeforeResize and ResizeComplete, and the form's Resize events as the form raises them,
  // into `log`.
  void Record(control::Morphel& m, const sim::FormPtr& on = nullptr) {
    const sim::FormPtr& target = on ? on : form;
    std::weak_ptr<sim::Form> weak = target;
    keep_.push_back(target->Subscribe({.load = [this] { log.push_back("Load"); },
                                       .resize =
                                           [this, weak] {
                                             auto f = weak.lock();
                                             log.push_back("Resize " + Geometry(*f));
                                           }}));
    keep_.push_back(m.OnBeforeResize([this](host::Boolean& cancel) {
      log.push_back("BeforeResize");
      if (cancel_next) {
        cancel.value = cancel_value;
        cancel_next = false;
      }
    }));
    keep_.push_back(m.OnResizeComplete([this] { log.push_back("ResizeComplete"); }));
  }

  // "WxH" of the form's outer size, whole twips.
  static std::string Geometry(sim::Form& f) {
    auto number = [&](std::string_view member) {
      auto v = f.Peek(member);
      return v ? host::NumberText(*v->ToDouble()) : std::string("?");
    };
    return number("Width") + "x" + number("Height");
  }

  sim::Runtime runtime;
  host::MemorySettingsStore settings;
  engine::Module module;
  control::ScreenRatios screen_ratios;
  sim::FormPtr form;
  std::vector<std::string> log;
  bool cancel_next = false;
  std::int16_t cancel_value = -1;

 private:
  std::vector<std::shared_ptr<control::Morphel>> instances_;
  std::vector<host::Subscription> keep_;
};

// Ordering of the subscriptions: Record before Add's binding puts the form's Resize in the log
// ahead of the component's reaction to it.

}  // namespace morphel::testing
