// Resizes of Qt windows as an application gets them: morphel::qt::Attach on a window of 1,000
// absolutely placed push buttons, each resize through the window's own Resize event, against
// the same 1,000 buttons in a QGridLayout and against the floor of setting each button's
// geometry (and font) by hand in the window's Resize. The windows take turns, round by round,
// and the medians are compared, of the call and of the call with the repaint that follows it
// (what the user waits for; most of it is Qt's painting). Then the cost of enumerating controls in
// another order than the one captured (raise() reorders a window's children) at 1,000, 10,000 and
// 100,000 widgets, each pair of windows in a process of its own, and the cost of one member read.
//
//   QT_QPA_PLATFORM=offscreen build/adapters/qt/bench/qt_resize_bench [rounds] [largest]
//       [--buttons=10000] [--grid-first] [--against-qt-only] [--plain=100000 --against-hand]
//
// --buttons: the windows against QGridLayout hold 1,000 (40 x 25) or 10,000 (100 x 100) buttons;
// --grid-first: the QGridLayout window is made before Morphel's (where Qt's heap puts the widgets
// moves a resize by 15 %, so both orders are measured); --against-qt-only: nothing else;
// --against-hand: only a window of --plain plain widgets with Morphel against the same placed by
// hand.
#include <sys/resource.h>
#include <unistd.h>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGridLayout>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "morphel/qt/attach.h"
#include "morphel/qt/form.h"

namespace {

int grid_columns = 40;
int grid_rows = 25;  // 1,000 widgets; 100 x 100 with --buttons=10000
constexpr QSize kDesigned(1000, 800);
constexpr QSize kLarger(1200, 960);
constexpr double kPointSize = 9;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Between two resizes an application returns to its event loop, which handles what the last
// one posted (layout requests, repaints); that is not layout work, so it runs off the clock.
void DrainEvents() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

// Microseconds that one resize of `window` to `size` takes, its Resize handlers included.
double TimeResize(QWidget& window, QSize size) {
  DrainEvents();
  QElapsedTimer timer;
  timer.start();
  window.resize(size);
  return static_cast<double>(timer.nsecsElapsed()) / 1000.0;
}

struct ResizeTimes {
  double call = 0;     // the resize, its Resize handlers included
  double repaint = 0;  // what the event loop then does: layout requests and the repaint
};

// The resize as above, then what a user waits for after it until the window shows the new
// layout: most of it is Qt painting the widgets at their new places.
ResizeTimes TimeResizeAndRepaint(QWidget& window, QSize size) {
  ResizeTimes times;
  times.call = TimeResize(window, size);
  QElapsedTimer timer;
  timer.start();
  DrainEvents();
  times.repaint = static_cast<double>(timer.nsecsElapsed()) / 1000.0;
  return times;
}

QPushButton* Cell(QWidget* parent, int row, int column) {
  auto* button = new QPushButton(QString::number(row * grid_columns + column), parent);
  // Both sides may give each cell any size, so the layout spreads the space as Morphel does.
  button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  QFont font = button->font();
  font.setPointSizeF(kPointSize);
  button->setFont(font);
  return button;
}

// A window of buttons placed by hand on a 25 x 40 grid at the designed size.
struct PlacedWindow {
  QWidget window;
  std::vector<QPushButton*> buttons;

  explicit PlacedWindow(const char* name) {
    window.setObjectName(name);
    window.resize(kDesigned);
    const int w = kDesigned.width() / grid_columns;
    const int h = kDesigned.height() / grid_rows;
    for (int row = 0; row < grid_rows; ++row) {
      for (int column = 0; column < grid_columns; ++column) {
        buttons.push_back(Cell(&window, row, column));
        buttons.back()->setGeometry(column * w, row * h, w, h);
      }
    }
  }
};

// Morphel on a placed window, attached before the show as an application does it.
struct MorphelWindow : PlacedWindow {
  morphel::qt::Attachment attachment;

  MorphelWindow(const char* name, bool resize_fonts)
      : PlacedWindow(name), attachment(Attach(resize_fonts)) {
    window.show();
    DrainEvents();
  }
  morphel::qt::Attachment Attach(bool resize_fonts) {
    morphel::qt::AttachOptions options;
    options.settings.ResizeFonts = resize_fonts;
    return morphel::qt::Attach(&window, options);
  }
};

// The floor: in the window's Resize, each button gets its scaled rectangle (and font) by hand.
class FloorFilter final : public QObject {
 public:
  FloorFilter(PlacedWindow& placed, bool fonts) : placed_(placed), fonts_(fonts) {
    for (QPushButton* b : placed.buttons) designed_.push_back(b->geometry());
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &placed_.window || event->type() != QEvent::Resize) return false;
    const QSize now = placed_.window.size();
    const int wp = now.width() * 100 / kDesigned.width();
    const int hp = now.height() * 100 / kDesigned.height();
    for (std::size_t i = 0; i < placed_.buttons.size(); ++i) {
      const QRect& r = designed_[i];
      QPushButton* b = placed_.buttons[i];
      b->setGeometry(r.x() * wp / 100, r.y() * hp / 100, r.width() * wp / 100,
                     r.height() * hp / 100);
      if (fonts_) {
        QFont font = b->font();
        font.setPointSizeF(kPointSize * std::min(wp, hp) / 100.0);
        b->setFont(font);
      }
    }
    return false;
  }

 private:
  PlacedWindow& placed_;
  bool fonts_;
  std::vector<QRect> designed_;
};

struct FloorWindow : PlacedWindow {
  FloorFilter filter;
  FloorWindow(const char* name, bool fonts) : PlacedWindow(name), filter(*this, fonts) {
    window.installEventFilter(&filter);
    window.show();
    DrainEvents();
  }
};

struct GridWindow {
  QWidget window;
  GridWindow() {
    auto* grid = new QGridLayout(&window);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    for (int row = 0; row < grid_rows; ++row) {
      for (int column = 0; column < grid_columns; ++column) {
        grid->addWidget(Cell(&window, row, column), row, column);
      }
    }
    window.resize(kDesigned);
    window.show();
    DrainEvents();
  }
};

struct Variant {
  const char* name;
  QWidget* window;
  std::vector<double> times;
  std::vector<double> repaints = {};  // with `with_repaint`
};

// Every variant resized once per round, in an order that turns with the round, to the same size;
// with `with_repaint`, the repaint that follows each resize is timed too.
void Interleave(std::vector<Variant>& variants, int rounds, bool with_repaint = false) {
  for (int round = 0; round < rounds; ++round) {
    const QSize size = round % 2 == 0 ? kLarger : kDesigned;
    for (std::size_t k = 0; k < variants.size(); ++k) {
      Variant& v = variants[(k + static_cast<std::size_t>(round)) % variants.size()];
      if (!with_repaint) {
        v.times.push_back(TimeResize(*v.window, size));
        continue;
      }
      const ResizeTimes times = TimeResizeAndRepaint(*v.window, size);
      v.times.push_back(times.call);
      v.repaints.push_back(times.repaint);
    }
  }
}

void ResizeAgainstQt(int rounds, bool grid_first) {
  std::optional<GridWindow> early_grid;
  if (grid_first) early_grid.emplace();
  MorphelWindow morphel("Placed", false);
  MorphelWindow morphel_fonts("PlacedFonts", true);
  std::optional<GridWindow> late_grid;
  if (!grid_first) late_grid.emplace();
  GridWindow& grid = grid_first ? *early_grid : *late_grid;
  FloorWindow floor("Floor", false);
  FloorWindow floor_fonts("FloorFonts", true);
  std::vector<Variant> variants = {{"morphel", &morphel.window, {}},
                                   {"morphel_fonts", &morphel_fonts.window, {}},
                                   {"qgridlayout", &grid.window, {}},
                                   {"floor_setgeometry", &floor.window, {}},
                                   {"floor_setgeometry_setfont", &floor_fonts.window, {}}};
  Interleave(variants, rounds, true);
  // A pass that did not run would look fast: the buttons must have followed.
  morphel.window.resize(kLarger);
  floor.window.resize(kLarger);
  if (morphel.buttons[grid_columns + 1]->geometry() !=
      floor.buttons[grid_columns + 1]->geometry()) {
    std::printf("warning: the attached window's buttons did not follow its size\n");
  }
  // The call, and beside it what the user waits for in all: the call and the repaint after it.
  std::vector<double> medians, waits;
  for (const Variant& v : variants) {
    medians.push_back(Median(v.times));
    std::vector<double> wait(v.times.size());
    for (std::size_t i = 0; i < wait.size(); ++i) wait[i] = v.times[i] + v.repaints[i];
    waits.push_back(Median(wait));
    std::printf(
        "%-28s median %9.1f us over %zu resizes; with the repaint after it %9.1f us (repaint "
        "%.0f %%)\n",
        v.name, medians.back(), v.times.size(), waits.back(),
        100.0 * Median(v.repaints) / waits.back());
  }
  const auto ratio = [&](const char* label, std::size_t a, std::size_t b) {
    std::printf("%-42s = %.2f, with the repaint %.2f\n", label, medians[a] / medians[b],
                waits[a] / waits[b]);
  };
  ratio("morphel / qgridlayout", 0, 2);
  ratio("morphel_fonts / floor_setgeometry_setfont", 1, 4);
  ratio("morphel / floor_setgeometry", 0, 3);
}

// Qt's own part: in the window's Resize, each child gets its scaled rectangle by hand, in the
// order the children were made.
class HandFilter final : public QObject {
 public:
  HandFilter(QWidget& window, const std::vector<QWidget*>& children)
      : window_(window), children_(children) {
    for (QWidget* child : children) designed_.push_back(child->geometry());
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_ || event->type() != QEvent::Resize) return false;
    const int wp = window_.width() * 100 / kDesigned.width();
    const int hp = window_.height() * 100 / kDesigned.height();
    for (std::size_t i = 0; i < children_.size(); ++i) {
      const QRect& r = designed_[i];
      children_[i]->setGeometry(r.x() * wp / 100, r.y() * hp / 100, r.width() * wp / 100,
                                r.height() * hp / 100);
    }
    return false;
  }

 private:
  QWidget& window_;
  const std::vector<QWidget*>& children_;
  std::vector<QRect> designed_;
};

// A window of plain widgets, shown, with Morphel attached (its controls captured in the order the
// widgets were made) or placed by hand.
struct ManyWindow {
  QWidget window;
  std::vector<QWidget*> children;
  std::optional<morphel::qt::Attachment> attachment;
  std::unique_ptr<HandFilter> hand;

  explicit ManyWindow(const QString& name) {
    window.setObjectName(name);
    window.resize(kDesigned);
  }
  void AddChild() {
    const int i = static_cast<int>(children.size());
    const int columns = 100;
    auto* child = new QWidget(&window);
    child->setGeometry((i % columns) * 10, (i / columns) % 80 * 10, 10, 10);
    children.push_back(child);
  }
  void Show(bool by_hand) {
    if (by_hand) {
      hand = std::make_unique<HandFilter>(window, children);
      window.installEventFilter(hand.get());
    } else {
      morphel::qt::AttachOptions options;
      options.settings.ResizeFonts = false;
      attachment.emplace(morphel::qt::Attach(&window, options));
    }
    window.show();
    DrainEvents();
  }
  // raise() in a random order, as an application that raises the children does. Raising all of
  // them costs count x count (a raise() moves the widget in its parent's list): seconds at 100,000.
  void Shuffle() {
    std::vector<QWidget*> order = children;
    std::shuffle(order.begin(), order.end(), std::mt19937(12345));
    for (QWidget* w : order) w->raise();
  }
};

// Two windows alike, their children made in turns, so that neither's widgets lie in memory after
// the other's. One is shuffled after the capture; both are resized in turns and the medians of
// the resizes after the first two (the first after a raise() makes the control list again) are
// compared. Prints the ratio shuffled / captured, with Morphel and by hand.
void ShuffledPair(int count, int rounds, bool shuffle_first) {
  std::vector<double> ratios;
  for (bool by_hand : {false, true}) {
    ManyWindow first(QString("First%1").arg(count));
    ManyWindow second(QString("Second%1").arg(count));
    for (int i = 0; i < count; ++i) {
      first.AddChild();
      second.AddChild();
    }
    first.Show(by_hand);
    second.Show(by_hand);
    ManyWindow& shuffled = shuffle_first ? first : second;
    ManyWindow& captured = shuffle_first ? second : first;
    shuffled.Shuffle();
    for (ManyWindow* w : {&captured, &shuffled}) {
      TimeResize(w->window, kLarger);
      TimeResize(w->window, kDesigned);
    }
    std::vector<Variant> variants = {{"captured", &captured.window, {}},
                                     {"shuffled", &shuffled.window, {}}};
    Interleave(variants, rounds);
    std::printf("%.1f %.1f ", Median(variants[0].times), Median(variants[1].times));
  }
  std::printf("\n");
}

// Runs this program again for one pair and reads back its four medians (Morphel captured,
// shuffled, by hand captured, shuffled).
std::vector<double> PairInOwnProcess(const std::string& self, int count, int rounds,
                                     bool shuffle_first) {
  const std::string command = "'" + self + "' --pair " + std::to_string(count) + " " +
                              std::to_string(rounds) + (shuffle_first ? " first" : " second");
  std::vector<double> medians(4, 0.0);
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return medians;
  for (double& median : medians) {
    if (std::fscanf(pipe, "%lf", &median) != 1) median = 0;
  }
  pclose(pipe);
  return medians;
}

// What the order costs, for Morphel and, placed by hand, for Qt itself. In one process the heap
// weighs as much as the order at 10,000 widgets and more: of two windows alike, both in the order
// captured, the one whose memory lies after the other's resizes up to 1.2 x slower, and a window
// made where a shuffled one was deleted gets its memory back in that one's random order (up to
// 2 x). So each pair is made in a fresh process, its children in turns, and twice, shuffling the
// first window and then the second; the ratio is the geometric mean of the two.
void ShuffledOrder(const std::string& self, int count, int rounds) {
  const std::vector<double> a = PairInOwnProcess(self, count, rounds, true);
  const std::vector<double> b = PairInOwnProcess(self, count, rounds, false);
  for (std::size_t k : {0u, 2u}) {
    const double ra = a[k + 1] / a[k];
    const double rb = b[k + 1] / b[k];
    std::printf(
        "%7d widgets%s: captured %10.1f us, shuffled %10.1f us, ratio %.2f (first shuffled "
        "%.2f, second %.2f)\n",
        count, k == 2 ? ", by hand" : "         ", (a[k] + b[k]) / 2, (a[k + 1] + b[k + 1]) / 2,
        std::sqrt(ra * rb), ra, rb);
  }
}

// A window of `count` plain widgets resized as a user resizes it: Morphel attached against the
// same window placed by hand in its Resize, made in turns so that neither's widgets lie after the
// other's. The medians of the call (its Resize handlers included) and of the call with the
// repaint after it are compared.
void PlainAgainstHand(int count, int rounds) {
  ManyWindow attached(QString("Attached%1").arg(count));
  ManyWindow hand(QString("Hand%1").arg(count));
  for (int i = 0; i < count; ++i) {
    attached.AddChild();
    hand.AddChild();
  }
  attached.Show(false);
  hand.Show(true);
  std::vector<Variant> variants = {{"morphel", &attached.window, {}},
                                   {"by_hand", &hand.window, {}}};
  Interleave(variants, rounds, true);
  attached.window.resize(kLarger);
  hand.window.resize(kLarger);
  DrainEvents();
  if (attached.children.back()->geometry() != hand.children.back()->geometry()) {
    std::printf("warning: the attached window's widgets did not follow its size\n");
  }
  std::vector<double> medians, waits;
  for (const Variant& v : variants) {
    medians.push_back(Median(v.times));
    std::vector<double> wait(v.times.size());
    for (std::size_t i = 0; i < wait.size(); ++i) wait[i] = v.times[i] + v.repaints[i];
    waits.push_back(Median(wait));
    std::printf(
        "%d plain widgets, %-8s median %10.1f us over %zu resizes; with the repaint after "
        "it %10.1f us\n",
        count, v.name, medians.back(), v.times.size(), waits.back());
  }
  std::printf("morphel / by hand = %.2f, with the repaint %.2f\n", medians[0] / medians[1],
              waits[0] / waits[1]);
}

// One late-bound read of a widget: a member it has, one the adapter knows and a button lacks, one
// it lacks altogether (no Qt property either). A miss must cost about a hit.
void MemberReads() {
  QWidget window;
  auto* button = new QPushButton("x", &window);
  auto form = morphel::qt::MakeForm(&window);
  auto control = form->ControlFor(button);
  constexpr int kReads = 1000000;
  for (const char* member : {"Left", "TabHeight", "GridFont"}) {
    QElapsedTimer timer;
    timer.start();
    int failed = 0;
    for (int i = 0; i < kReads; ++i) failed += control->Get(member) ? 0 : 1;
    const double ns = static_cast<double>(timer.nsecsElapsed()) / kReads;
    std::printf("read %-10s %6.1f ns%s\n", member, ns, failed != 0 ? " (absent)" : "");
  }
}

}  // namespace

// Qt paints a widget's siblings recursively, one stack frame each: 100,000 siblings overflow the
// usual 8 MB stack. The bench starts itself again with room for them (the main thread's stack is
// sized when a program starts).
void EnsureStack(char** argv) {
  constexpr rlim_t kWanted = rlim_t{512} << 20;
  rlimit limit{};
  if (getrlimit(RLIMIT_STACK, &limit) != 0) return;
  if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= kWanted) return;
  if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < kWanted) return;
  limit.rlim_cur = kWanted;
  if (setrlimit(RLIMIT_STACK, &limit) != 0) return;
  execv("/proc/self/exe", argv);
}

int main(int argc, char** argv) {
  EnsureStack(argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc == 5 && std::string_view(argv[1]) == "--pair") {
    ShuffledPair(std::atoi(argv[2]), std::atoi(argv[3]), std::string_view(argv[4]) == "first");
    return 0;
  }
  // scripts/bench.sh hands every bench Google Benchmark's flags: they are not this one's numbers.
  std::vector<int> numbers;
  bool grid_first = false;
  bool against_qt_only = false;
  int plain = 0;
  bool against_hand = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg(argv[i]);
    if (arg == "--buttons=10000") {
      grid_columns = 100;
      grid_rows = 100;
    } else if (arg == "--grid-first") {
      grid_first = true;
    } else if (arg == "--against-qt-only") {
      against_qt_only = true;
    } else if (arg.starts_with("--plain=")) {
      plain = std::atoi(argv[i] + 8);
    } else if (arg == "--against-hand") {
      against_hand = true;
    } else if (!arg.starts_with("--")) {
      numbers.push_back(std::atoi(argv[i]));
    }
  }
  const int rounds = !numbers.empty() ? std::max(2, numbers[0]) : 60;
  const int largest = numbers.size() > 1 ? numbers[1] : 100000;
  if (against_hand) {
    PlainAgainstHand(plain > 0 ? plain : 100000, rounds);
    return 0;
  }
  std::printf("%d buttons, QGridLayout's window made %s\n", grid_columns * grid_rows,
              grid_first ? "first" : "after Morphel's");
  if (!against_qt_only) MemberReads();
  ResizeAgainstQt(rounds, grid_first);
  if (against_qt_only) return 0;
  std::error_code error;
  const std::string self = std::filesystem::read_symlink("/proc/self/exe", error).string();
  for (int count = 1000; count <= largest; count *= 10) {
    ShuffledOrder(self, count, std::max(9, rounds * 1000 / count + 2));
  }
  return 0;
}
