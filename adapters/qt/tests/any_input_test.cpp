// Every member of every kind of widget, with values and argument lists of every type: nothing
// may crash, and every refusal is a host error with a number.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QTreeView>
#include <cmath>
#include <limits>

#include "test_support.h"

namespace morphel::qt {
namespace {

using host::Variant;
using testing::Number;

// Tries each object with 33 member names and 15 argument lists, and each such pair with a Get, a
// Call and 12 Sets: 33 x 15 x 14 = 6,930 calls an object. Nothing is reset in between, so later
// calls also meet the state that earlier ones left.
TEST(AnyInput, NoMemberCrashesOnAnyValueOrArguments) {
  QWidget window;
  window.resize(300, 200);
  new QLineEdit(&window);
  new QLabel("label", &window);
  auto* line = new QFrame(&window);
  // With this shape the port takes the frame for a line, which brings X1 to Y2 into play.
  line->setFrameShape(QFrame::VLine);
  auto* table = new QTableView(&window);
  // The two columns give the header sections, so that column reads and writes have something to
  // act on.
  table->setModel(new QStandardItemModel(2, 2, table));
  auto* tree = new QTreeView(&window);
  tree->setModel(new QStandardItemModel(2, 2, tree));
  auto* tabs = new QTabWidget(&window);
  tabs->addTab(new QWidget, "a");
  new QToolBar(&window);
  window.show();
  auto form = MakeForm(&window);

  // All names go to all objects, so a label is asked for TabHeight and a tab widget for AutoSize.
  const char* members[] = {"Left",         "Top",      "Width",       "Height",       "Move",
                           "Visible",      "Tag",      "Name",        "Index",        "Parent",
                           "Container",    "Font",     "X1",          "Y1",           "X2",
                           "Y2",           "AutoSize", "Caption",     "Cols",         "ColWidth",
                           "Columns",      "HeadFont", "TabHeight",   "ButtonHeight", "ButtonWidth",
                           "Text",         "Enabled",  "WindowState", "ScaleWidth",   "Picture",
                           "PaintPicture", "",         "Item"};
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Variant values[] = {Variant(),
                            Variant::FromBool(true),
                            Variant(std::int16_t{-1}),
                            Variant(std::numeric_limits<std::int32_t>::max()),
                            Variant(std::numeric_limits<std::int32_t>::min()),
                            Variant(-0.5f),
                            Variant(nan),
                            Variant(1e300),
                            Variant("abc"),
                            Variant("12"),
                            Variant(host::ObjectPtr()),
                            Variant(host::ObjectPtr(form))};
  // One empty list to begin with, for access without arguments; then one list for each value.
  std::vector<std::vector<Variant>> arg_lists = {{}};
  for (const Variant& value : values) arg_lists.push_back({value});
  // Five arguments, one more than the Move at the end of the test passes.
  arg_lists.push_back(std::vector<Variant>(5, Variant(std::int32_t{1})));
  arg_lists.push_back({Variant(nan), Variant(-1.0f), Variant(-1.0f), Variant(-1.0f)});

  std::vector<host::ObjectPtr> objects = form->Controls();
  objects.push_back(form);
  // Walks a second list from the form, because push_back may move the elements of `objects`.
  for (const auto& control : form->Controls()) {
    for (const char* sub : {"Font", "Columns", "HeadFont", "Picture"}) {
      // A refusal, or an answer that is no object, adds nothing.
      if (auto child = control->Get(sub); child && child->AsObject())
        objects.push_back(*child->AsObject());
    }
  }
  for (const auto& object : objects) {
    for (const char* member : members) {
      for (const auto& args : arg_lists) {
        auto got = object->Get(member, args);
        EXPECT_TRUE(got || got.error().number > 0);
        auto called = object->Call(member, args);
        EXPECT_TRUE(called || called.error().number > 0);
        for (const Variant& value : values) {
          auto set = object->Set(member, value, args);
          EXPECT_TRUE(set || set.error().number > 0);
        }
      }
    }
  }
  // The window is still a window: within a few desktops, read back as it is, and it takes a
  // plain Move.
  const QSize desktops = window.screen()->virtualSize() * 4;
  // Sizes such as 2147483647 and 1e300 were written above, and none may leave the window larger
  // than this.
  EXPECT_LE(window.width(), desktops.width());
  EXPECT_LE(window.height(), desktops.height());
  EXPECT_EQ(Number(*form, "Width"), window.frameGeometry().width());
  EXPECT_EQ(Number(*form, "Height"), window.frameGeometry().height());
  const Variant move[] = {Variant(10.0f), Variant(20.0f), Variant(300.0f), Variant(200.0f)};
  ASSERT_TRUE(form->Call("Move", move));
  // Pending events run first, since a window system may carry out a move or resize later. The
  // frame is compared because the form's Width and Height are outer sizes.
  QApplication::processEvents();
  EXPECT_EQ(window.frameGeometry(), QRect(10, 20, 300, 200));
}

}  // namespace
}  // namespace morphel::qt
