// Reading and previewing a form file of 5,000 controls: the whole run, then its parts (parsing,
// building the runtime form, Load with the first Resize, one more resize pass).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "morphel/control/morphel.h"
#include "morphel/frm/form_builder.h"
#include "morphel/frm/reader.h"
#include "morphel/sim/runtime.h"

namespace {

using namespace morphel;

// A form as the designer writes it: 50 frames, each with 33 label / text box / button rows.
std::string LargeForm(int controls) {
  std::string text =
      "VERSION 5.00\r\nBegin VB.Form frmLarge \r\n   Caption         =   \"Large\"\r\n"
      "   ClientHeight    =   9000\r\n   ClientLeft      =   60\r\n"
      "   ClientTop       =   345\r\n   ClientWidth     =   12000\r\n";
  int made = 0;
  // A frame counts as a control itself and takes up to 99 children, so 5,000 controls fill exactly
  // 50 frames. With 150, the second frame would stop after 49 children.
  for (int frame = 0; made < controls; ++frame) {
    const std::string n = std::to_string(frame);
    // Frames stand five to a row. Frame 7 gets Left 60 + 2 * 2400 = 4860 and Top 60 + 1 * 900 =
    // 960. The fifth column ends at 9660 + 2340 = 12000, the client width.
    text += "   Begin VB.Frame fra" + n + " \r\n      Caption         =   \"Part " + n +
            "\"\r\n      Height          =   1800\r\n      Left            =   " +
            std::to_string(60 + (frame % 5) * 2400) +
            "\r\n      Top             =   " + std::to_string(60 + (frame / 5) * 900) +
            "\r\n      Width           =   2340\r\n";
    ++made;
    for (int row = 0; row < 99 && made < controls; ++row, ++made) {
      static constexpr const char* kinds[] = {"VB.Label", "VB.TextBox", "VB.CommandButton"};
      text += std::string("      Begin ") + kinds[row % 3] + " ctl" + n + "_" +
              std::to_string(row) + " \r\n";
      text += "         Caption         =   \"Field " + std::to_string(row) + "\"\r\n";
      // Children stand three to a row. Row index 7 gets Left 60 + 1 * 760 = 820 and Top 240 + 2 *
      // 45 = 330, and as a multiple of 7 it also carries the font tag, like 15 of the 99 children.
      text += "         Height          =   255\r\n         Left            =   " +
              std::to_string(60 + (row % 3) * 760) + "\r\n         Tag             =   \"" +
              (row % 7 == 0 ? "ex_font" : "") +
              "\"\r\n         Top             =   " + std::to_string(240 + (row / 3) * 45) +
              "\r\n         Width           =   700\r\n";
      text += "      End\r\n";
    }
    text += "   End\r\n";
  }
  return text + "End\r\nAttribute VB_Name = \"frmLarge\"\r\n";
}

const std::string& Text() {
  // Built on the first call and kept for the whole program, so the benchmarks share one text and
  // the returned reference stays valid.
  static const std::string text = LargeForm(5000);
  return text;
}

// The component points into runtime and module, so these stay declared first and are destroyed
// last. For the same reason a Preview must not be moved once LoadAndFirstResize has run.
struct Preview {
  sim::Runtime runtime;
  engine::Module module;
  frm::BuiltForm built;
  std::shared_ptr<control::Morphel> component;
};

void Build(Preview& p, const frm::Document& document) {
  p.runtime.journal().SetEnabled(false);
  // The result is dereferenced directly, so the document has to be one that builds.
  p.built = *frm::BuildForm(document, p.runtime, "large.frm");
}

void LoadAndFirstResize(Preview& p) {
  auto extender = p.built.form->AddControl(sim::kMorphelClass, "Morphel1");
  control::Environment env{extender->site(), &p.runtime.screen(), &p.runtime.dialogs(), nullptr,
                           &p.module};
  // Stands in for saved design-time properties. The scale sizes repeat ClientWidth and
  // ClientHeight from LargeForm, and the outer sizes are larger by 120 and 405.
  host::MemoryPropertyBag bag;
  bag.Put("FormWidthDT", host::Variant(std::int32_t{12120}));
  bag.Put("FormHeightDT", host::Variant(std::int32_t{9405}));
  bag.Put("FormScaleWidthDT", host::Variant(std::int32_t{12000}));
  bag.Put("FormScaleHeightDT", host::Variant(std::int32_t{9000}));
  p.runtime.SetUserMode(true);
  p.component = std::make_shared<control::Morphel>(env);
  extender->SetInner(p.component);
  p.component->ReadProperties(bag);
  // Comes last because showing the form brings the first resize, and the component must be
  // attached and have read its sizes by then.
  p.built.form->Show();
}

// The whole preview: read, build, load with the first resize, then one resize to 150%.
void BM_PreviewWhole(benchmark::State& state) {
  for (auto _ : state) {
    auto document = frm::ParseDocument(Text(), "large.frm");
    Preview p;
    Build(p, *document);
    LoadAndFirstResize(p);
    // Scaling the client area by 1.5 gives 18000 by 13500; adding the 120 and 405 of the outer
    // size gives these numbers.
    benchmark::DoNotOptimize(p.built.form->UserResize(18120, 13905));
  }
  state.counters["controls"] = 5000;
}
BENCHMARK(BM_PreviewWhole)->Unit(benchmark::kMillisecond);

void BM_ParseDocument(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(frm::ParseDocument(Text(), "large.frm"));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(BM_ParseDocument)->Unit(benchmark::kMillisecond);

void BM_BuildForm(benchmark::State& state) {
  const auto document = frm::ParseDocument(Text(), "large.frm");
  for (auto _ : state) {
    // Creating and destroying the Preview falls inside the timed loop, so this figure covers more
    // than BuildForm alone.
    Preview p;
    Build(p, *document);
    benchmark::DoNotOptimize(p.built.form);
  }
}
BENCHMARK(BM_BuildForm)->Unit(benchmark::kMillisecond);

// Load and the first Resize: the component's registration and capture, and the first pass.
void BM_LoadAndFirstResize(benchmark::State& state) {
  const auto document = frm::ParseDocument(Text(), "large.frm");
  for (auto _ : state) {
    state.PauseTiming();
    auto p = std::make_unique<Preview>();
    Build(*p, *document);
    state.ResumeTiming();
    LoadAndFirstResize(*p);
    state.PauseTiming();
    // Teardown happens with the clock stopped, which is why the Preview lives behind a pointer and
    // not directly in the loop body.
    p.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadAndFirstResize)->Unit(benchmark::kMillisecond);

// One more resize pass over the captured form.
void BM_ResizePass(benchmark::State& state) {
  const auto document = frm::ParseDocument(Text(), "large.frm");
  Preview p;
  Build(p, *document);
  LoadAndFirstResize(p);
  bool wide = false;
  for (auto _ : state) {
    // Alternating between 150% and the original outer size makes each call a real change of size.
    // The first iteration goes wide, the second returns to 12120 by 9405.
    wide = !wide;
    benchmark::DoNotOptimize(
        p.built.form->UserResize(wide ? 18120.0f : 12120.0f, wide ? 13905.0f : 9405.0f));
  }
}
BENCHMARK(BM_ResizePass)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
