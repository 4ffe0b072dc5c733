// A user dragging a border: 100 Resize events on a form of 1,000 controls through the whole path
// (the component's handler, limits, both events, the pass), against the same 100 passes alone.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "morphel/control/morphel.h"
#include "morphel/engine/module.h"
#include "morphel/engine/resize_pass.h"
#include "morphel/host/settings_store.h"
#include "morphel/sim/runtime.h"

namespace {

using namespace morphel;

// Times one simulated drag in two ways, so that the cost the component adds around the resize pass
// can be read from the difference. Both benchmarks build the same form through Fixture and replay
// the same sizes through Drag. The first lets the component answer each resize, while the second
// has no component and calls the pass itself after each one.
constexpr int kControls = 1000;
constexpr int kEvents = 100;
constexpr float kWidth = 9000;
constexpr float kHeight = 6000;

sim::FormPtr MakeForm(sim::Runtime& runtime) {
  auto form = runtime.CreateForm(
      sim::FormSpec{.name = "Drag", .client_width = kWidth, .client_height = kHeight});
  const char* kinds[] = {"VB.TextBox",  "VB.CommandButton", "VB.Label", "VB.CheckBox",
                         "VB.ComboBox", "VB.TextBox",       "VB.Label", "VB.TextBox"};
  // The moduli keep every control inside the client area: Left is at most 7999, and 900 more is
  // under 9000, while Top is at most 5499, and 300 more is under 6000.
  for (int i = 0; i < kControls; ++i) {
    std::string name = std::to_string(i);
    name.insert(name.begin(), 'C');
    auto control = form->AddControl(kinds[i % 8], name);
    (void)control->Poke("Left", host::Variant(static_cast<float>((i * 37) % 8000)));
    (void)control->Poke("Top", host::Variant(static_cast<float>((i * 53) % 5500)));
    (void)control->Poke("Width", host::Variant(900.0f));
    (void)control->Poke("Height", host::Variant(300.0f));
  }
  return form;
}

// One drag: the outer size grows by a few twips per event, as the mouse moves.
template <class Step>
void Drag(float width, float height, Step&& step) {
  // Counting from 1 makes the first event a real change of size; the hundredth reaches width +
  // 1500 and height + 800.
  for (int i = 1; i <= kEvents; ++i) {
    step(width + static_cast<float>(i * 15), height + static_cast<float>(i * 8));
  }
}

struct Fixture {
  sim::Runtime runtime;
  host::MemorySettingsStore settings;
  engine::Module module;
  engine::EngineSettings pass;
  // Built from runtime, so it must stay declared below it.
  sim::FormPtr form = MakeForm(runtime);
  float width = 0;
  float height = 0;
  Fixture() {
    width = *form->Peek("Width")->ToSingle();
    height = *form->Peek("Height")->ToSingle();
  }
};

void BM_DragThroughTheComponent(benchmark::State& state) {
  Fixture f;
  auto extender = f.form->AddControl(sim::kMorphelClass, "Morphel1");
  auto morphel = std::make_shared<control::Morphel>(control::Environment{
      extender->site(), &f.runtime.screen(), &f.runtime.dialogs(), &f.settings, &f.module});
  extender->SetInner(morphel);
  morphel->InitProperties();
  host::MemoryPropertyBag bag;
  morphel->WriteProperties(bag);
  morphel->ReadProperties(bag);
  // The drag adds at most 1500 to the width and never goes below the starting height, so the
  // limits are set but stay out of reach.
  morphel->SetMaxFormWidth(static_cast<std::int32_t>(f.width) + 100000);
  morphel->SetMinFormHeight(1000);
  int events = 0;
  auto before = morphel->OnBeforeResize([&](host::Boolean&) { ++events; });
  auto complete = morphel->OnResizeComplete([&] { ++events; });
  f.form->Show();
  f.runtime.journal().SetEnabled(false);
  for (auto _ : state) {
    Drag(f.width, f.height, [&](float w, float h) { (void)f.form->UserResize(w, h); });
    (void)f.form->UserResize(f.width, f.height);
  }
  // The resize back to the starting size is counted too, giving 101 items per iteration.
  state.SetItemsProcessed(state.iterations() * (kEvents + 1));
  benchmark::DoNotOptimize(events);
  // Ends the component while the objects in f that it was given pointers to still exist.
  morphel::control::Binding(*morphel).UserControl_Terminate();
}
BENCHMARK(BM_DragThroughTheComponent)->Unit(benchmark::kMillisecond);

void BM_DragPassAlone(benchmark::State& state) {
  Fixture f;
  f.pass.FormScaleWidthDT = static_cast<std::int32_t>(kWidth);
  f.pass.FormScaleHeightDT = static_cast<std::int32_t>(kHeight);
  f.pass.ResizeFonts = true;
  // This first pass captures the layout at the design size, before the clock runs.
  engine::ResizePass(f.module, *f.form, f.pass);
  f.runtime.journal().SetEnabled(false);
  for (auto _ : state) {
    Drag(f.width, f.height, [&](float w, float h) {
      (void)f.form->UserResize(w, h);
      engine::ResizePass(f.module, *f.form, f.pass);
    });
    (void)f.form->UserResize(f.width, f.height);
    engine::ResizePass(f.module, *f.form, f.pass);
  }
  state.SetItemsProcessed(state.iterations() * (kEvents + 1));
}
BENCHMARK(BM_DragPassAlone)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
