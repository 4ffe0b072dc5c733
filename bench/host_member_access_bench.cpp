// Late-bound member access on a control of the in-memory runtime: a member the kind has
// against one it lacks. Most of the engine's probes miss, so the miss must stay cheap (at most
// twice a hit).

#include <benchmark/benchmark.h>

#include "morphel/sim/runtime.h"

namespace {

using morphel::host::Variant;

struct Fixture {
  morphel::sim::Runtime rt;
  morphel::sim::FormPtr form = rt.CreateForm({.name = "Form1"});
  morphel::sim::ControlPtr text = form->AddControl("VB.TextBox", "Text1");
};

void BM_GetPresent(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) benchmark::DoNotOptimize(f.text->Get("Left"));
}
BENCHMARK(BM_GetPresent);

void BM_GetMissing(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) benchmark::DoNotOptimize(f.text->Get("TabHeight"));
}
BENCHMARK(BM_GetMissing);

void BM_SetPresent(benchmark::State& state) {
  Fixture f;
  const Variant value(120.0f);
  for (auto _ : state) benchmark::DoNotOptimize(f.text->Set("Left", value));
}
BENCHMARK(BM_SetPresent);

void BM_SetMissing(benchmark::State& state) {
  Fixture f;
  const Variant value(120.0f);
  for (auto _ : state) benchmark::DoNotOptimize(f.text->Set("TabHeight", value));
}
BENCHMARK(BM_SetMissing);

// A font read through the control, as capture makes it: two hits.
void BM_GetFontSize(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    auto font = f.text->Get("Font");
    benchmark::DoNotOptimize(font->AsObject()[0]->Get("Size"));
  }
}
BENCHMARK(BM_GetFontSize);

}  // namespace

BENCHMARK_MAIN();
