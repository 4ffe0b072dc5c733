// Memory per control of a form file: what the parsed document holds, and what building it into
// the in-memory runtime adds. Reported as counters (bytes per control, from the C library's heap
// statistics), for controls as the designer writes them and for bare ones.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

#include "morphel/frm/form_builder.h"
#include "morphel/frm/reader.h"
#include "morphel/sim/runtime.h"

namespace {

using namespace morphel;

constexpr int kControls = 20'000;

std::size_t HeapInUse() {
  return mallinfo2().uordblks;
}

// Labels, text boxes and buttons with the properties the designer writes for them.
std::string DesignerControls(int controls) {
  std::string text =
      "VERSION 5.00\r\nBegin VB.Form frmMany \r\n   Caption         =   \"Many\"\r\n"
      "   ClientHeight    =   9000\r\n   ClientLeft      =   60\r\n"
      "   ClientTop       =   345\r\n   ClientWidth     =   12000\r\n";
  static constexpr const char* kinds[] = {"VB.Label", "VB.TextBox", "VB.CommandButton"};
  for (int i = 0; i < controls; ++i) {
    const std::string n = std::to_string(i);
    text += std::string("   Begin ") + kinds[i % 3] + " ctl" + n + " \r\n" +
            "      Caption         =   \"Field " + n + "\"\r\n" +
            "      Height          =   255\r\n      Left            =   " +
            std::to_string(60 + i % 20 * 500) + "\r\n      TabIndex        =   " + n +
            "\r\n      Top             =   " + std::to_string(60 + i % 30 * 290) +
            "\r\n      Width           =   700\r\n   End\r\n";
  }
  return text + "End\r\n";
}

// The smallest controls a file can hold: a class, a name, an End.
std::string BareControls(int controls) {
  std::string text = "VERSION 5.00\nBegin VB.Form F\n";
  for (int i = 0; i < controls; ++i) text += "Begin VB.Label L" + std::to_string(i) + "\nEnd\n";
  return text + "End\n";
}

void Measure(benchmark::State& state, const std::string& text) {
  double parsed = 0;
  double built = 0;
  for (auto _ : state) {
    const std::size_t start = HeapInUse();
    auto document = frm::ParseDocument(text, "many.frm");
    const std::size_t after_parse = HeapInUse();
    sim::Runtime runtime;
    runtime.journal().SetEnabled(false);
    auto form = frm::BuildForm(*document, runtime, "many.frm");
    const std::size_t after_build = HeapInUse();
    benchmark::DoNotOptimize(form);
    parsed = static_cast<double>(after_parse - start) / kControls;
    built = static_cast<double>(after_build - after_parse) / kControls;
  }
  state.counters["parsed_bytes_per_control"] = parsed;
  state.counters["built_bytes_per_control"] = built;
}

void BM_MemoryPerDesignerControl(benchmark::State& state) {
  static const std::string text = DesignerControls(kControls);
  Measure(state, text);
}
BENCHMARK(BM_MemoryPerDesignerControl)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MemoryPerBareControl(benchmark::State& state) {
  static const std::string text = BareControls(kControls);
  Measure(state, text);
}
BENCHMARK(BM_MemoryPerBareControl)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
