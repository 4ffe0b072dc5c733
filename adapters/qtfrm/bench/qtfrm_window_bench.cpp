// A form file of 500 controls (labels, text boxes, buttons, check boxes in rows inside frames)
// built as a Qt window with its component, and one resize of it; beside it the same widgets
// laid out by a QGridLayout, built and resized. Run offscreen:
//   QT_QPA_PLATFORM=offscreen build/adapters/qtfrm/bench/qtfrm_window_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <string>

#include "morphel/engine/module.h"
#include "morphel/frm/reader.h"
#include "morphel/qtfrm/window.h"

namespace {

// Times building and resizing a window of 500 controls made from form text, and the same for a
// QGridLayout with the same kinds of widgets. FormText writes the form, Document parses it once
// and Build turns it into a window; GridWindow makes the counterpart. Both resize benchmarks show
// their window first and then switch between two sizes, so the pairs can be compared. main creates
// the QApplication that the widgets need before any benchmark runs.
constexpr int kControls = 500;
constexpr int kColumns = 4;  // label, text box, button, check box per row

// The order must match the switch in GridWindow, or the two windows would hold different widgets
// in a column.
const char* const kClasses[kColumns] = {"VB.Label", "VB.TextBox", "VB.CommandButton",
                                        "VB.CheckBox"};

// Control 6 is in row 1, column 2: a command button at Left 120 + 2 * 2360 = 4840 and Top 120 +
// 300 = 420. The 125 rows give a ClientHeight of 37740; the last row ends at 37605 and the last
// column at 9440 of 9600, so all controls fit.
std::string FormText() {
  const int rows = kControls / kColumns;
  std::string text =
      "VERSION 5.00\nBegin VB.Form frmBig\n   Caption = \"Big\"\n   ClientHeight = " +
      std::to_string(rows * 300 + 240) + "\n   ClientWidth = 9600\n";
  for (int i = 0; i < kControls; ++i) {
    const int row = i / kColumns, column = i % kColumns;
    text += "   Begin " + std::string(kClasses[column]) + " ctl" + std::to_string(i) + "\n";
    text += "      Caption = \"Item " + std::to_string(i) + "\"\n";
    text += "      Left = " + std::to_string(120 + column * 2360) + "\n";
    text += "      Top = " + std::to_string(120 + row * 300) + "\n";
    text += "      Width = 2240\n      Height = 285\n";
    text += "      TabIndex = " + std::to_string(i) + "\n   End\n";
  }
  return text + "End\n";
}

// Parsed at the first call and kept, so later builds reuse the document and don't time the parser.
const morphel::frm::Document& Document() {
  static const morphel::frm::Document document =
      *morphel::frm::ParseDocument(FormText(), "big.frm");
  return document;
}

// The window is given a pointer to `module`, so the caller must keep the module alive longer than
// the window.
morphel::qtfrm::Window Build(morphel::engine::Module& module) {
  morphel::qtfrm::WindowOptions options;
  options.module = &module;
  return std::move(*morphel::qtfrm::BuildWindow(Document(), "big.frm", options));
}

void BM_BuildWindow(benchmark::State& state) {
  for (auto _ : state) {
    // A new module per round keeps one build from finding anything left by the last. Both objects
    // are destroyed inside the loop, so tearing the window down is part of the time.
    morphel::engine::Module module;
    auto window = Build(module);
    benchmark::DoNotOptimize(window.widget());
  }
}
BENCHMARK(BM_BuildWindow)->Unit(benchmark::kMillisecond);

void BM_ResizeWindow(benchmark::State& state) {
  morphel::engine::Module module;
  auto window = Build(module);
  QWidget& w = *window.widget();
  w.show();
  // Works off the events of the first show, which would otherwise count in the first round.
  QApplication::processEvents();
  const QSize design = w.size();
  bool larger = false;
  for (auto _ : state) {
    // Switching sizes makes each round a real change; resizing to the size a widget already has
    // would do no work.
    larger = !larger;
    w.resize(larger ? design * 3 / 2 : design);
    QApplication::processEvents();
  }
}
BENCHMARK(BM_ResizeWindow)->Unit(benchmark::kMillisecond);

std::unique_ptr<QWidget> GridWindow() {
  auto window = std::make_unique<QWidget>();
  auto* grid = new QGridLayout(window.get());
  for (int i = 0; i < kControls; ++i) {
    const QString caption = QStringLiteral("Item %1").arg(i);
    QWidget* widget = nullptr;
    switch (i % kColumns) {
      case 0:
        widget = new QLabel(caption);
        break;
      case 1:
        widget = new QLineEdit(caption);
        break;
      case 2:
        widget = new QPushButton(caption);
        break;
      default:
        widget = new QCheckBox(caption);
        break;
    }
    // The layout is installed on the window, so adding a widget also makes the window its parent
    // and owner.
    grid->addWidget(widget, i / kColumns, i % kColumns);
  }
  // Gives 640 x 2516, the form's 9600 x 37740 at 15 twips per pixel.
  window->resize(640, (kControls / kColumns) * 20 + 16);
  return window;
}

void BM_BuildGridLayout(benchmark::State& state) {
  for (auto _ : state) {
    auto window = GridWindow();
    // A layout is otherwise worked out only when the window is shown or handles events, and the
    // build would be timed without it.
    window->layout()->activate();
    benchmark::DoNotOptimize(window.get());
  }
}
BENCHMARK(BM_BuildGridLayout)->Unit(benchmark::kMillisecond);

void BM_ResizeGridLayout(benchmark::State& state) {
  auto window = GridWindow();
  window->show();
  QApplication::processEvents();
  // Read after the show, since the layout can enlarge the window to its minimum size.
  const QSize design = window->size();
  bool larger = false;
  for (auto _ : state) {
    larger = !larger;
    window->resize(larger ? design * 3 / 2 : design);
    QApplication::processEvents();
  }
}
BENCHMARK(BM_ResizeGridLayout)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Must be set before QApplication, which picks its platform plugin when constructed. A value
  // given by the caller is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
