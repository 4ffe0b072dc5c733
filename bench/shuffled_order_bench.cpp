// A resize pass over a form whose controls are enumerated in the order they were captured,
// against the same form enumerated in a random order (a host may reorder its controls, as Qt's
// raise() does), at 1,000, 10,000 and 100,000 controls. The shuffled pass should cost about
// what the ordered one does. BM_Pass times each form on its own; BM_Interleaved takes turns
// between them pass by pass and reports the medians and their ratio, which a busy machine
// disturbs less.
//
//   build/bench/shuffled_order_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

sim::FormPtr MakeForm(sim::Runtime& runtime) {
  return runtime.CreateForm(
      sim::FormSpec{.name = "Big", .client_width = kWidth, .client_height = kHeight});
}

// Text box C`i`, at the place its number gives it.
void AddControl(sim::Form& form, int i) {
  auto control = form.AddControl("VB.TextBox", "C" + std::to_string(i));
  (void)control->Poke("Left", host::Variant(static_cast<float>((i * 37) % 8000)));
  (void)control->Poke("Top", host::Variant(static_cast<float>((i * 53) % 5500)));
}

// Both forms bear one name, so the pass over either finds the layout captured from the first.
// The shuffled one has the same text boxes, made in a random order. Their controls are made in
// turns: at 100,000 controls a form whose memory lies after the other's passes up to 1.2 x
// slower, which would be taken for the cost of the order.
struct Forms {
  sim::Runtime runtime;
  sim::FormPtr captured, shuffled;
  engine::Module module;
  engine::EngineSettings pass{.ResizeFonts = true,
                              .FormScaleWidthDT = static_cast<std::int32_t>(kWidth),
                              .FormScaleHeightDT = static_cast<std::int32_t>(kHeight)};

  explicit Forms(int count) {
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    std::vector<int> shuffled_order = order;
    std::shuffle(shuffled_order.begin(), shuffled_order.end(), std::mt19937(12345));
    captured = MakeForm(runtime);
    shuffled = MakeForm(runtime);
    for (std::size_t k = 0; k < order.size(); ++k) {
      AddControl(*captured, order[k]);
      AddControl(*shuffled, shuffled_order[k]);
    }
    runtime.journal().SetEnabled(false);
    engine::ResizePass(module, *captured, pass);
    for (const auto& form : {captured, shuffled}) {
      const auto width = form->Peek("Width")->ToSingle().value_or(0);
      const auto height = form->Peek("Height")->ToSingle().value_or(0);
      (void)form->UserResize(width + kWidth / 2, height + kHeight / 5);
    }
    // Both forms have been through a pass before the clock runs: the first pass over the
    // shuffled form finds its controls by name, as any form's first pass does.
    engine::ResizePass(module, *shuffled, pass);
  }
};

void BM_Pass(benchmark::State& state) {
  Forms forms(static_cast<int>(state.range(0)));
  sim::Form& form = state.range(1) != 0 ? *forms.shuffled : *forms.captured;
  for (auto _ : state) engine::ResizePass(forms.module, form, forms.pass);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetLabel(state.range(1) != 0 ? "shuffled" : "captured order");
}
BENCHMARK(BM_Pass)
    ->ArgNames({"controls", "shuffled"})
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Milliseconds of one pass over `form`.
double TimePass(Forms& forms, sim::Form& form) {
  const auto start = std::chrono::steady_clock::now();
  engine::ResizePass(forms.module, form, forms.pass);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

void BM_Interleaved(benchmark::State& state) {
  Forms forms(static_cast<int>(state.range(0)));
  std::vector<double> in_order, out_of_order;
  bool shuffled_first = false;
  for (auto _ : state) {
    for (int turn = 0; turn < 2; ++turn) {
      const bool shuffled = (turn == 0) == shuffled_first;
      (shuffled ? out_of_order : in_order)
          .push_back(TimePass(forms, shuffled ? *forms.shuffled : *forms.captured));
    }
    shuffled_first = !shuffled_first;
  }
  const double captured = Median(in_order), shuffled = Median(out_of_order);
  state.counters["captured_ms"] = captured;
  state.counters["shuffled_ms"] = shuffled;
  state.counters["ratio"] = shuffled / captured;
}
BENCHMARK(BM_Interleaved)
    ->ArgNames({"controls"})
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
