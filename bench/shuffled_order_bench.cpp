// A resize pass over a form whose controls are enumerated in the order they were captured,
// against the same form enumerated in a random order (a host may reorder its controls, as Qt's
// raise() does), at 1,000, 10,000 and 100,000 controls. The shuffled pass should cost about
// what the ordered one does.
//
//   build/bench/shuffled_order_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "morphel/engine/module.h"
#include "morphel/engine/resize_pass.h"
#include "morphel/sim/runtime.h"

namespace {

using namespace morphel;

constexpr float kWidth = 9000;
constexpr float kHeight = 6000;

// Text boxes C0 ... C(count - 1), made in `order`; each keeps the place its number gives it.
sim::SimFormPtr MakeForm(sim::Runtime& runtime, const std::vector<int>& order) {
  auto form = runtime.CreateForm(
      sim::FormSpec{.name = "Big", .client_width = kWidth, .client_height = kHeight});
  for (const int i : order) {
    auto control = form->AddControl("VB.TextBox", "C" + std::to_string(i));
    (void)control->Poke("Left", host::Variant(static_cast<float>((i * 37) % 8000)));
    (void)control->Poke("Top", host::Variant(static_cast<float>((i * 53) % 5500)));
  }
  return form;
}

// Both forms bear one name, so the pass over either finds the layout captured from the first.
struct Forms {
  sim::Runtime runtime;
  sim::SimFormPtr captured, shuffled;
  engine::Module module;
  engine::EngineSettings pass{.ResizeFonts = true,
                              .FormScaleWidthDT = static_cast<std::int32_t>(kWidth),
                              .FormScaleHeightDT = static_cast<std::int32_t>(kHeight)};

  explicit Forms(int count) {
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    captured = MakeForm(runtime, order);
    std::shuffle(order.begin(), order.end(), std::mt19937(12345));
    shuffled = MakeForm(runtime, order);
    runtime.journal().SetEnabled(false);
    engine::ResizePass(module, *captured, pass);
    for (const auto& form : {captured, shuffled}) {
      const auto width = form->Peek("Width")->ToSingle().value_or(0);
      const auto height = form->Peek("Height")->ToSingle().value_or(0);
      (void)form->UserResize(width + kWidth / 2, height + kHeight / 5);
    }
  }
};

void BM_Pass(benchmark::State& state) {
  Forms forms(static_cast<int>(state.range(0)));
  sim::SimForm& form = state.range(1) != 0 ? *forms.shuffled : *forms.captured;
  for (auto _ : state) engine::ResizePass(forms.module, form, forms.pass);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetLabel(state.range(1) != 0 ? "shuffled" : "captured order");
}
BENCHMARK(BM_Pass)
    ->ArgNames({"controls", "shuffled"})
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
