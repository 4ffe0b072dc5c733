// Controls of the in-memory runtime: each kind with the members it really has, and the
// behaviour the layout engine observes.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "morphel/host/names.h"
#include "morphel/sim/runtime.h"

namespace morphel::sim {
namespace {

using host::Variant;
using Vs = std::vector<Variant>;

std::int32_t ErrorOf(const host::Status& s) {
  return s ? 0 : s.error().number;
}
// Get and Call return a Result with a value where Set returns a Status. This overload lets both be
// checked the same way; on success the value is dropped and 0 comes back.
template <class T>
std::int32_t ErrorOf(const host::Result<T>& r) {
  return r ? 0 : r.error().number;
}
float Single(host::Object& o, std::string_view member) {
  auto v = o.Get(member);
  EXPECT_TRUE(v.has_value()) << member;
  return v ? v->ToSingle().value_or(-1) : -1;
}
// Null stands for a failed read as well as for a value that is no object. Tests that dereference
// the result at once rely on the member holding an object.
host::ObjectPtr ObjectOf(host::Object& o, std::string_view member, Vs args = {}) {
  auto v = o.Get(member, args);
  if (!v) return nullptr;
  return v->ToObject().value_or(nullptr);
}

class SimControls : public testing::Test {
 protected:
  // The runtime must be declared before the form, because members are initialized in order of
  // declaration and the form's initializer calls it. The form handle is also released first at the
  // end.
  Runtime rt;
  FormPtr form = rt.CreateForm({.name = "Form1"});
};

struct MemberCase {
  const char* kind;
  const char* member;
  // When false, reading and writing the member must both fail with 438, object doesn't support
  // this property or method.
  bool present;
};

TEST_F(SimControls, EachKindHasTheMembersItReallyHas) {
  const std::vector<MemberCase> cases = {
      {"VB.TextBox", "Left", true},
      {"VB.TextBox", "Font", true},
      {"VB.TextBox", "FontSize", true},
      {"VB.TextBox", "TabHeight", false},
      {"VB.TextBox", "X1", false},
      {"VB.TextBox", "Cols", false},
      {"VB.Label", "AutoSize", true},
      {"VB.Label", "Caption", true},
      {"VB.Line", "X1", true},
      {"VB.Line", "Y2", true},
      {"VB.Line", "Left", false},
      {"VB.Line", "Width", false},
      {"VB.Line", "Font", false},
      {"VB.Line", "Visible", true},
      {"VB.Shape", "Font", false},
      {"VB.Shape", "Width", true},
      {"VB.Frame", "Caption", true},
      {"VB.Frame", "ScaleMode", false},
      {"VB.PictureBox", "ScaleMode", true},
      {"VB.PictureBox", "ScaleWidth", true},
      {"VB.ComboBox", "Height", true},
      {"VB.ListBox", "Columns", true},
      {"VB.CheckBox", "Value", true},
      {"VB.OptionButton", "Caption", true},
      {"VB.Image", "Font", false},
      {"VB.Image", "Picture", true},
      {"VB.Timer", "Left", true},
      {"VB.Timer", "Top", true},
      {"VB.Timer", "Width", false},
      {"VB.Timer", "Height", false},
      {"VB.Timer", "Visible", false},
      {"VB.Timer", "Font", false},
      {"VB.Menu", "Left", false},
      {"VB.Menu", "Top", false},
      {"VB.Menu", "Visible", true},
      {"VB.Menu", "Caption", true},
      {"VB.Menu", "Font", false},
      {"MSFlexGridLib.MSFlexGrid", "Cols", true},
      {"MSHierarchicalFlexGridLib.MSHFlexGrid", "Cols", true},
      {"MSFlexGridLib.MSFlexGrid", "Columns", false},
      {"MSDataGridLib.DataGrid", "Columns", true},
      {"MSDataGridLib.DataGrid", "HeadFont", true},
      {"MSDataGridLib.DataGrid", "Groups", false},
      {"SSDataWidgets_B.SSDBGrid", "Groups", true},
      {"SSDataWidgets_B.SSDBGrid", "Columns", true},
      {"MSComctlLib.ListView", "ColumnHeaders", true},
      {"MSComctlLib.ListView", "Columns", false},
      {"MSComctlLib.TabStrip", "TabFixedHeight", true},
      {"MSComctlLib.TabStrip", "TabFixedWidth", true},
      {"MSComctlLib.TabStrip", "TabHeight", false},
      {"TabDlg.SSTab", "TabHeight", true},
      {"TabDlg.SSTab", "Tab", true},
      {"TabDlg.SSTab", "Tabs", true},
      {"MSComctlLib.Toolbar", "ButtonHeight", true},
      {"MSComctlLib.Toolbar", "ButtonWidth", true},
      {"MSACAL.Calendar", "TitleFont", true},
      {"MSACAL.Calendar", "DayFont", true},
      {"MSACAL.Calendar", "GridFont", true},
      {"MSACAL.Calendar", "Font", false},
      {"MSComCtl2.MonthView", "Font", true},
      {"MSComctlLib.ProgressBar", "Font", false},
      {"MSComctlLib.StatusBar", "Font", true},
      {"MSComctlLib.TreeView", "Font", true},
      {"MSComctlLib.ImageList", "Left", true},
      {"MSComctlLib.ImageList", "Width", false},
      {"MSComctlLib.ImageList", "Visible", false},
      {"Vendor.Unknown", "Left", true},
      {"Vendor.Unknown", "Height", true},
      {"Vendor.Unknown", "Visible", true},
      {"Vendor.Unknown", "Tag", true},
      {"Vendor.Unknown", "Font", false},
  };
  // The counter gives each control a name of its own (C0, C1 and so on), since they share one form
  // and a repeated name is refused with 360.
  int n = 0;
  for (const auto& c : cases) {
    auto control = form->AddControl(c.kind, "C" + std::to_string(n++));
    const auto got = control->Get(c.member);
    EXPECT_EQ(got.has_value(), c.present) << c.kind << "." << c.member;
    if (!c.present) {
      EXPECT_EQ(got.error().number, 438) << c.kind << "." << c.member;
      // The write is tried as well as the read, so that a missing member is refused in both
      // directions and is not created by setting it.
      EXPECT_EQ(ErrorOf(control->Set(c.member, Variant(1.0f))), 438);
    }
  }
}

TEST_F(SimControls, MemberNamesIgnoreLetterCaseAndTypeTestsSeeLinesAndLabels) {
  auto line = form->AddControl("VB.Line", "Line1");
  auto label = form->AddControl("VB.Label", "Label1");
  ASSERT_TRUE(line->Set("x2", Variant(500.0f)));
  EXPECT_FLOAT_EQ(Single(*line, "X2"), 500);
  EXPECT_TRUE(line->IsLine());
  EXPECT_TRUE(label->IsLabel());
  EXPECT_EQ(label->ClassName(), "Label");
  // A line is placed by its end points X1, Y1, X2 and Y2. It has no Left or Top, and Move is
  // missing as well.
  EXPECT_EQ(ErrorOf(line->Call("Move", Vs{Variant(1.0f)})), 438);
}

TEST_F(SimControls, GeometryIsStoredUnroundedAndNegativeSizesAreRefused) {
  auto text = form->AddControl("VB.TextBox", "Text1");
  ASSERT_TRUE(text->Call("Move", Vs{Variant(1.0f), Variant(2.0f), Variant(3.0f), Variant(4.0f)}));
  // A Double is accepted and narrowed to Single. The fraction stays: 100.4 is not rounded to whole
  // twips.
  ASSERT_TRUE(text->Set("Left", Variant(100.4)));
  EXPECT_FLOAT_EQ(Single(*text, "Left"), 100.4f);
  EXPECT_EQ(ErrorOf(text->Set("Width", Variant(-1.0f))), 380);
  EXPECT_EQ(ErrorOf(text->Set("Height", Variant("tall"))), 13);
  // A Move with one bad argument moves nothing.
  EXPECT_EQ(ErrorOf(text->Call("Move", Vs{Variant(9.0f), Variant(9.0f), Variant(-5.0f)})), 380);
  EXPECT_EQ(ErrorOf(text->Call("Move", Vs{})), 450);
  // Values that Single cannot hold, or that are not numbers, never reach the geometry.
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // All three values give 6, overflow. 1e39 is an ordinary finite Double, but lies past the
  // largest Single of about 3.4e38.
  for (const char* member : {"Left", "Top", "Width", "Height"}) {
    EXPECT_EQ(ErrorOf(text->Set(member, Variant(inf))), 6) << member;
    EXPECT_EQ(ErrorOf(text->Set(member, Variant(nan))), 6) << member;
    EXPECT_EQ(ErrorOf(text->Set(member, Variant(1e39))), 6) << member;
  }
  EXPECT_EQ(ErrorOf(text->Call("Move", Vs{Variant(nan)})), 6);
  EXPECT_FLOAT_EQ(Single(*text, "Left"), 100.4f);
  EXPECT_FLOAT_EQ(Single(*text, "Top"), 2);
  EXPECT_FLOAT_EQ(Single(*text, "Width"), 3);
  EXPECT_FLOAT_EQ(Single(*text, "Height"), 4);
  ASSERT_TRUE(text->Call("Move", Vs{Variant(7.0f)}));
  EXPECT_FLOAT_EQ(Single(*text, "Left"), 7);
  EXPECT_FLOAT_EQ(Single(*text, "Top"), 2);
  const auto moves = rt.journal().Of(JournalKind::Move);
  // Of the five Move calls two were accepted, and only these are in the journal. The entry holds
  // the arguments as they were passed: the last Move has one, with no Top filled in from the
  // control.
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[1].object, "Text1");
  EXPECT_EQ(moves[1].args, Vs{Variant(7.0f)});
}

TEST_F(SimControls, ComboBoxHeightIsReadOnlyAndFollowsItsFont) {
  auto combo = form->AddControl("VB.ComboBox", "Combo1");
  const float h = Single(*combo, "Height");
  EXPECT_EQ(ErrorOf(combo->Set("Height", Variant(900.0f))), 383);
  // A height among the arguments refuses the whole call with 383, read-only property, so Left is
  // still 0 afterwards. The same Move without a height goes through.
  EXPECT_EQ(ErrorOf(combo->Call(
                "Move", Vs{Variant(10.0f), Variant(20.0f), Variant(2000.0f), Variant(900.0f)})),
            383);
  EXPECT_FLOAT_EQ(Single(*combo, "Left"), 0);
  ASSERT_TRUE(combo->Call("Move", Vs{Variant(10.0f), Variant(20.0f), Variant(2000.0f)}));
  EXPECT_FLOAT_EQ(Single(*combo, "Width"), 2000);
  EXPECT_FLOAT_EQ(Single(*combo, "Height"), h);
  // The size goes from the default 8.25 to 16.5. The height is compared with the earlier reading,
  // not with a fixed number, as it is derived from the font.
  ASSERT_TRUE(ObjectOf(*combo, "Font")->Set("Size", Variant(16.5f)));
  EXPECT_GT(Single(*combo, "Height"), h);

  // A simple combo (style 1, set as a form file sets it) is sized like any control.
  auto simple = form->AddControl("VB.ComboBox", "Combo2");
  // The style is poked in before user mode is switched on; after that, a Set of Style is refused
  // with 383, as the check below shows.
  ASSERT_TRUE(simple->Poke("Style", Variant(std::int16_t{1})));
  rt.SetUserMode(true);
  EXPECT_EQ(ErrorOf(simple->Set("Style", Variant(std::int16_t{0}))), 383);
  ASSERT_TRUE(
      simple->Call("Move", Vs{Variant(0.0f), Variant(0.0f), Variant(2000.0f), Variant(1500.0f)}));
  EXPECT_FLOAT_EQ(Single(*simple, "Height"), 1500);
}

// Whether a combo box's height follows its font goes with its Style at each change, both ways.
TEST_F(SimControls, AComboBoxsStyleDecidesAtEachChangeWhetherItsHeightIsItsFonts) {
  auto combo = form->AddControl("VB.ComboBox", "Combo1");
  const Vs tall = {Variant(0.0f), Variant(0.0f), Variant(2000.0f), Variant(1500.0f)};
  // The order matters: style 1 comes first and again after 0 and 2, so the height is seen to
  // become free, then fixed, then free once more on the same control.
  for (const std::int16_t style :
       {std::int16_t{1}, std::int16_t{0}, std::int16_t{2}, std::int16_t{1}}) {
    ASSERT_TRUE(combo->Set("Style", Variant(style)));
    const auto moved = combo->Call("Move", tall);
    if (style == 1) {
      ASSERT_TRUE(moved) << style;
      EXPECT_FLOAT_EQ(Single(*combo, "Height"), 1500) << style;
    } else {
      EXPECT_EQ(ErrorOf(moved), 383) << style;
    }
  }
  // A refused value changes nothing: the combo stays simple.
  EXPECT_FALSE(combo->Set("Style", Variant("not a style")));
  EXPECT_TRUE(combo->Call("Move", tall));
}

TEST_F(SimControls, TimerAndMenuLackWhatTheyLack) {
  auto timer = form->AddControl("VB.Timer", "Timer1");
  EXPECT_EQ(ErrorOf(timer->Get("Visible")), 438);
  EXPECT_EQ(ErrorOf(timer->Set("Visible", Variant(host::Boolean::False()))), 438);
  // Move is absent although Left and Top exist, so a timer can be placed only by writing the two
  // properties one at a time.
  EXPECT_EQ(ErrorOf(timer->Call("Move", Vs{Variant(1.0f), Variant(2.0f)})), 438);
  ASSERT_TRUE(timer->Set("Left", Variant(60.0f)));
  auto menu = form->AddControl("VB.Menu", "mnuFile");
  ASSERT_TRUE(menu->Set("Visible", Variant(host::Boolean::False())));
  EXPECT_EQ(menu->Get("Visible")->ToBool().value(), false);
  EXPECT_EQ(ErrorOf(menu->Get("Top")), 438);
}

TEST_F(SimControls, IndexOnlyInsideAControlArray) {
  auto single = form->AddControl("VB.TextBox", "Text1");
  auto element = form->AddControl("VB.TextBox", "Text2", {.index = 3});
  form->AddControl("VB.TextBox", "Text2", {.index = 0});
  // Outside a control array Index exists but has no value to give, so the error is 343, object not
  // an array, and not the 438 of a missing member.
  EXPECT_EQ(ErrorOf(single->Get("Index")), 343);
  EXPECT_EQ(element->Get("Index")->ToInteger().value(), 3);
  EXPECT_EQ(ErrorOf(element->Set("Index", Variant(std::int16_t{4}))), 383);
  EXPECT_EQ(form->FindControl("text2", 3), element);
  // Looked up without an index, the name of an array finds nothing, rather than its first element.
  EXPECT_EQ(form->FindControl("Text2"), nullptr);
  // A name is one control or one array, and an element is there once.
  auto code_of = [&](auto&& add) {
    try {
      add();
    } catch (const host::HostError& e) {
      return e.number();
    }
    return 0;
  };
  // Names are compared without regard to case, so TEXT1 clashes with Text1. The next three calls
  // give 360 for an array named like a single control, an index used twice and a single control
  // named like an array. An empty name and a container that cannot hold controls give 5.
  EXPECT_EQ(code_of([&] { form->AddControl("VB.TextBox", "TEXT1"); }), 360);
  EXPECT_EQ(code_of([&] { form->AddControl("VB.TextBox", "Text1", {.index = 0}); }), 360);
  EXPECT_EQ(code_of([&] { form->AddControl("VB.TextBox", "Text2", {.index = 3}); }), 360);
  EXPECT_EQ(code_of([&] { form->AddControl("VB.TextBox", "Text2"); }), 360);
  EXPECT_EQ(code_of([&] { form->AddControl("VB.TextBox", ""); }), 5);
  EXPECT_EQ(code_of([&] { form->AddControl("VB.TextBox", "T", {.container = single}); }), 5);
  // The three controls are Text1 and the elements 3 and 0 of Text2: a refused add leaves nothing
  // behind on the form.
  EXPECT_EQ(form->Controls().size(), 3u);
}

TEST_F(SimControls, ParentAndContainer) {
  auto frame = form->AddControl("VB.Frame", "Frame1");
  auto inside = form->AddControl("VB.CheckBox", "Check1", {.container = frame});
  auto outside = form->AddControl("VB.CheckBox", "Check2");
  // Parent is the form however deep the control is nested, while Container is the direct holder.
  EXPECT_EQ(ObjectOf(*inside, "Parent"), form);
  EXPECT_EQ(ObjectOf(*inside, "Container"), frame);
  EXPECT_EQ(ObjectOf(*outside, "Container"), form);
  ASSERT_TRUE(outside->Set("Container", Variant(host::ObjectPtr(frame))));
  EXPECT_EQ(outside->container(), frame);
  // By now the check box sits inside this very frame, so accepting it as the frame's container
  // would close a circle.
  EXPECT_EQ(ErrorOf(frame->Set("Container", Variant(host::ObjectPtr(outside)))), 380);
}

TEST_F(SimControls, TabbedContainerParksTheControlsOfHiddenTabs) {
  auto tabs = form->AddControl("TabDlg.SSTab", "SSTab1");
  auto on_first = form->AddControl("VB.TextBox", "Text1", {.container = tabs});
  auto on_second = form->AddControl("VB.TextBox", "Text2", {.container = tabs, .tab = 1});
  auto line = form->AddControl("VB.Line", "Line1", {.container = tabs, .tab = 1});
  ASSERT_TRUE(on_first->Set("Left", Variant(120.0f)));
  // A control on a hidden tab is given its parked position, as a form file holds it.
  ASSERT_TRUE(on_second->Set("Left", Variant(240.0f - 75000.0f)));
  ASSERT_TRUE(line->Set("X1", Variant(100.0f - 75000.0f)));
  ASSERT_TRUE(line->Set("X2", Variant(200.0f - 75000.0f)));
  EXPECT_EQ(on_second->tab(), 1);

  ASSERT_TRUE(tabs->Set("Tab", Variant(std::int16_t{1})));
  // The switch parks the controls of the tab that was left and brings back those of the new one in
  // the same step. A line has no Left, so both X1 and X2 are shifted by the same amount.
  EXPECT_FLOAT_EQ(Single(*on_first, "Left"), 120 - 75000);
  EXPECT_FLOAT_EQ(Single(*on_second, "Left"), 240);
  EXPECT_FLOAT_EQ(Single(*line, "X1"), 100);
  EXPECT_FLOAT_EQ(Single(*line, "X2"), 200);
  // No control belongs to tab 2, so selecting it parks the second box without showing another.
  ASSERT_TRUE(tabs->Set("Tab", Variant(std::int16_t{2})));
  EXPECT_FLOAT_EQ(Single(*on_second, "Left"), 240 - 75000);
  ASSERT_TRUE(tabs->Set("Tab", Variant(std::int16_t{0})));
  EXPECT_FLOAT_EQ(Single(*on_first, "Left"), 120);
  // The control starts with three tabs, 0 to 2, so 3 is refused. The check after it shows that a
  // refused switch shifts no control.
  EXPECT_EQ(ErrorOf(tabs->Set("Tab", Variant(std::int16_t{3}))), 380);
  EXPECT_FLOAT_EQ(Single(*on_first, "Left"), 120);
  ASSERT_TRUE(tabs->Set("TabHeight", Variant(450.0f)));
  EXPECT_FLOAT_EQ(Single(*tabs, "TabHeight"), 450);
  EXPECT_EQ(ErrorOf(tabs->Set("TabHeight", Variant(-1.0f))), 380);
}

TEST_F(SimControls, AutoSizeLabelSizesItselfAndKeepsThatSize) {
  auto label = form->AddControl("VB.Label", "Label1");
  ASSERT_TRUE(label->Set("Caption", Variant("Name")));
  ASSERT_TRUE(label->Set("Width", Variant(3000.0f)));
  EXPECT_FLOAT_EQ(Single(*label, "Width"), 3000);
  ASSERT_TRUE(label->Set("AutoSize", Variant(host::Boolean::True())));
  const float w = Single(*label, "Width"), h = Single(*label, "Height");
  EXPECT_GT(w, 0);
  EXPECT_LT(w, 3000);
  // With AutoSize on, writing a size succeeds but has no effect. Move behaves the same way: it
  // takes the new position and drops the 9000 x 9000, so callers get no error to tell them the
  // size was ignored.
  ASSERT_TRUE(label->Set("Width", Variant(3000.0f)));
  ASSERT_TRUE(
      label->Call("Move", Vs{Variant(50.0f), Variant(60.0f), Variant(9000.0f), Variant(9000.0f)}));
  EXPECT_FLOAT_EQ(Single(*label, "Left"), 50);
  EXPECT_FLOAT_EQ(Single(*label, "Width"), w);
  EXPECT_FLOAT_EQ(Single(*label, "Height"), h);
  ASSERT_TRUE(label->Set("Caption", Variant("Name and more")));
  EXPECT_GT(Single(*label, "Width"), w);
  ASSERT_TRUE(label->Set("Caption", Variant("Two\r\nlines")));
  // A line break in the caption adds a full line of the same font, hence exactly twice the height.
  // The larger font set next must raise it further.
  EXPECT_FLOAT_EQ(Single(*label, "Height"), 2 * h);
  ASSERT_TRUE(ObjectOf(*label, "Font")->Set("Size", Variant(16.5f)));
  EXPECT_GT(Single(*label, "Height"), 2 * h);
}

TEST_F(SimControls, FlexGridColumnWidthsAreIndexedFromZero) {
  auto grid = form->AddControl("MSFlexGridLib.MSFlexGrid", "Grid1");
  ASSERT_TRUE(grid->Set("Cols", Variant(3)));
  ASSERT_TRUE(grid->Set("ColWidth", Variant(1200), Vs{Variant(0)}));
  ASSERT_TRUE(grid->Set("ColWidth", Variant(800), Vs{Variant(2)}));
  EXPECT_EQ(grid->Get("ColWidth", Vs{Variant(0)})->ToLong().value(), 1200);
  // A property with an index can also be read through Call, which gives the stored width just as
  // Get does.
  EXPECT_EQ(grid->Call("ColWidth", Vs{Variant(2)})->ToLong().value(), 800);
  // With three columns the valid indexes are 0 to 2, so -1 and 3 are the nearest wrong ones. Both
  // reading and writing give 381, as does leaving the index out.
  for (int bad : {-1, 3}) {
    EXPECT_EQ(ErrorOf(grid->Get("ColWidth", Vs{Variant(bad)})), 381) << bad;
    EXPECT_EQ(ErrorOf(grid->Set("ColWidth", Variant(5), Vs{Variant(bad)})), 381) << bad;
  }
  EXPECT_EQ(ErrorOf(grid->Get("ColWidth")), 381);
  EXPECT_EQ(ErrorOf(grid->Set("Cols", Variant(-1))), 380);
  // Going from three columns to two drops column 2, and its index becomes invalid, while column 0
  // keeps its width of 1200.
  ASSERT_TRUE(grid->Set("Cols", Variant(2)));
  EXPECT_EQ(ErrorOf(grid->Get("ColWidth", Vs{Variant(2)})), 381);
  EXPECT_EQ(grid->Get("ColWidth", Vs{Variant(0)})->ToLong().value(), 1200);
}

TEST_F(SimControls, DataGridColumnsAndGroupedGridGroups) {
  auto grid = form->AddControl("MSDataGridLib.DataGrid", "DataGrid1");
  auto columns = ObjectOf(*grid, "Columns");
  ASSERT_NE(columns, nullptr);
  EXPECT_EQ(columns->Get("Count")->ToLong().value(), 2);
  auto first = ObjectOf(*columns, "Item", Vs{Variant(0)});
  ASSERT_TRUE(first->Set("Width", Variant(1500.0f)));
  // The width was set on the object from the collection's Item and is read through the grid's
  // indexed Columns: both ways lead to the same column, not to a copy.
  EXPECT_FLOAT_EQ(Single(*ObjectOf(*grid, "Columns", Vs{Variant(0)}), "Width"), 1500);
  EXPECT_EQ(ErrorOf(first->Set("Width", Variant(-1.0f))), 380);
  // The grid starts with two columns, so index 2 is one past the end. The collection answers with
  // 9, subscript out of range, where the flex grid's ColWidth gives 381.
  EXPECT_EQ(ErrorOf(columns->Get("Item", Vs{Variant(2)})), 9);
  ASSERT_TRUE(columns->Call("Add", Vs{Variant(2)}));
  EXPECT_EQ(columns->Get("Count")->ToLong().value(), 3);
  ASSERT_NE(ObjectOf(*grid, "HeadFont"), ObjectOf(*grid, "Font"));

  auto grouped = form->AddControl("SSDataWidgets_B.SSDBGrid", "SSDBGrid1");
  auto groups = ObjectOf(*grouped, "Groups");
  EXPECT_EQ(groups->Get("Count")->ToLong().value(), 0);
  // Add returns the new group, so its width and columns can be set without looking it up again.
  auto group = groups->Call("Add", Vs{}).value().ToObject().value();
  ASSERT_TRUE(group->Set("Width", Variant(3000.0f)));
  auto group_columns = ObjectOf(*group, "Columns");
  ASSERT_TRUE(group_columns->Call("Add", Vs{}));
  ASSERT_TRUE(group_columns->Call("Add", Vs{}));
  ASSERT_TRUE(ObjectOf(*group_columns, "Item", Vs{Variant(1)})->Set("Width", Variant(700.0f)));
  // With groups, the grid's columns are its groups' columns.
  auto all = ObjectOf(*grouped, "Columns");
  EXPECT_EQ(all->Get("Count")->ToLong().value(), 2);
  // With a single group, index 1 of the grid's Columns is column 1 of that group, so the 700 set
  // through the group shows up here.
  EXPECT_FLOAT_EQ(Single(*ObjectOf(*all, "Item", Vs{Variant(1)}), "Width"), 700);
}

TEST_F(SimControls, ListViewHeadersAndToolbarButtonSizes) {
  auto list = form->AddControl("MSComctlLib.ListView", "ListView1");
  auto headers = ObjectOf(*list, "ColumnHeaders");
  // The arguments go by position: index, key, text, width. The empty first value leaves the index
  // unset, and the header is then found at Item 0.
  ASSERT_TRUE(headers->Call("Add", Vs{Variant(), Variant("k"), Variant("Name"), Variant(900.0f)}));
  auto first = ObjectOf(*headers, "Item", Vs{Variant(0)});
  EXPECT_EQ(first->Get("Text")->ToText().value(), "Name");
  EXPECT_FLOAT_EQ(Single(*first, "Width"), 900);

  auto bar = form->AddControl("MSComctlLib.Toolbar", "Toolbar1");
  ASSERT_TRUE(bar->Set("ButtonHeight", Variant(std::int32_t{450})));
  EXPECT_FLOAT_EQ(Single(*bar, "ButtonHeight"), 450);
  EXPECT_EQ(ErrorOf(bar->Set("ButtonWidth", Variant(-10.0f))), 380);
  EXPECT_EQ(ErrorOf(bar->Set("ButtonWidth", Variant("wide"))), 13);
  // Neither refused write, the negative one or the text, has replaced the default button width.
  EXPECT_GT(Single(*bar, "ButtonWidth"), 0);
}

TEST_F(SimControls, EachControlOwnsItsFonts) {
  auto a = form->AddControl("VB.TextBox", "Text1");
  auto b = form->AddControl("VB.TextBox", "Text2");
  auto calendar = form->AddControl("MSACAL.Calendar", "Calendar1");
  ASSERT_TRUE(ObjectOf(*a, "Font")->Set("Size", Variant(14.0f)));
  EXPECT_FLOAT_EQ(Single(*ObjectOf(*b, "Font"), "Size"), 8.25f);
  // Assigning a font copies its settings and not the object: Text2 takes over the size of 14, but
  // the two controls still hold different font objects. Sharing one would let a later change to
  // one control alter the other.
  ASSERT_TRUE(b->Set("Font", Variant(ObjectOf(*a, "Font"))));
  EXPECT_FLOAT_EQ(Single(*b, "FontSize"), 14);
  EXPECT_NE(ObjectOf(*a, "Font"), ObjectOf(*b, "Font"));
  EXPECT_NE(ObjectOf(*calendar, "TitleFont"), ObjectOf(*calendar, "DayFont"));
  EXPECT_EQ(ErrorOf(a->Set("Font", Variant(1.0f))), 424);
}

TEST_F(SimControls, AFontHeldOutlivesItsControlAndStillChangesOnlyItsControl) {
  // The same object each time it is read; kept after its control and form are gone, it still
  // reads and writes; a label's font still sizes the label.
  auto label = form->AddControl("VB.Label", "Label1");
  ASSERT_TRUE(label->Set("AutoSize", Variant(true)));
  ASSERT_TRUE(label->Set("Caption", Variant("Wide caption")));
  const float narrow = Single(*label, "Width");
  host::ObjectPtr font = ObjectOf(*label, "Font");
  EXPECT_EQ(font, ObjectOf(*label, "Font"));
  // The object read through the property is the very one that font() returns, so a change made
  // through either is seen by the other.
  EXPECT_EQ(font.get(), label->font().get());
  ASSERT_TRUE(font->Set("Size", Variant(16.0f)));
  EXPECT_FLOAT_EQ(Single(*label, "FontSize"), 16);
  EXPECT_GT(Single(*label, "Width"), narrow);
  auto other = form->AddControl("VB.Label", "Label2");
  EXPECT_FLOAT_EQ(Single(*other, "FontSize"), 8.25f);
  // The control is removed from the form and then the test's handles to both are dropped. The held
  // font must not depend on the label it used to resize, which is why it is written as well as
  // read afterwards.
  ASSERT_TRUE(form->RemoveControl(label));
  label.reset();
  form.reset();
  EXPECT_FLOAT_EQ(Single(*font, "Size"), 16);
  EXPECT_TRUE(font->Set("Bold", Variant(true)));
  EXPECT_TRUE(font->Get("Bold")->ToBool().value_or(false));
}

TEST_F(SimControls, RegisteredKindHasExactlyItsDescribedMembers) {
  // Without a size the kind has no Width, and Move accepts a position alone: two arguments pass, a
  // third gives 450. The font flag also brings FontSize. Spin is handed the control and its
  // arguments, so two arguments yield "Gauge1:2".
  rt.RegisterKind({.class_name = "Vendor.Gauge",
                   .has_size = false,
                   .has_visible = false,
                   .has_font = true,
                   .properties = {{.name = "Needle",
                                   .default_value = Variant(std::int16_t{5}),
                                   .read_only_at_run_time = true}},
                   .methods = {{.name = "Spin", .call = [](Control& c, host::Args args) {
                                  return host::Result<Variant>(
                                      Variant(c.name() + ":" + std::to_string(args.size())));
                                }}}});
  EXPECT_TRUE(rt.HasKind("vendor.gauge"));
  auto gauge = form->AddControl("Vendor.Gauge", "Gauge1");
  EXPECT_EQ(gauge->Get("Needle")->ToInteger().value(), 5);
  // The default value is an Integer, and written values are converted to that type, so 7.4 is
  // stored as 7. This write must come before SetUserMode(true), after which the property is
  // read-only and gives 383.
  ASSERT_TRUE(gauge->Set("Needle", Variant(7.4)));
  EXPECT_EQ(gauge->Get("Needle")->ToInteger().value(), 7);
  rt.SetUserMode(true);
  EXPECT_EQ(ErrorOf(gauge->Set("Needle", Variant(1))), 383);
  EXPECT_EQ(gauge->Call("Spin", Vs{Variant(1), Variant(2)})->ToText().value(), "Gauge1:2");
  EXPECT_EQ(ErrorOf(gauge->Get("Width")), 438);
  EXPECT_EQ(ErrorOf(gauge->Get("Visible")), 438);
  ASSERT_TRUE(gauge->Call("Move", Vs{Variant(1.0f), Variant(2.0f)}));
  EXPECT_EQ(ErrorOf(gauge->Call("Move", Vs{Variant(1.0f), Variant(2.0f), Variant(3.0f)})), 450);
  EXPECT_FLOAT_EQ(Single(*gauge, "Top"), 2);
  EXPECT_TRUE(gauge->Get("FontSize").has_value());
  // A class name that the runtime already knows, here a built-in one, cannot be registered again;
  // the refusal is thrown, not returned.
  EXPECT_THROW(rt.RegisterKind({.class_name = "VB.TextBox"}), host::HostError);
}

class SimUserControl : public SimControls {
 protected:
  // The component's own members, as the real one would answer them.
  struct Inner : host::Object {
    host::Result<Variant> Get(std::string_view member, host::Args) override {
      if (host::SameName(member, "AutoResizeControls")) return Variant(host::Boolean::True());
      // Every other name gets 438, so a member that succeeds or fails with a different number was
      // not answered here.
      return host::Fail(438);
    }
    host::Status Set(std::string_view member, const Variant& v, host::Args) override {
      if (!host::SameName(member, "AutoResizeControls")) return host::Fail(438);
      last = v;
      return {};
    }
    host::Result<Variant> Call(std::string_view member, host::Args args) override {
      return Get(member, args);
    }
    std::string_view ClassName() const override { return "Morphel"; }
    // Holds the value of the last accepted Set. Get does not use it and returns True whatever was
    // written, so forwarding of a write is checked on this field and not by reading the property
    // back.
    Variant last;
  };
};

TEST_F(SimUserControl, ExtenderLivesInTheRuntimeAndTheRestIsForwarded) {
  auto ctl = form->AddControl(kMorphelClass, "Morphel1");
  EXPECT_EQ(ErrorOf(ctl->Get("AutoResizeControls")), 438);  // nothing attached yet
  auto inner = std::make_shared<Inner>();
  ctl->SetInner(inner);
  EXPECT_EQ(ctl->Get("AutoResizeControls")->ToBool().value(), true);
  ASSERT_TRUE(ctl->Set("AutoResizeControls", Variant(host::Boolean::False())));
  EXPECT_EQ(inner->last, Variant(host::Boolean::False()));
  // Inner would refuse Tag with 438, so success here shows that the runtime keeps it. The 343 for
  // Index is likewise the runtime's own answer.
  ASSERT_TRUE(ctl->Set("Tag", Variant("ex_all")));
  EXPECT_EQ(ctl->Get("Tag")->ToText().value(), "ex_all");
  EXPECT_EQ(ErrorOf(ctl->Get("Index")), 343);
  EXPECT_EQ(ErrorOf(ctl->Get("Font")), 438);
  EXPECT_EQ(ObjectOf(*ctl, "Parent"), form);
  EXPECT_EQ(ctl->ClassName(), "Morphel");
}

TEST_F(SimUserControl, SiteReportsTheExtenderAndTheHookSnapsItBack) {
  auto ctl = form->AddControl(kMorphelClass, "Morphel1");
  auto site = ctl->site();
  ASSERT_NE(site, nullptr);
  EXPECT_EQ(form->AddControl("VB.TextBox", "Text1")->site(), nullptr);
  int hooks = 0;
  // The hook changes the size and so runs again inside itself. The width goes from 2000 to 480 in
  // the first run, which starts the second; there both writes find 480 already in place, cause no
  // further run, and the recursion ends. Without the rule that an unchanged size does not call the
  // hook, it would never stop.
  ctl->SetResizeHook([&] {
    ++hooks;
    (void)site->SetWidth(480);
    (void)site->SetHeight(480);
  });
  ASSERT_TRUE(ctl->Set("Width", Variant(2000.0f)));
  EXPECT_FLOAT_EQ(site->Width().value(), 480);
  EXPECT_FLOAT_EQ(Single(*ctl, "Width"), 480);
  EXPECT_EQ(hooks, 2);  // the drag, then the snap's own change of width
  ASSERT_TRUE(ctl->Call("Move", Vs{Variant(10.0f), Variant(10.0f)}));
  EXPECT_EQ(hooks, 2);  // a move that keeps the size
  EXPECT_EQ(site->Parent().value(), form);
  EXPECT_EQ(site->UserMode().value(), false);
  rt.SetUserMode(true);
  EXPECT_EQ(site->UserMode().value(), true);
  site->PropertyChanged("ResizeFonts");
  // The notification is recorded with the control's name as the object and the property's name as
  // the text.
  const auto changed = rt.journal().Of(JournalKind::PropertyChanged);
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0].object, "Morphel1");
  EXPECT_EQ(changed[0].text, "ResizeFonts");
  EXPECT_EQ(ErrorOf(site->SetWidth(-1)), 380);
}

TEST_F(SimUserControl, SiteWidthIsInTwipsOnAPixelForm) {
  auto pixel_form = rt.CreateForm({.name = "Form2", .scale_mode = 3});
  auto ctl = pixel_form->AddControl(kMorphelClass, "Morphel1");
  // At 15 twips to a pixel the 480 twips that the site reports are 32 pixels on this form. The
  // other way round, 600 twips written through the site read as 40 pixels.
  EXPECT_FLOAT_EQ(Single(*ctl, "Width"), 32);
  EXPECT_FLOAT_EQ(ctl->site()->Width().value(), 480);
  ASSERT_TRUE(ctl->site()->SetHeight(600));
  EXPECT_FLOAT_EQ(Single(*ctl, "Height"), 40);
}

TEST(SimDialogs, QueuedAnswersInOrderThenTheDefault) {
  Runtime rt;
  auto& dialogs = rt.dialogs();
  dialogs.QueueAnswer(host::kAnswerYes);
  EXPECT_EQ(dialogs.MsgBox("Change it?", host::kYesNoExclamation, "Morphel").value(), 6);
  // The single queued answer was used up by the first question, so this one gets the default, 7
  // for No, until SetDefaultAnswer replaces it with Yes.
  EXPECT_EQ(dialogs.MsgBox("Again?", host::kYesNoExclamation, "Morphel").value(), 7);
  dialogs.SetDefaultAnswer(host::kAnswerYes);
  EXPECT_EQ(dialogs.MsgBox("Once more?", 0, "").value(), 6);
  ASSERT_EQ(dialogs.messages().size(), 3u);
  EXPECT_EQ(dialogs.messages()[0].prompt, "Change it?");
  // The value 52 is the sum of 4 for the Yes and No buttons and 48 for the exclamation icon.
  EXPECT_EQ(dialogs.messages()[0].buttons, 52);
  EXPECT_EQ(dialogs.messages()[0].title, "Morphel");
  ASSERT_TRUE(dialogs.ShowAbout("Morphel", "1.0"));
  ASSERT_EQ(dialogs.abouts().size(), 1u);
  EXPECT_EQ(rt.journal().Count(JournalKind::MsgBox), 3u);
  EXPECT_EQ(rt.journal().Count(JournalKind::About), 1u);
}

TEST(Screen, SizeInTwipsFollowsPixelsAndDensity) {
  Runtime rt({.width_px = 1024, .height_px = 768, .twips_per_pixel = 15});
  EXPECT_FLOAT_EQ(rt.screen().Width().value(), 15360);
  rt.screen().SetPixels(1280, 1024);
  rt.screen().SetTwipsPerPixel(12, 12);
  // The width stays the same although both of its factors changed: 1024 * 15 and 1280 * 12 are
  // both 15360. The height, 1024 * 12 = 12288, shows that the new values are in use.
  EXPECT_FLOAT_EQ(rt.screen().Width().value(), 15360);
  EXPECT_FLOAT_EQ(rt.screen().Height().value(), 12288);
  EXPECT_FLOAT_EQ(rt.screen().TwipsPerPixelY().value(), 12);
}

}  // namespace
}  // namespace morphel::sim
