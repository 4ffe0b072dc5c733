// A resize pass over a form of 1,000 widgets against Qt's own QGridLayout laying out the same
// 1,000 widgets for the same new size, in one run; the ratio is printed at the end.
//
//   QT_QPA_PLATFORM=offscreen build/.../adapters/qt/bench/qt_resize_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QGridLayout>
#include <QPushButton>
#include <QWidget>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "morphel/engine/module.h"
#include "morphel/engine/resize_pass.h"
#include "morphel/qt/form.h"

namespace {

constexpr int kColumns = 40;
constexpr int kRows = 25;  // 1,000 widgets
constexpr QSize kDesigned(1000, 800);
constexpr QSize kLarger(1200, 960);

// Between two resizes an application returns to its event loop, which handles what the last
// one posted (layout requests, repaints); that is not layout work, so it runs off the clock.
void DrainEventsUntimed(benchmark::State& state) {
  state.PauseTiming();
  QCoreApplication::sendPostedEvents();
  state.ResumeTiming();
}

QPushButton* Cell(QWidget* parent, int row, int column) {
  auto* button = new QPushButton(QString::number(row * kColumns + column), parent);
  // Both sides may give each cell any size, so the layout spreads the space as Morphel does.
  button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  return button;
}

// Morphel: widgets placed by hand on a 25 x 40 grid at the designed size.
struct MorphelForm {
  QWidget window;
  std::shared_ptr<morphel::qt::QtForm> form;
  morphel::engine::Module module;
  morphel::engine::EngineSettings pass;

  explicit MorphelForm(bool resize_fonts) {
    window.setObjectName("Grid");
    window.resize(kDesigned);
    const int w = kDesigned.width() / kColumns;
    const int h = kDesigned.height() / kRows;
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        Cell(&window, row, column)->setGeometry(column * w, row * h, w, h);
      }
    }
    window.show();
    form = morphel::qt::MakeForm(&window);
    pass.ResizeFonts = resize_fonts;
    pass.FormScaleWidthDT = kDesigned.width();
    pass.FormScaleHeightDT = kDesigned.height();
    morphel::engine::ResizePass(module, *form, pass);  // registers the designed layout
  }
};

void BM_MorphelPass(benchmark::State& state) {
  MorphelForm grid(state.range(0) != 0);
  bool larger = false;
  for (auto _ : state) {
    larger = !larger;
    grid.window.resize(larger ? kLarger : kDesigned);
    morphel::engine::ResizePass(grid.module, *grid.form, grid.pass);
    DrainEventsUntimed(state);
  }
  state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}
BENCHMARK(BM_MorphelPass)->ArgName("fonts")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Qt: the same widgets in a QGridLayout, which lays them out when the window is resized.
void BM_QGridLayout(benchmark::State& state) {
  QWidget window;
  auto* grid = new QGridLayout(&window);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      grid->addWidget(Cell(&window, row, column), row, column);
    }
  }
  window.resize(kDesigned);
  window.show();
  bool larger = false;
  for (auto _ : state) {
    larger = !larger;
    window.resize(larger ? kLarger : kDesigned);
    DrainEventsUntimed(state);
  }
  state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}
BENCHMARK(BM_QGridLayout)->Unit(benchmark::kMicrosecond);

// The first pass over a form: registration and the capture of 1,000 widgets.
void BM_MorphelFirstPass(benchmark::State& state) {
  MorphelForm grid(false);
  for (auto _ : state) {
    morphel::engine::Module fresh;
    morphel::engine::ResizePass(fresh, *grid.form, grid.pass);
  }
  state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}
BENCHMARK(BM_MorphelFirstPass)->Unit(benchmark::kMicrosecond);

// One late-bound read of a widget: a member it has, one it lacks from the adapter's table, one it
// lacks altogether (looked for among its Qt properties too). A miss must cost about a hit.
void BM_MemberRead(benchmark::State& state) {
  static const char* const kMembers[] = {"Left", "TabHeight", "GridFont"};
  QWidget window;
  auto* button = new QPushButton("x", &window);
  auto form = morphel::qt::MakeForm(&window);
  auto control = form->ControlFor(button);
  const char* member = kMembers[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(control->Get(member));
  state.SetLabel(member);
}
BENCHMARK(BM_MemberRead)->DenseRange(0, 2);

// Prints the usual table, then each Morphel pass against the grid layout.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // With repetitions the median stands for the benchmark; otherwise its one run.
    for (const Run& run : runs) {
      const auto& id = run.run_name;
      const std::string name = id.function_name + (id.args.empty() ? "" : "/" + id.args);
      if (run.run_type == Run::RT_Iteration && !medians_.contains(name)) {
        times_[name] = run.GetAdjustedRealTime();
      } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        times_[name] = run.GetAdjustedRealTime();
        medians_.insert(name);
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto grid = times_.find("BM_QGridLayout");
    if (grid == times_.end() || grid->second <= 0) return;
    for (const auto& [name, time] : times_) {
      if (name.rfind("BM_MorphelPass", 0) != 0) continue;
      char ratio[32];
      std::snprintf(ratio, sizeof ratio, "%.2f", time / grid->second);
      GetOutputStream() << name << " / BM_QGridLayout = " << ratio << '\n';
    }
  }

 private:
  std::map<std::string, double> times_;
  std::set<std::string> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
