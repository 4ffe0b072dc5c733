// Every example and realistic form file, built as a Qt window and in the in-memory runtime: the
// same controls, in the same places (within a pixel), at design size and after resizes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QScreen>
#include <QTabWidget>
#include <QWidget>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>

#include "morphel/engine/module.h"
#include "morphel/frm/open_form.h"
#include "morphel/frm/reader.h"
#include "morphel/host/parking.h"
#include "morphel/qt/form.h"
#include "morphel/qtfrm/window.h"
#include "morphel/sim/runtime.h"
#include "qtfrm_test_files.h"

namespace morphel::qtfrm {
namespace {

namespace fs = std::filesystem;

// Classes that show nothing at run time, and menus, which live on the bar.
bool ShowsNothing(std::string_view class_name) {
  for (std::string_view c :
       {"VB.Menu", "VB.Timer", "MorphelCtl.Morphel", "MSComDlg.CommonDialog",
        "MSComctlLib.ImageList", "ComctlLib.ImageList", "MSWinsockLib.Winsock"}) {
    if (class_name == c) return true;
  }
  return false;
}

frm::ScreenPixels CurrentScreen() {
  const QSize size = QGuiApplication::primaryScreen()->size();
  return {size.width(), size.height()};
}

struct Expected {
  QRect rect;  // in the parent widget's coordinates
  bool line = false;
  bool parked = false;
  bool visible = true;
  bool auto_size = false;
  // In a user-scaled container the engine steps in its units, and the runtime stretches the
  // units with the container, where Qt counts pixels: two units of leeway there.
  int leeway_px = 1;
};

// The runtime's layout in pixels, each control's rectangle as the Qt window places it.
class SimLayout {
 public:
  SimLayout(const fs::path& path, double tpp) : tpp_(tpp) {
    frm::OpenOptions options;
    options.design_screen = CurrentScreen();
    options.module = &module_;
    auto opened = frm::OpenForm(path, runtime_, options);
    EXPECT_TRUE(opened.has_value()) << (opened ? "" : opened.error());
    opened_.emplace(std::move(*opened));
  }

  void Show() { opened_->form().Show(); }

  sim::Form& form() { return opened_->form(); }
  const frm::BuiltForm& built() { return opened_->built(); }

  // Resizes the form's inner area to the given fractions of its design size.
  void ResizeInner(double width_fraction, double height_fraction, float design_w, float design_h) {
    const sim::FrameInsets frame = form().frame();
    (void)form().UserResize(
        static_cast<float>(design_w * width_fraction + frame.left + frame.right),
        static_cast<float>(design_h * height_fraction + frame.top + frame.bottom));
  }

  float InnerTwipsX() { return form().FromScaleX(Number(form().Peek("ScaleWidth"))); }
  float InnerTwipsY() { return form().FromScaleY(Number(form().Peek("ScaleHeight"))); }

  std::map<std::string, Expected> Take() {
    std::map<std::string, Expected> out;
    for (const sim::ControlPtr& c : form().SimControls()) {
      const auto cls = built().class_names.find(c.get());
      if (cls == built().class_names.end() || ShowsNothing(cls->second)) continue;
      const auto container = c->container();
      const auto x = [&](float u) {
        return Px(container ? container->FromScaleX(u) : form().FromScaleX(u));
      };
      const auto y = [&](float u) {
        return Px(container ? container->FromScaleY(u) : form().FromScaleY(u));
      };
      Expected e;
      if (auto v = c->Peek("Visible")) e.visible = v->ToBool().value_or(true);
      if (auto a = c->Peek("AutoSize")) e.auto_size = a->ToBool().value_or(false);
      // Qt places a tab's controls from its page, below a tab bar whose height is scaled on its
      // own: after a resize two roundings to whole pixels stand where the runtime has one.
      if (c->tab() >= 0) e.leeway_px = 2;
      const auto mode = container ? container->Peek("ScaleMode") : form().Peek("ScaleMode");
      if (mode && mode->ToLong().value_or(1) == 0) {
        const float unit = container ? std::max(container->FromScaleX(1), container->FromScaleY(1))
                                     : std::max(form().FromScaleX(1), form().FromScaleY(1));
        e.leeway_px = 2 * std::max(1, static_cast<int>(std::ceil(unit / static_cast<float>(tpp_))));
      }
      if (c->Peek("X1")) {
        e.line = true;
        const int x1 = x(Num(*c, "X1")), x2 = x(Num(*c, "X2"));
        const int y1 = y(Num(*c, "Y1")), y2 = y(Num(*c, "Y2"));
        e.rect = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                       QPoint(std::max(x1, x2), std::max(y1, y2)));
      } else {
        float left = Num(*c, "Left");
        if (c->tab() >= 0 && left < host::kParkedBelow) {
          e.parked = true;
          left += host::kParkingShift;
        }
        e.rect = QRect(x(left), y(Num(*c, "Top")), x(Num(*c, "Width")), y(Num(*c, "Height")));
      }
      std::string name = c->name();
      if (c->index()) name += "_" + std::to_string(*c->index());
      out[name] = e;
    }
    return out;
  }

 private:
  static float Number(const std::optional<host::Variant>& v) {
    return v ? v->ToSingle().value_or(0) : 0;
  }
  static float Num(sim::Control& c, std::string_view m) { return Number(c.Peek(m)); }
  int Px(double twips) const { return static_cast<int>(std::lround(twips / tpp_)); }

  double tpp_;
  sim::Runtime runtime_;
  engine::Module module_;
  std::optional<frm::OpenedForm> opened_;
};

// Widgets that hold the design together without being controls of the file.
bool Structural(const QWidget& w) {
  const QString name = w.objectName();
  return name.startsWith(QLatin1String("qt_")) || name == QLatin1String("centralwidget") ||
         name == QLatin1String("menubar") || name.contains(QLatin1String("_tab")) ||
         name.contains(QLatin1String("_panel")) || name.isEmpty();
}

// The widget's rectangle as the expectation holds it: a tab page's children from the tabbed
// widget's corner, a line as its two ends.
QRect Actual(const QWidget& w, bool line) {
  QRect r = w.geometry();
  const QWidget* page = w.parentWidget();
  if (page != nullptr && page->parentWidget() != nullptr &&
      qobject_cast<const QTabWidget*>(page->parentWidget()->parentWidget()) != nullptr) {
    r.translate(page->mapTo(page->parentWidget()->parentWidget(), QPoint()));
  }
  if (!line) return r;
  const auto* frame = static_cast<const QFrame*>(&w);
  if (frame->frameShape() == QFrame::HLine) {
    const int y = r.y() + r.height() / 2;
    return QRect(QPoint(r.x(), y), QPoint(r.x() + r.width(), y));
  }
  if (frame->frameShape() == QFrame::VLine) {
    const int x = r.x() + r.width() / 2;
    return QRect(QPoint(x, r.y()), QPoint(x, r.y() + r.height()));
  }
  return QRect(r.topLeft(), QPoint(r.x() + r.width() - 1, r.y() + r.height() - 1));
}

// The largest difference of position or size.
int Deviation(const QRect& a, const QRect& b) {
  return std::max({std::abs(a.x() - b.x()), std::abs(a.y() - b.y()),
                   std::abs(a.width() - b.width()), std::abs(a.height() - b.height())});
}

struct Step {
  const char* name;
  double width, height;
};

class Fidelity : public ::testing::TestWithParam<fs::path> {};

TEST_P(Fidelity, WidgetsMatchTheRuntimeAtDesignSizeAndAfterResizes) {
  const fs::path path = GetParam();
  engine::Module module;
  WindowOptions options;
  options.design_screen = CurrentScreen();
  options.module = &module;
  auto window = BuildWindow(path, options);
  ASSERT_TRUE(window.has_value()) << window.error();
  QWidget& w = *window->widget();
  SimLayout sim(path, window->twips_per_pixel());

  // Every visible control has a widget, and no widget stands for nothing.
  std::map<std::string, Expected> expected = sim.Take();
  std::set<std::string> shown_controls, shown_widgets;
  for (const auto& [name, e] : expected) {
    if (e.visible) shown_controls.insert(name);
  }
  // The controls as the component sees them: the adapter's enumeration of the window.
  for (const host::ObjectPtr& control : window->attachment()->form()->Controls()) {
    auto* widget = w.findChild<QWidget*>(QString::fromStdString(
        control->Get("Name").value_or(host::Variant()).ToText().value_or("")));
    if (widget != nullptr && !Structural(*widget) && !widget->isHidden()) {
      shown_widgets.insert(widget->objectName().toStdString());
    }
  }
  EXPECT_EQ(shown_widgets, shown_controls);

  // The runtime docks an MDI form's aligned bars and keeps them so at every size; Qt has no
  // docking of free widgets, so the two are compared as the file lays them out.
  const bool mdi = sim.form().mdi();
  const float design_w = sim.InnerTwipsX(), design_h = sim.InnerTwipsY();
  const QSize design = w.size();  // the file's inner size, as built
  int worst = 0;
  for (const Step& step : {Step{"file", 1.0, 1.0}, Step{"design", 1.0, 1.0},
                           Step{"150x120", 1.5, 1.2}, Step{"60x80", 0.6, 0.8}}) {
    if (mdi && step.name != std::string_view("file")) break;
    if (step.name == std::string_view("design")) {
      // Shown as the file says: a maximized form fills the screen in both, and stays so.
      if (window->window_state() == 2) {
        w.showMaximized();
      } else {
        w.show();
      }
      QApplication::processEvents();
      sim.Show();
    } else if (window->window_state() == 2) {
      break;
    } else if (step.width != 1.0 || step.height != 1.0) {
      w.resize(static_cast<int>(std::lround(design.width() * step.width)),
               static_cast<int>(std::lround(design.height() * step.height)));
      QApplication::processEvents();
      sim.ResizeInner(step.width, step.height, design_w, design_h);
    }
    expected = sim.Take();
    for (const auto& [name, e] : expected) {
      auto* widget = w.findChild<QWidget*>(QString::fromStdString(name));
      if (widget == nullptr) {
        ADD_FAILURE() << name << " has no widget";
        continue;
      }
      if (e.parked && step.width != 1.0) continue;  // the runtime keeps it far to the left
      // Qt lays out a tab widget's pages at its first show.
      if (!w.isVisible() && qobject_cast<QTabWidget*>(
                                widget->parentWidget() != nullptr
                                    ? widget->parentWidget()->parentWidget() != nullptr
                                          ? widget->parentWidget()->parentWidget()->parentWidget()
                                          : nullptr
                                    : nullptr) != nullptr) {
        continue;
      }
      QRect actual = Actual(*widget, e.line);
      // Qt measures a label that sizes itself with its own fonts: only its corner is compared.
      if (e.auto_size && step.width != 1.0) actual.setSize(e.rect.size());
      const int deviation = Deviation(actual, e.rect);
      worst = std::max(worst, deviation);
      EXPECT_LE(deviation, e.leeway_px)
          << path.filename() << " " << step.name << " " << name << ": qt " << actual.x() << ","
          << actual.y() << " " << actual.width() << "x" << actual.height() << ", runtime "
          << e.rect.x() << "," << e.rect.y() << " " << e.rect.width() << "x" << e.rect.height();
    }
  }
  RecordProperty("worst_px", worst);
}

INSTANTIATE_TEST_SUITE_P(Files, Fidelity, ::testing::ValuesIn(FormFiles()),
                         [](const ::testing::TestParamInfo<fs::path>& param) {
                           return param.param.stem().string();
                         });

}  // namespace
}  // namespace morphel::qtfrm
