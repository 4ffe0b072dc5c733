// The window's native ports against its members by name (engine::PortObject over the same ports,
// reached by the engine as any host object): a pass through either lays out the same widgets the
// same way, step by step, whatever the widgets are and whatever their Tags say.
#include <gtest/gtest.h>

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QTreeView>
#include <string>
#include <vector>

#include "morphel/engine/module.h"
#include "morphel/engine/port_object.h"
#include "morphel/engine/ports.h"
#include "morphel/engine/resize_pass.h"
#include "test_support.h"

namespace morphel::qt {
namespace {

// An object by name only: the engine cannot see that the widget behind it has a port.
class ByName final : public host::Object {
 public:
  // Forwards every call unchanged to the wrapped control and hides only its C++ type, so a
  // difference between the two passes comes from the route taken and not from other answers.
  explicit ByName(host::ObjectPtr inner) : inner_(std::move(inner)) {}
  host::Result<host::Variant> Get(std::string_view member, host::Args args = {}) override {
    return inner_->Get(member, args);
  }
  host::Status Set(std::string_view member, const host::Variant& value,
                   host::Args args = {}) override {
    return inner_->Set(member, value, args);
  }
  host::Result<host::Variant> Call(std::string_view member, host::Args args = {}) override {
    return inner_->Call(member, args);
  }
  host::ObjectKind Kind() const override { return inner_->Kind(); }
  std::string_view ClassName() const override { return inner_->ClassName(); }

 private:
  host::ObjectPtr inner_;
};

// The form's font by name, which the form itself does not offer (its pass uses the port).
class FormFont final : public host::Object {
 public:
  explicit FormFont(std::shared_ptr<qt::Form> form) : form_(std::move(form)) {}
  host::Result<host::Variant> Get(std::string_view member, host::Args = {}) override {
    // Compared exactly, so only this spelling is accepted, whereas the widgets' own ports ignore
    // letter case.
    if (member != "Size") return host::Fail(host::kNoSuchMember);
    // A form without a readable font size reports 0 here, not an error.
    return host::Variant(static_cast<float>(form_->FontSize().value_or(0)));
  }
  host::Status Set(std::string_view member, const host::Variant& value, host::Args = {}) override {
    if (member != "Size") return host::Fail(host::kNoSuchMember);
    // A value that is no number is passed on as 0, and the form's own status is returned for it.
    return form_->SetFontSize(value.ToDouble().value_or(0));
  }
  host::Result<host::Variant> Call(std::string_view, host::Args = {}) override {
    return host::Fail(host::kNoSuchMember);
  }
  std::string_view ClassName() const override { return "Font"; }

 private:
  std::shared_ptr<qt::Form> form_;
};

// Derives from host::Form alone, so a cast to engine::FormPort fails and the engine has to work
// through members by name. All but the font and the list of controls is answered by the real form.
class FormByName final : public host::Form {
 public:
  explicit FormByName(std::shared_ptr<qt::Form> inner) : inner_(std::move(inner)) {}
  host::Result<host::Variant> Get(std::string_view member, host::Args args = {}) override {
    // Answered before the real form is asked. Each read makes a new font object, but they share
    // one form, so a size written through one is seen by the others.
    if (member == "Font") return host::Variant(host::ObjectPtr(std::make_shared<FormFont>(inner_)));
    return inner_->Get(member, args);
  }
  host::Status Set(std::string_view member, const host::Variant& value,
                   host::Args args = {}) override {
    return inner_->Set(member, value, args);
  }
  host::Result<host::Variant> Call(std::string_view member, host::Args args = {}) override {
    return inner_->Call(member, args);
  }
  host::ObjectKind Kind() const override { return inner_->Kind(); }
  std::string_view ClassName() const override { return inner_->ClassName(); }
  std::vector<host::ObjectPtr> Controls() override {
    std::vector<host::ObjectPtr> out;
    // The controls have to be wrapped as well, or the engine would find their ports behind the
    // unwrapped objects. The order of the real form is kept, which lets the test pair up the
    // records of both passes by position.
    for (const auto& control : inner_->Controls()) out.push_back(std::make_shared<ByName>(control));
    return out;
  }
  host::Subscription Subscribe(host::FormEvents events) override {
    return inner_->Subscribe(std::move(events));
  }

 private:
  std::shared_ptr<qt::Form> inner_;
};

// Creates a widget of the given class under the parent, which owns it. An empty tag leaves the
// property unset, so untagged widgets have no tag property at all.
template <class W>
W* Add(QWidget* parent, const char* name, QRect geometry, const char* tag = "") {
  auto* widget = new W(parent);
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(geometry);
  if (*tag != '\0') widget->setProperty("tag", tag);
  return widget;
}

// One designed window: every kind of widget the adapter tells apart, some tagged.
struct Designed {
  // Held by value, with every widget below as its descendant. Two Designed objects therefore share
  // nothing, and a pass over one cannot affect the other.
  QWidget window;
  Designed() {
    window.setObjectName("Designed");
    window.resize(400, 300);
    Add<QPushButton>(&window, "Command1", {40, 30, 100, 30});
    // Tags may hold several words, and some of them are not meant for the engine alone; both
    // routes have to read the same text in the same way. Text1 below has its tag in capitals.
    Add<QPushButton>(&window, "Command2", {40, 65, 100, 30}, "ex_height ex_font keep");
    Add<QLineEdit>(&window, "Text1", {250, 200, 100, 20}, "EX_ALL");
    Add<QLineEdit>(&window, "Text2", {-74000, 200, 100, 20});  // parked
    Add<QLabel>(&window, "Label1", {40, 100, 120, 20});
    auto* sized = Add<QLabel>(&window, "Label2", {40, 125, 120, 20});
    sized->setText("Sized");
    sized->setProperty("autoSize", true);
    // Fits the label before the first pass, so its starting size already belongs to its text and
    // font.
    sized->adjustSize();
    auto* line = Add<QFrame>(&window, "Line1", {20, 149, 200, 3});
    line->setFrameShape(QFrame::HLine);
    auto* vline = Add<QFrame>(&window, "Line2", {230, 20, 3, 120}, "ex_y2 xx");
    vline->setFrameShape(QFrame::VLine);
    auto* grid = Add<QTableView>(&window, "Grid", {200, 30, 180, 100});
    grid->setModel(new QStandardItemModel(3, 3, grid));
    // The first column gets 61 and the other two 50. An odd width gives fractions when scaled, for
    // example 61 * 1.5 = 91.5, so the two routes also have to round alike.
    for (int column = 0; column < 3; ++column) grid->setColumnWidth(column, column ? 50 : 61);
    auto* tree = Add<QTreeView>(&window, "Tree", {10, 200, 150, 90});
    tree->setModel(new QStandardItemModel(2, 2, tree));
    tree->header()->setStretchLastSection(false);
    tree->setColumnWidth(0, 77);
    auto* tabs = Add<QTabWidget>(&window, "Tabs", {170, 170, 200, 100});
    tabs->addTab(new QWidget, "One");
    auto* toolbar = Add<QToolBar>(&window, "Toolbar", {0, 0, 400, 28});
    toolbar->setIconSize(QSize(24, 16));
    auto* bar2 = Add<QToolBar>(&window, "Toolbar2", {0, 270, 200, 28}, "ex_width keep");
    bar2->setIconSize(QSize(20, 20));
    // The box is placed by hand, while the button inside it gets its geometry from a layout, so a
    // pass meets both kinds.
    auto* boxed = Add<QWidget>(&window, "Box", {300, 140, 90, 40});
    auto* in_layout = new QPushButton("In", boxed);
    in_layout->setObjectName("InLayout");
    (new QHBoxLayout(boxed))->addWidget(in_layout);
    // Shown at once so that the layout, the tabs and the headers have their real sizes before the
    // first pass reads them.
    window.show();
  }

  // Everything a pass may change, widget by widget.
  std::vector<std::string> State() const {
    // One line of text per widget, so a failed comparison prints the widget and the numbers that
    // differ. Two windows built alike list their children in the same order, which makes the lists
    // comparable line by line.
    std::vector<std::string> out;
    for (QWidget* w : window.findChildren<QWidget*>()) {
      // Leaves out widgets without a name and those Qt creates for its own use, whose names start
      // with qt_. The button inside the box is listed because it was given a name.
      if (w->objectName().isEmpty() || w->objectName().startsWith("qt_")) continue;
      const QRect g = w->geometry();
      std::string s = w->objectName().toStdString() + " " + std::to_string(g.x()) + "," +
                      std::to_string(g.y()) + "," + std::to_string(g.width()) + "," +
                      std::to_string(g.height()) + " font " +
                      std::to_string(w->font().pointSizeF());
      if (auto* view = qobject_cast<QTableView*>(w)) {
        // The fixed counts match the models set above: three columns in the table, two in the
        // tree.
        for (int i = 0; i < 3; ++i) s += " col " + std::to_string(view->columnWidth(i));
        s += " head " + std::to_string(view->horizontalHeader()->font().pointSizeF());
      }
      if (auto* view = qobject_cast<QTreeView*>(w)) {
        for (int i = 0; i < 2; ++i) s += " col " + std::to_string(view->columnWidth(i));
      }
      if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        s += " tabs " + std::to_string(tabs->tabBar()->tabRect(0).height());
      }
      if (auto* bar = qobject_cast<QToolBar*>(w)) {
        s += " icons " + std::to_string(bar->iconSize().width()) + "x" +
             std::to_string(bar->iconSize().height());
      }
      s += w->isHidden() ? " hidden" : " shown";
      out.push_back(std::move(s));
    }
    // findChildren does not return the window itself, so its font is added separately.
    out.push_back("form font " + std::to_string(window.font().pointSizeF()));
    return out;
  }
};

TEST(ControlPortTest, QtWidgetsAreTheEnginesPorts) {
  Designed designed;
  auto form = MakeForm(&designed.window);
  // The cast starts from host::Form, as the engine would see it. From the concrete class the
  // conversion would be settled at compile time and prove nothing about the run-time check.
  EXPECT_NE(dynamic_cast<engine::FormPort*>(static_cast<host::Form*>(form.get())), nullptr);
  const auto ports = form->ControlPorts();
  const auto controls = form->Controls();
  // Without this an empty form would pass, as the loop below would have nothing to check.
  ASSERT_FALSE(controls.empty());
  ASSERT_EQ(controls.size(), ports.size());
  for (std::size_t i = 0; i < controls.size(); ++i) {
    // By name, each is the generic object over the widget's own port.
    auto* object = dynamic_cast<engine::PortObject*>(controls[i].get());
    ASSERT_NE(object, nullptr);
    // Compares addresses: both routes must lead to the same port object, not to two that merely
    // behave alike. It also fixes that both lists come in the same order.
    EXPECT_EQ(&object->port(), ports[i].get());
  }
}

TEST(ControlPortTest, APassThroughThePortsLaysOutWhatAPassByNameDoes) {
  struct Case {
    const char* what;
    engine::EngineSettings settings;
  };
  // The design size matches the 400 by 300 the window is built with, so the first size in the list
  // is a pass at the designed scale.
  engine::EngineSettings fonts{
      .ResizeFonts = true, .FormScaleWidthDT = 400, .FormScaleHeightDT = 300};
  engine::EngineSettings hiding = fonts;
  hiding.HideControlsOnResize = true;
  hiding.ResizeFonts = false;
  const Case cases[] = {{"fonts", fonts}, {"hiding, no fonts", hiding}};
  // The same window goes through all the sizes in turn, growing, shrinking and growing again, so a
  // difference left by one pass can show in the next. 401x299 ends one pixel off the design in
  // each direction, where rounding decides the result.
  const QSize sizes[] = {{400, 300}, {600, 360}, {200, 150}, {1000, 800}, {401, 299}};
  for (const Case& c : cases) {
    // New windows for each case, since the passes of the case before have moved everything.
    Designed native;
    Designed by_name;
    auto native_form = MakeForm(&native.window);
    auto by_name_form = std::make_shared<FormByName>(MakeForm(&by_name.window));
    // Each route has its own module, kept across all sizes, because the registry in it holds the
    // records of the controls from pass to pass. A shared one would mix the two windows.
    engine::Module native_module;
    engine::Module by_name_module;
    for (const QSize& size : sizes) {
      native.window.resize(size);
      by_name.window.resize(size);
      engine::ResizePass(native_module, *native_form, c.settings);
      engine::ResizePass(by_name_module, *by_name_form, c.settings);
      // Compared after every size and not only at the end, so the message names the first size at
      // which the two routes part.
      EXPECT_EQ(native.State(), by_name.State())
          << c.what << " at " << size.width() << "x" << size.height();
    }
    // The windows may look alike while the engine remembers different things, so its records are
    // compared too: names, geometry, font sizes, column widths and bar sizes.
    EXPECT_EQ(native_module.registry.ControlCount(), by_name_module.registry.ControlCount());
    for (std::int32_t i = 0; i < native_module.registry.ControlCount(); ++i) {
      // Records are paired by position, which relies on both routes having registered the controls
      // in the same order. Name and Index come first in the comparison, so a wrong pairing fails
      // too.
      const auto& a = native_module.registry.ControlRecords()[static_cast<std::size_t>(i)];
      const auto& b = by_name_module.registry.ControlRecords()[static_cast<std::size_t>(i)];
      EXPECT_EQ(
          std::tie(a.Name, a.Index, a.Left, a.Top, a.Width, a.Height, a.FontSize, a.HeadFontSize,
                   a.ColumnWidths, a.TabHeight, a.ButtonHeight, a.ButtonWidth),
          std::tie(b.Name, b.Index, b.Left, b.Top, b.Width, b.Height, b.FontSize, b.HeadFontSize,
                   b.ColumnWidths, b.TabHeight, b.ButtonHeight, b.ButtonWidth))
          << a.Name;
    }
  }
}

}  // namespace
}  // namespace morphel::qt
