// A top-level widget as the host's form: its members, its controls and its events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <functional>

#include "test_support.h"

namespace morphel::qt {
namespace {

using namespace testing;
using host::Variant;

// Returns the widget so that creating and naming fit in one expression. The result is a plain
// QWidget pointer, so callers that need the concrete class cast it back, which is valid because
// they have just created it.
QWidget* Named(QWidget* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// Reads each name through the control's own Name property rather than from the widget, so
// generated names are seen too, and keeps the order of the list.
std::vector<std::string> Names(const std::vector<host::ObjectPtr>& controls) {
  std::vector<std::string> names;
  for (const auto& control : controls) names.push_back(Text(*control, "Name"));
  return names;
}

TEST(FormControls, AreTheDesignedWidgetsInTreeOrderWithoutQtsInnerParts) {
  QWidget window;
  Named(new QPushButton(&window), "First");
  auto* group = Named(new QGroupBox(&window), "Group");
  Named(new QLabel(group), "InGroup");
  auto* tabs = static_cast<QTabWidget*>(Named(new QTabWidget(&window), "Tabs"));
  auto* page = Named(new QWidget, "Page1");
  Named(new QSpinBox(page), "OnPage");
  // addTab moves the page into a container inside the tab widget. The page is expected right after
  // Tabs all the same, with that container left out.
  tabs->addTab(page, "One");
  auto* table = static_cast<QTableView*>(Named(new QTableView(&window), "Grid"));
  // The spin box and the table bring child widgets of their own, such as the editor, headers and
  // viewport. None of them may show up in the expected list.
  table->setModel(new QStandardItemModel(2, 2, table));
  Named(new QComboBox(&window), "Combo");
  // A dialog with a parent is still a window of its own, so it is missing from the expected names
  // although it is a child of the form's widget.
  Named(new QDialog(&window), "ChildWindow");
  auto form = MakeForm(&window);

  const auto controls = form->Controls();
  EXPECT_EQ(Names(controls), (std::vector<std::string>{"First", "Group", "InGroup", "Tabs", "Page1",
                                                       "OnPage", "Grid", "Combo"}));
  // The same objects again: a pass enumerates the form several times.
  EXPECT_EQ(form->Controls(), controls);
}

// The engine tells controls apart by Name: unnamed widgets must not all answer "".
TEST(FormControls, UnnamedWidgetsGetTheHostsKindOfNameTheSameInEveryWindow) {
  // Builds the same design in a new window on each call. Equal results from two calls show that
  // the numbering starts afresh for each form and does not run on across windows.
  auto names_of_design = [] {
    QWidget window;
    new QPushButton(&window);
    // This name is already taken, so the unnamed buttons around it become PushButton1 and
    // PushButton3. Other kinds count separately, which gives Label1 and Line1.
    Named(new QPushButton(&window), "PushButton2");
    new QPushButton(&window);
    new QLabel(&window);
    auto* line = new QFrame(&window);
    // The shape decides the generated name: a frame drawn as a horizontal line is called Line1,
    // not after its class QFrame.
    line->setFrameShape(QFrame::HLine);
    auto form = MakeForm(&window);
    auto names = Names(form->Controls());
    EXPECT_EQ(Names(form->Controls()), names);  // kept, not renumbered
    return names;
  };
  const auto first = names_of_design();
  EXPECT_EQ(first, (std::vector<std::string>{"PushButton1", "PushButton2", "PushButton3", "Label1",
                                             "Line1"}));
  EXPECT_EQ(names_of_design(), first);
}

TEST(FormControls, RaisingOrLoweringAWidgetKeepsTheOrderAndANewOneComesLast) {
  QWidget window;
  auto* first = Named(new QPushButton(&window), "First");
  auto* group = Named(new QGroupBox(&window), "Group");
  auto* a = Named(new QPushButton(group), "A");
  Named(new QPushButton(group), "B");
  auto* last = Named(new QPushButton(&window), "Last");
  auto form = MakeForm(&window);
  const std::vector<std::string> order = {"First", "Group", "A", "B", "Last"};
  // This first enumeration fixes the order and must come before the raises. Qt's raise() and
  // lower() reorder the parent's list of children, so a list simply read again from Qt would
  // change.
  EXPECT_EQ(Names(form->Controls()), order);
  first->raise();
  a->raise();
  last->lower();
  EXPECT_EQ(Names(form->Controls()), order);
  auto* added = Named(new QPushButton(&window), "Added");
  added->lower();  // stacked first, met last
  EXPECT_EQ(Names(form->Controls()),
            (std::vector<std::string>{"First", "Group", "A", "B", "Last", "Added"}));
}

TEST(FormControls, ADestroyedWidgetLeavesTheList) {
  QWidget window;
  auto* gone = new QPushButton(&window);
  Named(new QPushButton(&window), "Stays");
  auto form = MakeForm(&window);
  // Enumerating before the delete makes the form hold an object for the doomed widget, which the
  // next enumeration must then drop.
  EXPECT_EQ(form->Controls().size(), 2u);
  delete gone;
  EXPECT_EQ(Names(form->Controls()), std::vector<std::string>{"Stays"});
}

// The list is kept between enumerations; each change to what it comes from shows in the next.
TEST(FormControls, AKeptListFollowsEveryChangeToTheWidgets) {
  // One change to a standard window and the names expected afterwards, in order. The change gets
  // the window, its group and its tabs, and looks up other widgets by object name.
  struct Case {
    const char* what;
    std::function<void(QWidget& window, QWidget& group, QTabWidget& tabs)> change;
    std::vector<std::string> names;
  };
  const std::vector<Case> cases = {
      {"nothing",
       [](QWidget&, QWidget&, QTabWidget&) {},
       {"Button", "Group", "InGroup", "Tabs", "Page1"}},
      {"a widget added",
       [](QWidget& window, QWidget&, QTabWidget&) { Named(new QPushButton(&window), "New"); },
       {"Button", "Group", "InGroup", "Tabs", "Page1", "New"}},
      {"a widget deleted",
       [](QWidget& window, QWidget&, QTabWidget&) { delete window.findChild<QWidget*>("Button"); },
       {"Group", "InGroup", "Tabs", "Page1"}},
      {"a widget moved into the group",
       [](QWidget& window, QWidget& group, QTabWidget&) {
         // Qt appends a reparented widget to its new parent's children, after InGroup. The
         // expected list still puts Button first.
         window.findChild<QWidget*>("Button")->setParent(&group);
       },
       {"Group", "Button", "InGroup", "Tabs", "Page1"}},  // met first, listed first
      {"a tab page added",
       [](QWidget&, QWidget&, QTabWidget& tabs) { tabs.addTab(Named(new QWidget, "Page2"), "2"); },
       {"Button", "Group", "InGroup", "Tabs", "Page1", "Page2"}},
      {"a widget made a window",
       [](QWidget& window, QWidget&, QTabWidget&) {
         // The label keeps its parent but becomes a window, so it leaves the list just as a child
         // dialog does.
         window.findChild<QWidget*>("InGroup")->setWindowFlags(Qt::Window);
       },
       {"Button", "Group", "Tabs", "Page1"}},
      {"a widget given one of Qt's own names",
       [](QWidget& window, QWidget&, QTabWidget&) {
         // A name beginning with qt_ marks a widget as one of Qt's inner parts, so renaming a
         // listed button this way removes it.
         window.findChild<QWidget*>("Button")->setObjectName("qt_inner");
       },
       {"Group", "InGroup", "Tabs", "Page1"}},
      {"a widget renamed",
       [](QWidget& window, QWidget&, QTabWidget&) {
         window.findChild<QWidget*>("Button")->setObjectName("Renamed");
       },
       {"Renamed", "Group", "InGroup", "Tabs", "Page1"}},
      {"one of Qt's widgets given a name of the form's",
       [](QWidget& window, QWidget&, QTabWidget&) {
         // The reverse case: this widget was left out under its qt_ name and must appear once it
         // is renamed, though no widget was added.
         window.findChild<QWidget*>("qt_part")->setObjectName("Part");
       },
       {"Button", "Group", "InGroup", "Tabs", "Page1", "Part"}},
      {"a widget raised",
       [](QWidget& window, QWidget&, QTabWidget&) {
         window.findChild<QWidget*>("Button")->raise();
       },
       {"Button", "Group", "InGroup", "Tabs", "Page1"}},  // siblings keep the order first met
      {"a child that is not a widget added",
       [](QWidget& window, QWidget&, QTabWidget&) { new QObject(&window); },
       {"Button", "Group", "InGroup", "Tabs", "Page1"}},
  };
  for (const Case& c : cases) {
    QWidget window;
    Named(new QPushButton(&window), "Button");
    auto* group = Named(new QGroupBox(&window), "Group");
    Named(new QLabel(group), "InGroup");
    auto* tabs = static_cast<QTabWidget*>(Named(new QTabWidget(&window), "Tabs"));
    tabs->addTab(Named(new QWidget, "Page1"), "1");
    Named(new QWidget(&window), "qt_part");
    auto form = MakeForm(&window);
    (void)form->Controls();
    // The list has already been enumerated once, so the change meets a kept list. Without that
    // earlier call each case would only test a list built from scratch.
    c.change(window, *group, *tabs);
    EXPECT_EQ(Names(form->Controls()), c.names) << c.what;
  }
}

// Gives each test a named 400 x 300 window and its form. The form is declared after the window, so
// it is destroyed first; tests may also reset it earlier while the window lives on.
class FormTest : public ::testing::Test {
 protected:
  FormTest() {
    window_.setObjectName("Form1");
    window_.resize(400, 300);
    window_.move(50, 40);
    form_ = MakeForm(&window_);
  }
  QWidget window_;
  std::shared_ptr<Form> form_;
};

TEST_F(FormTest, OuterSizeIsTheFrameInnerSizeTheClientArea) {
  window_.show();
  // Measured after the show, when the window has its frame. With a frame 8 pixels wide in total,
  // Width would read 408 while ScaleWidth stays 400.
  const QSize frame = window_.frameGeometry().size() - window_.size();
  EXPECT_EQ(Number(*form_, "ScaleWidth"), 400);
  EXPECT_EQ(Number(*form_, "ScaleHeight"), 300);
  EXPECT_EQ(Number(*form_, "Width"), 400 + frame.width());
  EXPECT_EQ(Number(*form_, "Height"), 300 + frame.height());
  EXPECT_EQ(Number(*form_, "Left"), window_.frameGeometry().x());

  // Writing Width sets the outer size, so the client area gets 500 less the frame.
  ASSERT_TRUE(form_->Set("Width", Variant(500.0f)));
  EXPECT_EQ(Number(*form_, "Width"), 500);
  EXPECT_EQ(window_.width(), 500 - frame.width());
  // The arguments are left, top, width and height of the outer frame, in that order.
  const Variant move[] = {Variant(10.0f), Variant(20.0f), Variant(600.0f), Variant(450.0f)};
  ASSERT_TRUE(form_->Call("Move", move));
  EXPECT_EQ(window_.frameGeometry(), QRect(10, 20, 600, 450));
  EXPECT_EQ(WriteError(*form_, "ScaleWidth", Variant(1.0f)), host::kReadOnly);
}

TEST_F(FormTest, NameIsTheObjectNameOrTheClassName) {
  EXPECT_EQ(Text(*form_, "Name"), "Form1");
  // Without an object name, Name falls back to the widget's class name.
  QWidget unnamed;
  EXPECT_EQ(Text(*MakeForm(&unnamed), "Name"), "QWidget");
  EXPECT_EQ(WriteError(*form_, "Name", Variant("Other")), host::kSetNotAtRunTime);
  EXPECT_TRUE(form_->IsForm());
}

TEST_F(FormTest, WindowStateMapsToQtsAndAMaximizedFormRefusesToBeSized) {
  window_.show();
  EXPECT_EQ(Number(*form_, "WindowState"), 0);
  ASSERT_TRUE(form_->Set("WindowState", Variant(std::int16_t{2})));
  // Lets the state change take effect before the window and the property are read.
  QApplication::processEvents();
  EXPECT_TRUE(window_.isMaximized());
  EXPECT_EQ(Number(*form_, "WindowState"), 2);
  const QRect maximized = window_.frameGeometry();
  EXPECT_EQ(WriteError(*form_, "Width", Variant(100.0f)), host::kMinimizedOrMaximized);
  EXPECT_EQ(WriteError(*form_, "Left", Variant(1.0f)), host::kMinimizedOrMaximized);
  // A Move that gives only a position is refused as well, not just one that changes the size.
  const Variant move[] = {Variant(1.0f), Variant(2.0f)};
  EXPECT_EQ(form_->Call("Move", move).error().number, host::kMinimizedOrMaximized);
  // The states used here are 0 for normal, 1 for minimized and 2 for maximized; 3 is rejected as a
  // value. The geometry check that follows shows that none of the refused writes had a partial
  // effect.
  EXPECT_EQ(WriteError(*form_, "WindowState", Variant(std::int16_t{3})),
            host::kInvalidPropertyValue);
  EXPECT_EQ(window_.frameGeometry(), maximized);
  ASSERT_TRUE(form_->Set("WindowState", Variant(std::int16_t{1})));
  EXPECT_EQ(Number(*form_, "WindowState"), 1);
  ASSERT_TRUE(form_->Set("WindowState", Variant(std::int16_t{0})));
  EXPECT_EQ(Number(*form_, "WindowState"), 0);
}

TEST_F(FormTest, FirstShowRaisesLoadThenResizeAndLaterSizesRaiseResize) {
  std::vector<std::string> events;
  // Each entry records the width at the moment of the event. Load 420 therefore shows that the
  // size set before the show is already in place when Load arrives.
  auto subscription =
      form_->Subscribe({[&] { events.push_back("Load " + std::to_string(window_.width())); },
                        [&] { events.push_back("Resize " + std::to_string(window_.width())); }});
  window_.resize(420, 300);  // before the show: no Load yet, so no Resize either
  window_.show();
  window_.resize(500, 300);
  window_.move(90, 90);  // the same size: no Resize
  window_.hide();
  window_.show();  // shown again: no second Load
  // Only one of the three Resize 500 entries comes from the resize to 500. The other two come from
  // the steps after the move, although the width stays the same.
  window_.setWindowState(Qt::WindowMinimized);
  QApplication::processEvents();
  window_.setWindowState(Qt::WindowNoState);
  QApplication::processEvents();
  EXPECT_EQ(events, (std::vector<std::string>{"Load 420", "Resize 420", "Resize 500", "Resize 500",
                                              "Resize 500"}));
}

TEST_F(FormTest, AResizeByAHandlerArrivesNestedBeforeTheChangeReturns) {
  std::vector<int> widths;
  auto subscription = form_->Subscribe({{}, [&] {
                                          widths.push_back(window_.width());
                                          // The resize to 600 records 600, then this line sets 450
                                          // and the handler runs again inside itself. That inner
                                          // call records 450, which is not above the limit, so the
                                          // nesting ends there.
                                          if (window_.width() > 450) window_.resize(450, 300);
                                        }});
  window_.show();
  window_.resize(600, 300);
  EXPECT_EQ(widths, (std::vector<int>{400, 600, 450}));
  EXPECT_EQ(window_.width(), 450);
}

TEST_F(FormTest, AReleasedSubscriptionHearsNothingAndMayOutliveTheForm) {
  int resizes = 0;
  auto subscription = form_->Subscribe({{}, [&] { ++resizes; }});
  window_.show();
  subscription.Release();
  window_.resize(333, 222);
  // The single count is from the show; the resize to 333 came after the release.
  EXPECT_EQ(resizes, 1);

  auto kept = form_->Subscribe({{}, [&] { ++resizes; }});
  // The window outlives its form here, so the resize that follows still happens in Qt but must no
  // longer reach the handler.
  form_.reset();
  window_.resize(300, 200);
  kept.Release();  // the form object is gone: releasing is harmless
  EXPECT_EQ(resizes, 1);
}

TEST_F(FormTest, AHandlerMayDropTheLastReferenceToTheForm) {
  int heard = 0;
  host::Subscription subscription;
  // The handler gives up its own subscription and then the form while both are in use. The
  // delivery must keep what it is running alive until it has finished.
  subscription = form_->Subscribe({{}, [&] {
                                     ++heard;
                                     subscription = host::Subscription();
                                     form_.reset();
                                   }});
  auto later = form_->Subscribe({{}, [&] { ++heard; }});  // still heard at that Resize
  window_.show();
  window_.resize(500, 400);
  // Both handlers count once, at the Resize of the show. The later resize to 500 finds no form and
  // adds nothing.
  EXPECT_EQ(heard, 2);
  EXPECT_EQ(form_, nullptr);
}

TEST_F(FormTest, AHandlerThatThrowsDoesNotStopTheOthers) {
  int heard = 0;
  // The exception must stay inside the delivery: show() returns normally and the other handler
  // still gets its Resize.
  auto failing = form_->Subscribe({{}, [] { throw host::HostError(host::kOverflow); }});
  auto counting = form_->Subscribe({{}, [&] { ++heard; }});
  window_.show();
  EXPECT_EQ(heard, 1);
}

// The form's font and background picture are the engine's, through the form's port; by name the
// form has only what the component's handlers use.
TEST_F(FormTest, FontAndBackgroundGoThroughThePort) {
  ASSERT_TRUE(form_->SetFontSize(12.0));
  EXPECT_EQ(window_.font().pointSizeF(), 12.0);
  EXPECT_EQ(form_->FontSize().value_or(0), 12.0);
  EXPECT_EQ(form_->SetFontSize(0).error().number, host::kInvalidPropertyValue);
  QPixmap picture(4, 4);
  picture.fill(Qt::green);
  // The background is taken from this dynamic property of the widget, so it has to be set before
  // PaintBackground is called.
  window_.setProperty("picture", picture);
  form_->PaintBackground();
  // The painted background ends up as the texture of the palette's window brush. It has the size
  // of the window, 400 x 300, not that of the 4 x 4 picture.
  const QPixmap painted = window_.palette().brush(QPalette::Window).texture();
  EXPECT_EQ(painted.size(), window_.size());
  for (const char* member : {"Font", "Tag", "Picture", "Caption", "AutoRedraw"}) {
    EXPECT_EQ(ReadError(*form_, member), host::kNoSuchMember) << member;
  }
  EXPECT_EQ(form_->Call("PaintPicture").error().number, host::kNoSuchMember);
}

TEST_F(FormTest, ADestroyedFormWidgetFailsWith91) {
  // A window of its own, on the heap, because the fixture's window cannot be deleted. Afterwards a
  // property read reports an error, while Controls gives an empty list instead.
  auto* window = new QWidget;
  auto form = MakeForm(window);
  delete window;
  EXPECT_EQ(ReadError(*form, "Width"), host::kObjectNotSet);
  EXPECT_TRUE(form->Controls().empty());
}

}  // namespace
}  // namespace morphel::qt
