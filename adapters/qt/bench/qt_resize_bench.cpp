// Resizes of Qt windows as an application gets them: morphel::qt::Attach on a window of 1,000
// absolutely placed push buttons, each resize through the window's own Resize event, against
// the same 1,000 buttons in a QGridLayout and against the floor of setting each button's
// geometry (and font) by hand in the window's Resize. The windows take turns, round by round,
// and the medians are compared. Then the cost of enumerating controls in another order than the
// one captured (raise() reorders a window's children) at 1,000, 10,000 and 100,000 widgets, and
// the cost of one member read.
//
//   QT_QPA_PLATFORM=offscreen build/adapters/qt/bench/qt_resize_bench [rounds] [largest]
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
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "morphel/qt/attach.h"
#include "morphel/qt/form.h"

namespace {

constexpr int kColumns = 40;
constexpr int kRows = 25;  // 1,000 widgets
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

QPushButton* Cell(QWidget* parent, int row, int column) {
  auto* button = new QPushButton(QString::number(row * kColumns + column), parent);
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
    const int w = kDesigned.width() / kColumns;
    const int h = kDesigned.height() / kRows;
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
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
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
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
};

// Every variant resized once per round, in an order that turns with the round, to the same size.
void Interleave(std::vector<Variant>& variants, int rounds) {
  for (int round = 0; round < rounds; ++round) {
    const QSize size = round % 2 == 0 ? kLarger : kDesigned;
    for (std::size_t k = 0; k < variants.size(); ++k) {
      Variant& v = variants[(k + static_cast<std::size_t>(round)) % variants.size()];
      v.times.push_back(TimeResize(*v.window, size));
    }
  }
}

void ResizeAgainstQt(int rounds) {
  MorphelWindow morphel("Placed", false);
  MorphelWindow morphel_fonts("PlacedFonts", true);
  GridWindow grid;
  FloorWindow floor("Floor", false);
  FloorWindow floor_fonts("FloorFonts", true);
  std::vector<Variant> variants = {{"morphel", &morphel.window, {}},
                                   {"morphel_fonts", &morphel_fonts.window, {}},
                                   {"qgridlayout", &grid.window, {}},
                                   {"floor_setgeometry", &floor.window, {}},
                                   {"floor_setgeometry_setfont", &floor_fonts.window, {}}};
  Interleave(variants, rounds);
  // A pass that did not run would look fast: the buttons must have followed.
  morphel.window.resize(kLarger);
  floor.window.resize(kLarger);
  if (morphel.buttons[kColumns + 1]->geometry() != floor.buttons[kColumns + 1]->geometry()) {
    std::printf("warning: the attached window's buttons did not follow its size\n");
  }
  std::vector<double> medians;
  for (const Variant& v : variants) {
    medians.push_back(Median(v.times));
    std::printf("%-28s median %9.1f us over %zu resizes\n", v.name, medians.back(), v.times.size());
  }
  std::printf("morphel / qgridlayout                      = %.2f\n", medians[0] / medians[2]);
  std::printf("morphel_fonts / floor_setgeometry_setfont  = %.2f\n", medians[1] / medians[4]);
  std::printf("morphel / floor_setgeometry                = %.2f\n", medians[0] / medians[3]);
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

// A window of `count` plain widgets, shown, with Morphel attached (its controls captured in the
// order the widgets were made) or placed by hand.
struct ManyWindow {
  QWidget window;
  std::vector<QWidget*> children;
  std::optional<morphel::qt::Attachment> attachment;
  std::unique_ptr<HandFilter> hand;

  ManyWindow(const QString& name, int count, bool by_hand) {
    window.setObjectName(name);
    window.resize(kDesigned);
    const int columns = 100;
    for (int i = 0; i < count; ++i) {
      auto* child = new QWidget(&window);
      child->setGeometry((i % columns) * 10, (i / columns) % 80 * 10, 10, 10);
      children.push_back(child);
    }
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
  // raise() in a random order, as an application that raises the children does.
  void Shuffle() {
    std::vector<QWidget*> order = children;
    std::shuffle(order.begin(), order.end(), std::mt19937(12345));
    for (QWidget* w : order) w->raise();
  }
};

// Windows made alike, one left in the order captured and one whose children raise() has put in a
// random order after the capture, resized in turns; the same for windows placed by hand, which
// shows what the order costs Qt itself. The children are raised once, rather than reordered
// before every resize of one window: a raise() moves the widget in its parent's list, so raising
// all of them costs count x count (seconds at 100,000).
void ShuffledOrder(int count, int rounds) {
  ManyWindow captured(QString("Captured%1").arg(count), count, false);
  ManyWindow shuffled(QString("Shuffled%1").arg(count), count, false);
  ManyWindow hand_captured(QString("HandCaptured%1").arg(count), count, true);
  ManyWindow hand_shuffled(QString("HandShuffled%1").arg(count), count, true);
  shuffled.Shuffle();
  hand_shuffled.Shuffle();
  // The first resize after the raise makes the shuffled window's control list again; what is
  // timed is the resizes after it, as an application has them.
  for (ManyWindow* w : {&captured, &shuffled, &hand_captured, &hand_shuffled}) {
    TimeResize(w->window, kLarger);
    TimeResize(w->window, kDesigned);
  }
  std::vector<Variant> variants = {{"captured", &captured.window, {}},
                                   {"shuffled", &shuffled.window, {}},
                                   {"hand_captured", &hand_captured.window, {}},
                                   {"hand_shuffled", &hand_shuffled.window, {}}};
  Interleave(variants, rounds);
  std::vector<double> m;
  for (const Variant& v : variants) m.push_back(Median(v.times));
  std::printf(
      "%7d widgets: captured order %10.1f us, shuffled %10.1f us, ratio %.2f; by hand "
      "%10.1f us, %10.1f us, ratio %.2f\n",
      count, m[0], m[1], m[1] / m[0], m[2], m[3], m[3] / m[2]);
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
  const int rounds = argc > 1 ? std::max(2, std::atoi(argv[1])) : 60;
  const int largest = argc > 2 ? std::atoi(argv[2]) : 100000;
  MemberReads();
  ResizeAgainstQt(rounds);
  for (int count = 1000; count <= largest; count *= 10) {
    ShuffledOrder(count, std::max(5, rounds * 1000 / count + 2));
  }
  return 0;
}
