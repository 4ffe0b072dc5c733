// A form's widgets by name (engine::PortObject over each widget's port): the members their ports
// offer, and the host's errors for those they lack.
#include <gtest/gtest.h>

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

#include "morphel/engine/port_object.h"
#include "morphel/engine/ports.h"
#include "morphel/host/step.h"
#include "test_support.h"

namespace morphel::qt {
namespace {

using namespace testing;
using host::Variant;

// Gives each test a fresh window that holds one named button at (10, 20), sized 100 by 30, with a
// form made over it. A test adds the other widgets it needs as children of the window, asks the
// form for their by-name objects, then compares what those objects answer with what Qt says of the
// widget itself. Child widgets belong to the window through Qt's parent link, so the tests create
// them with new and need no delete.
class ControlTest : public ::testing::Test {
 protected:
  ControlTest() {
    window_.setObjectName("Form1");
    button_ = new QPushButton("OK", &window_);
    button_->setObjectName("Command1");
    button_->setGeometry(10, 20, 100, 30);
    form_ = MakeForm(&window_);
  }
  // Works for widgets created after the form too, which is how most tests here use it.
  host::ObjectPtr Control(QWidget* widget) { return form_->ControlFor(widget); }

  // Declared before form_, and members are destroyed in reverse order, so the fixture lets go of
  // its form before the window deletes its children. button_ is a plain pointer to one of those
  // children.
  QWidget window_;
  QPushButton* button_;
  std::shared_ptr<Form> form_;
};

TEST_F(ControlTest, GeometryReadsAndWritesThroughTheWidget) {
  auto button = Control(button_);
  EXPECT_EQ(Number(*button, "Left"), 10);
  EXPECT_EQ(Number(*button, "top"), 20);  // names ignore letter case, as the host's do
  EXPECT_EQ(Number(*button, "Width"), 100);
  EXPECT_EQ(Number(*button, "Height"), 30);
  // 40.5 lies halfway between 40 and 41 and lands on the even 40. Top and width must come through
  // both writes unchanged, as each write concerns one member only.
  ASSERT_TRUE(button->Set("Left", Variant(40.5)));  // nearest whole pixel, a tie to even
  ASSERT_TRUE(button->Set("Height", Variant(std::int32_t{44})));
  EXPECT_EQ(button_->geometry(), QRect(40, 20, 100, 44));
}

// Names are remembered by where they are spelled; a buffer that spells another name in the same
// place is read as that name.
TEST_F(ControlTest, ANameSpelledAgainInTheSameBufferIsReadAfresh) {
  auto button = Control(button_);
  std::string name = "Left";
  EXPECT_EQ(Number(*button, name), 10);
  // The new name has the same length, so the string keeps its buffer: address and length match the
  // earlier lookup and only the characters differ. A lookup remembered by place alone would answer
  // with the Left value here.
  name.replace(0, 4, "Name");
  auto value = button->Get(name);
  ASSERT_TRUE(value);
  EXPECT_EQ(value->ToText().value_or(""), "Command1");
  // Differs from Left in its last letter only, so the remembered spelling has to be compared in
  // full. A name that is no member must fail even where a valid one stood before.
  name.replace(0, 4, "Lefx");
  EXPECT_EQ(ReadError(*button, name), 438);
}

TEST_F(ControlTest, MoveTakesOneToFourArgumentsAndKeepsWhatIsOmitted) {
  struct Case {
    std::vector<Variant> args;
    QRect expected;
  };
  // An empty Variant stands for an omitted argument. In the fourth case only left and height are
  // given, so top stays 20 and width stays 100. The last case passes floats and a position far off
  // to the left, which is a valid place for a widget.
  const Case cases[] = {
      {{Variant(std::int32_t{5})}, QRect(5, 20, 100, 30)},
      {{Variant(std::int32_t{5}), Variant(std::int32_t{6})}, QRect(5, 6, 100, 30)},
      {{Variant(std::int32_t{5}), Variant(std::int32_t{6}), Variant(std::int32_t{7})},
       QRect(5, 6, 7, 30)},
      {{Variant(std::int32_t{5}), Variant(), Variant(), Variant(std::int32_t{8})},
       QRect(5, 20, 100, 8)},
      {{Variant(-75000.0f), Variant(6.0f), Variant(7.0f), Variant(8.0f)}, QRect(-75000, 6, 7, 8)},
  };
  auto button = Control(button_);
  for (const Case& c : cases) {
    // Each case starts from the same rectangle; otherwise an omitted argument would keep what the
    // case before it had set.
    button_->setGeometry(10, 20, 100, 30);
    ASSERT_TRUE(button->Call("Move", c.args)) << c.expected.x();
    EXPECT_EQ(button_->geometry(), c.expected);
  }
}

TEST_F(ControlTest, RefusedGeometryLeavesTheWidgetAsItWas) {
  auto button = Control(button_);
  const Variant five_args[] = {Variant(1.0f), Variant(2.0f), Variant(3.0f), Variant(4.0f),
                               Variant(5.0f)};
  // Left and top are valid here and only the width is not. The check at the end still finds the
  // button at (10, 20), so the arguments have to be checked before the first of them is applied.
  const Variant negative_width[] = {Variant(1.0f), Variant(2.0f), Variant(-3.0f)};
  // Move needs at least its left argument and takes no more than four, so none and five fail alike
  // as an invalid call.
  EXPECT_EQ(button->Call("Move").error().number, host::kInvalidCall);
  EXPECT_EQ(button->Call("Move", five_args).error().number, host::kInvalidCall);
  EXPECT_EQ(button->Call("Move", negative_width).error().number, host::kInvalidPropertyValue);
  // Three kinds of bad value get three errors: a number out of the property's range, a text that
  // is no number, and 1e12, which does not fit a 32-bit integer.
  EXPECT_EQ(WriteError(*button, "Width", Variant(-1.0f)), host::kInvalidPropertyValue);
  EXPECT_EQ(WriteError(*button, "Left", Variant("wide")), host::kTypeMismatch);
  EXPECT_EQ(WriteError(*button, "Top", Variant(1e12)), host::kOverflow);
  // Past what Qt's rectangles add up the widget refuses the write.
  EXPECT_EQ(WriteError(*button, "Left", Variant(std::int32_t{2147483647})), host::kReadOnly);
  // 16777216 is one more than QWIDGETSIZE_MAX, the largest width Qt gives a widget.
  EXPECT_EQ(WriteError(*button, "Width", Variant(std::int32_t{16777216})), host::kReadOnly);
  // Checked once, after all the refusals, so a single one that moved or resized the button would
  // show.
  EXPECT_EQ(button_->geometry(), QRect(10, 20, 100, 30));
}

TEST_F(ControlTest, MembersAWidgetLacksFailWith438AndChangeNothing) {
  auto* edit = new QLineEdit(&window_);
  edit->setGeometry(1, 2, 3, 4);
  auto control = Control(edit);
  // Members that other kinds of widget offer, and one that none has. Both directions are tried,
  // since a write that got through would put 7 somewhere in the line edit.
  for (const char* member :
       {"TabHeight", "ButtonHeight", "ButtonWidth", "Cols", "Columns", "Groups", "TitleFont",
        "DayFont", "GridFont", "HeadFont", "X1", "Y2", "AutoSize", "NoSuchThing"}) {
    EXPECT_EQ(ReadError(*control, member), host::kNoSuchMember) << member;
    EXPECT_EQ(WriteError(*control, member, Variant(std::int32_t{7})), host::kNoSuchMember)
        << member;
  }
  // The column is passed so that the missing member is the only reason to fail: a table view,
  // which has ColWidth, answers a read without a column with kInvalidCall.
  const Variant column[] = {Variant(std::int32_t{0})};
  EXPECT_EQ(ReadError(*control, "ColWidth", column), host::kNoSuchMember);
  EXPECT_EQ(control->Call("Refresh").error().number, host::kNoSuchMember);
  EXPECT_EQ(edit->geometry(), QRect(1, 2, 3, 4));
}

TEST_F(ControlTest, TagNameIndexAndParent) {
  auto button = Control(button_);
  // A widget without the property has an empty Tag, not an error.
  EXPECT_EQ(Text(*button, "Tag"), "");
  button_->setProperty("tag", "ex_left");
  EXPECT_EQ(Text(*button, "Tag"), "ex_left");
  // The Tag is the widget's dynamic property, set through Qt.
  EXPECT_EQ(WriteError(*button, "Tag", Variant("ex_font")), host::kReadOnly);

  EXPECT_EQ(Text(*button, "Name"), "Command1");
  // Name is refused with another error than Tag: the host has a separate one for properties that
  // cannot be set at run time.
  EXPECT_EQ(WriteError(*button, "Name", Variant("Other")), host::kSetNotAtRunTime);
  // Without an index property the button is no member of a control array, and reading Index says
  // so instead of returning a default number.
  EXPECT_EQ(ReadError(*button, "Index"), host::kNotAnArray);
  button_->setProperty("index", 3);
  EXPECT_EQ(Number(*button, "Index"), 3);

  // The parent is the very form object the control came from, not a second wrapper over the same
  // window.
  EXPECT_EQ(Child(*button, "Parent"), form_);
}

TEST_F(ControlTest, FontSizeFollowsTheWidgetsPointSize) {
  auto button = Control(button_);
  // Taken before the button's font changes below. The 10.0 read afterwards shows that the object
  // looks the size up on the widget at each read and keeps no copy.
  auto font = Child(*button, "Font");
  ASSERT_TRUE(font);
  QFont f = button_->font();
  f.setPointSizeF(10.0);
  button_->setFont(f);
  EXPECT_EQ(Number(*font, "Size"), 10.0);
  ASSERT_TRUE(font->Set("Size", Variant(13.5)));
  EXPECT_EQ(button_->font().pointSizeF(), 13.5);
  // Zero, a negative size and one far too large are refused alike, and the 13.5 set before has to
  // survive all three.
  for (double refused : {0.0, -2.0, 5000.0}) {
    EXPECT_EQ(WriteError(*font, "Size", Variant(refused)), host::kInvalidPropertyValue);
  }
  EXPECT_EQ(button_->font().pointSizeF(), 13.5);
  // The size changes through the font object, while the Font member itself cannot be assigned, not
  // even its own object.
  EXPECT_EQ(WriteError(*button, "Font", Variant(font)), host::kSetNotPermitted);
}

TEST_F(ControlTest, VisibleIsTheWidgetsOwnFlagEvenBeforeTheFormIsShown) {
  auto button = Control(button_);
  // The window is never shown in this test. QWidget::isVisible is false for a child of a hidden
  // window, so a member built on it would read false here; the button's own hidden flag gives
  // true.
  EXPECT_EQ(Read(*button, "Visible"), Variant::FromBool(true));
  ASSERT_TRUE(button->Set("Visible", Variant::FromBool(false)));
  EXPECT_TRUE(button_->isHidden());
  EXPECT_EQ(Read(*button, "Visible"), Variant::FromBool(false));
}

TEST_F(ControlTest, LabelIsALabelAndSizesItselfWhenAutoSize) {
  auto* label = new QLabel("A caption", &window_);
  label->setGeometry(0, 0, 5, 5);
  auto control = Control(label);
  EXPECT_TRUE(control->IsLabel());
  // A label has the member even when the property is unset, and it then reads as false; a widget
  // of another kind fails with kNoSuchMember.
  EXPECT_EQ(Read(*control, "AutoSize"), Variant::FromBool(false));
  label->setProperty("autoSize", true);
  EXPECT_EQ(Read(*control, "AutoSize"), Variant::FromBool(true));
  // Fits the label to its text at the starting font, so that the comparison below measures the
  // effect of the larger font and not the first fit from 5 by 5.
  label->adjustSize();
  const QSize small = label->size();
  // Nothing in the test calls adjustSize again, so the growth has to come from the font write
  // itself, which refits a label whose AutoSize is true.
  ASSERT_TRUE(Child(*control, "Font")->Set("Size", Variant(30.0)));
  EXPECT_GT(label->width(), small.width());
  EXPECT_FALSE(Control(button_)->IsLabel());
}

TEST_F(ControlTest, FrameLinesAreLinesWithEndPoints) {
  auto* horizontal = new QFrame(&window_);
  horizontal->setFrameShape(QFrame::HLine);
  // Qt draws the line in the middle of the frame: 3 pixels high from y 59 puts it at 60. The end
  // points follow as X1 = 30 and X2 = 30 + 60 = 90, with Y1 and Y2 both 60.
  horizontal->setGeometry(30, 59, 60, 3);  // drawn along y 60
  auto* vertical = new QFrame(&window_);
  vertical->setFrameShape(QFrame::VLine);
  // The same across: 3 pixels wide from x 99 puts the line at 100, and Y2 = 10 + 50 = 60.
  vertical->setGeometry(99, 10, 3, 50);
  auto* panel = new QFrame(&window_);
  panel->setFrameShape(QFrame::Box);

  auto h = Control(horizontal);
  auto v = Control(vertical);
  ASSERT_TRUE(h->IsLine());
  ASSERT_TRUE(v->IsLine());
  // Frame shape decides, not the widget class: a boxed QFrame is an ordinary control.
  EXPECT_FALSE(Control(panel)->IsLine());
  EXPECT_EQ(h->ClassName(), "Line");
  EXPECT_EQ((std::array{Number(*h, "X1"), Number(*h, "Y1"), Number(*h, "X2"), Number(*h, "Y2")}),
            (std::array{30.0, 60.0, 90.0, 60.0}));
  EXPECT_EQ((std::array{Number(*v, "X1"), Number(*v, "Y1"), Number(*v, "X2"), Number(*v, "Y2")}),
            (std::array{100.0, 10.0, 100.0, 60.0}));

  // Placement writes X1, Y1, X2, Y2 in turn, as for a line twice as wide.
  ASSERT_TRUE(h->Set("X1", Variant(std::int32_t{60})));
  ASSERT_TRUE(h->Set("Y1", Variant(std::int32_t{120})));
  ASSERT_TRUE(h->Set("X2", Variant(std::int32_t{180})));
  ASSERT_TRUE(h->Set("Y2", Variant(std::int32_t{120})));
  // Width is 180 - 60 = 120 and the top is 120 - 1 = 119, which keeps the line in the middle of
  // its 3 pixels. The frame's thickness must not change during the four writes.
  EXPECT_EQ(horizontal->geometry(), QRect(60, 119, 120, 3));
  // Y2 alone makes the height 100 - 10 = 90. X1 alone then moves the whole vertical line to x 200,
  // so the frame starts at 199 and X2 need not be written.
  ASSERT_TRUE(v->Set("Y2", Variant(std::int32_t{100})));
  ASSERT_TRUE(v->Set("X1", Variant(std::int32_t{200})));
  EXPECT_EQ(vertical->geometry(), QRect(199, 10, 3, 90));

  // A line has end points only, as the host's line control.
  for (const char* member : {"Left", "Top", "Width", "Height", "Font"}) {
    EXPECT_EQ(ReadError(*h, member), host::kNoSuchMember) << member;
  }
  EXPECT_EQ(h->Call("Move", std::vector<Variant>{Variant(1.0f)}).error().number,
            host::kNoSuchMember);
}

// Two rows and three columns. setModel does not take ownership of the model, so the caller passes
// the view as parent and the model goes when the view does.
QStandardItemModel* ThreeColumns(QObject* parent) {
  auto* model = new QStandardItemModel(2, 3, parent);
  return model;
}

TEST_F(ControlTest, TableViewOffersColsAndColWidth) {
  auto* table = new QTableView(&window_);
  table->setModel(ThreeColumns(table));
  // With the last section stretched, Qt would size the third column to fill the view, and the
  // width written to it below could not be relied on.
  table->horizontalHeader()->setStretchLastSection(false);
  table->setColumnWidth(0, 120);
  table->setColumnWidth(1, 80);
  table->setColumnWidth(2, 80);
  auto control = Control(table);
  EXPECT_EQ(Number(*control, "Cols"), 3);
  // Columns count from 0: 0 is the first of three, 2 the last, and 3 is already outside.
  const Variant first[] = {Variant(std::int32_t{0})};
  const Variant third[] = {Variant(std::int32_t{2})};
  const Variant fourth[] = {Variant(std::int32_t{3})};
  EXPECT_EQ(Number(*control, "ColWidth", first), 120);
  ASSERT_TRUE(control->Set("ColWidth", Variant(180.0), third));
  EXPECT_EQ(table->columnWidth(2), 180);
  EXPECT_EQ(ReadError(*control, "ColWidth", fourth), host::kInvalidArrayIndex);
  EXPECT_EQ(WriteError(*control, "ColWidth", Variant(1.0), fourth), host::kInvalidArrayIndex);
  // A missing column is a faulty call, a column outside the table a bad index, and Columns no
  // member at all, as that collection belongs to tree views.
  EXPECT_EQ(ReadError(*control, "ColWidth"), host::kInvalidCall);
  EXPECT_EQ(ReadError(*control, "Columns"), host::kNoSuchMember);
  EXPECT_EQ(Number(*Child(*control, "HeadFont"), "Size"),
            table->horizontalHeader()->font().pointSizeF());
}

TEST_F(ControlTest, TreeViewOffersAColumnsCollection) {
  auto* tree = new QTreeView(&window_);
  tree->setModel(ThreeColumns(tree));
  // Tree views stretch their last section by default, which would override the width of the last
  // column.
  tree->header()->setStretchLastSection(false);
  tree->setColumnWidth(0, 90);
  tree->setColumnWidth(1, 60);
  auto control = Control(tree);
  auto columns = Child(*control, "Columns");
  ASSERT_TRUE(columns);
  EXPECT_EQ(Number(*columns, "Count"), 3);
  // Items count from 0 as well, so 1 is the column set to 60 above.
  const Variant second[] = {Variant(std::int32_t{1})};
  const Variant outside[] = {Variant(std::int32_t{3})};
  auto column = columns->Call("Item", second);
  ASSERT_TRUE(column);
  auto column_object = *column->ToObject();
  EXPECT_EQ(Number(*column_object, "Width"), 60);
  // 75.4 goes to the nearest whole pixel, 75.
  ASSERT_TRUE(column_object->Set("Width", Variant(75.4)));
  EXPECT_EQ(tree->columnWidth(1), 75);
  // The collection has its own error for an index outside it; a table's ColWidth answers the same
  // mistake with kInvalidArrayIndex.
  EXPECT_EQ(columns->Call("Item", outside).error().number, host::kSubscriptOutOfRange);
  EXPECT_EQ(ReadError(*control, "Cols"), host::kNoSuchMember);
}

TEST_F(ControlTest, TabWidgetTabHeightReadsBackWhatWasSet) {
  auto* tabs = new QTabWidget(&window_);
  tabs->addTab(new QWidget, "One");
  tabs->addTab(new QWidget, "Two");
  tabs->setGeometry(0, 0, 300, 200);
  // Shown so that Qt lays out the tabs and the page, whose positions are measured below.
  window_.show();
  auto control = Control(tabs);
  const double designed = Number(*control, "TabHeight");
  EXPECT_GT(designed, 0);
  // Taller first, then shorter, then back to the designed height: a height set earlier must not
  // act as a lower limit for the next one.
  for (int height : {40, 18, static_cast<int>(designed)}) {
    ASSERT_TRUE(control->Set("TabHeight", Variant(std::int32_t{height})));
    EXPECT_EQ(Number(*control, "TabHeight"), height);
    // The page's top edge, in the tab widget's coordinates, has to lie at or below the tabs, so
    // that taller tabs push the page down and do not cover it.
    EXPECT_GE(tabs->currentWidget()->mapTo(tabs, QPoint(0, 0)).y(), height) << height;
  }
  EXPECT_EQ(WriteError(*control, "TabHeight", Variant(-1.0f)), host::kInvalidPropertyValue);
}

TEST_F(ControlTest, ToolBarButtonSizeIsItsIconSize) {
  auto* bar = new QToolBar(&window_);
  bar->setIconSize(QSize(24, 20));
  bar->addAction("Open");
  auto control = Control(bar);
  EXPECT_EQ(Number(*control, "ButtonWidth"), 24);
  EXPECT_EQ(Number(*control, "ButtonHeight"), 20);
  // Both members are halves of one icon size, so each write has to keep the other half: 24x20
  // becomes 36x20, then 36x30.
  ASSERT_TRUE(control->Set("ButtonWidth", Variant(std::int32_t{36})));
  ASSERT_TRUE(control->Set("ButtonHeight", Variant(std::int32_t{30})));
  EXPECT_EQ(bar->iconSize(), QSize(36, 30));
  EXPECT_EQ(WriteError(*control, "ButtonHeight", Variant(-5.0f)), host::kInvalidPropertyValue);
  EXPECT_EQ(bar->iconSize(), QSize(36, 30));
}

TEST_F(ControlTest, AWidgetPlacedByAQtLayoutKeepsTheLayoutsGeometry) {
  auto* panel = new QWidget(&window_);
  auto* outer = new QVBoxLayout(panel);
  auto* inner = new QHBoxLayout;
  // The line edit sits in a nested layout. The panel's own layout holds only the inner layout as
  // its item, so a search that stops at the first level would take the line edit for a free
  // widget.
  outer->addLayout(inner);
  auto* managed = new QLineEdit(panel);
  inner->addWidget(managed);
  panel->setGeometry(0, 0, 200, 100);
  window_.show();
  // Read after the window is shown, when the layouts have given the line edit its place.
  const QRect placed = managed->geometry();
  auto control = Control(managed);
  // Valid arguments, so the refusal comes from the layout alone; the same four are accepted for
  // the panel below.
  const Variant move[] = {Variant(1.0f), Variant(2.0f), Variant(3.0f), Variant(4.0f)};
  EXPECT_EQ(control->Call("Move", move).error().number, host::kReadOnly);
  EXPECT_EQ(WriteError(*control, "Width", Variant(5.0f)), host::kReadOnly);
  EXPECT_EQ(managed->geometry(), placed);
  // Its font still follows.
  ASSERT_TRUE(Child(*control, "Font")->Set("Size", Variant(20.0)));
  EXPECT_EQ(managed->font().pointSizeF(), 20.0);
  // The panel itself is placed by hand.
  ASSERT_TRUE(Control(panel)->Call("Move", move));
}

TEST_F(ControlTest, AControlOfADestroyedWidgetFailsWith91) {
  auto* edit = new QLineEdit(&window_);
  auto control = Control(edit);
  // The control object outlives its widget here, and from now on must answer with an error without
  // touching the deleted widget.
  delete edit;
  EXPECT_EQ(ReadError(*control, "Left"), host::kObjectNotSet);
  EXPECT_EQ(WriteError(*control, "Visible", Variant::FromBool(true)), host::kObjectNotSet);
  // A live button answers Move without arguments with kInvalidCall; here the missing widget is
  // reported first.
  EXPECT_EQ(control->Call("Move").error().number, host::kObjectNotSet);
}

}  // namespace
}  // namespace morphel::qt

namespace morphel::qt {
namespace {

// A widget's port has exactly the fonts and bar sizes that its members by name have, with the
// same values: a capability too few would cost a control its tab height, button sizes or fonts.
TEST(ControlProbesTest, AWidgetsPortHasWhatItsMembersHave) {
  QWidget window;
  window.setObjectName("Form1");
  auto* model = new QStandardItemModel(2, 3, &window);
  auto* table = new QTableView(&window);
  table->setModel(model);
  auto* tree = new QTreeView(&window);
  tree->setModel(model);
  // A line has no font and no bar sizes, so this widget exercises the comparison of errors for
  // each member.
  auto* line = new QFrame(&window);
  line->setFrameShape(QFrame::HLine);
  const std::vector<QWidget*> widgets = {new QPushButton("OK", &window),
                                         new QLabel("x", &window),
                                         new QLineEdit(&window),
                                         table,
                                         tree,
                                         new QTabWidget(&window),
                                         new QToolBar(&window),
                                         line};
  auto form = MakeForm(&window);
  const std::pair<const char*, engine::FontSlot> fonts[] = {
      {"Font", engine::FontSlot::Font},
      {"TitleFont", engine::FontSlot::TitleFont},
      {"DayFont", engine::FontSlot::DayFont},
      {"GridFont", engine::FontSlot::GridFont},
      {"HeadFont", engine::FontSlot::HeadFont}};
  const std::pair<const char*, engine::BarSize> bars[] = {
      {"TabHeight", engine::BarSize::TabHeight},
      {"ButtonHeight", engine::BarSize::ButtonHeight},
      {"ButtonWidth", engine::BarSize::ButtonWidth}};
  for (QWidget* widget : widgets) {
    auto control = form->ControlFor(widget);
    // The cast to a reference throws if the control is not a PortObject, so the test fails at once
    // and does not compare with the wrong port.
    engine::ControlPort& port = dynamic_cast<engine::PortObject&>(*control).port();
    // Both ways must agree on whether the member exists, then on its value, or on the error if it
    // is missing. The message names the widget class and the member, since one lambda serves the
    // whole table.
    const auto same = [&](const char* name, const host::Result<double>& native,
                          host::Result<double> by_name) {
      EXPECT_EQ(native.has_value(), by_name.has_value())
          << widget->metaObject()->className() << " " << name;
      if (native && by_name) {
        EXPECT_EQ(*native, *by_name) << widget->metaObject()->className() << " " << name;
      } else if (!native && !by_name) {
        EXPECT_EQ(native.error(), by_name.error())
            << widget->metaObject()->className() << " " << name;
      }
    };
    for (const auto& [name, slot] : fonts) {
      auto font = control->Get(name);
      // By name a font size takes two reads, the font object and then its Size. If the first
      // fails, its error is carried on as the result, so that it can be compared with the one the
      // port gives in a single step.
      auto size =
          font ? font->ToObject() : host::Result<host::ObjectPtr>(std::unexpected(font.error()));
      same(name, port.FontSize(slot),
           size ? host::Then((*size)->Get("Size"), [](const Variant& v) { return v.ToDouble(); })
                : host::Result<double>(std::unexpected(size.error())));
    }
    for (const auto& [name, bar] : bars) {
      same(name, port.Bar(bar),
           host::Then(control->Get(name), [](const Variant& v) { return v.ToDouble(); }));
    }
  }
}

}  // namespace
}  // namespace morphel::qt
