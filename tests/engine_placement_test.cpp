// Placement of one control from its reference layout: the arithmetic on real control kinds,
// the Move calls per kind, fonts, tab and button sizes, column widths and Tag exclusions.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "morphel/engine/module.h"
#include "morphel/engine/placement.h"
#include "morphel/engine/settings.h"
#include "morphel/sim/runtime.h"

namespace morphel::engine {
namespace {

using host::Variant;

// A member that is missing or not a number gives -1e9, far from any expected value, so the
// comparison fails instead of an empty result being dereferenced.
double Number(sim::Control& control, std::string_view member, host::Args args = {}) {
  auto value = control.Peek(member, args);
  if (!value) return -1e9;
  return value->ToDouble().value_or(-1e9);
}

// Three things can be missing: the member, the object in it, and a readable size. Each gives -1.
double FontSize(sim::Control& control, std::string_view member) {
  auto font = control.Peek(member);
  if (!font) return -1;
  auto object = font->ToObject();
  if (!object || !*object) return -1;
  auto size = (*object)->Get("Size");
  return size ? size->ToDouble().value_or(-1) : -1;
}

void SetFontSize(sim::Control& control, std::string_view member, double size) {
  auto font = control.Peek(member);
  ASSERT_TRUE(font) << member;
  ASSERT_TRUE((*font->ToObject())->Set("Size", Variant(size)));
}

// Entries are put into the registry directly and the percentages passed to PlaceControl, so each
// test picks its own reference layout and scale without resizing a form or running a pass. Of
// pass_ only ResizeFonts has an effect.
class PlacementTest : public ::testing::Test {
 protected:
  PlacementTest() {
    runtime_.SetUserMode(true);
    form_ = runtime_.CreateForm(sim::FormSpec{.name = "Form1"});
  }

  // A control of `kind` with the given properties and an entry made from `record`.
  sim::ControlPtr Add(std::string_view kind, std::string_view name, ControlRecord record,
                      std::initializer_list<std::pair<std::string_view, Variant>> props = {}) {
    auto control = form_->AddControl(kind, name);
    for (const auto& [member, value] : props) EXPECT_TRUE(control->Poke(member, value)) << member;
    // The names are filled in here because the control finds its entry by them; callers set only
    // the layout. `record` is a copy, so one record can serve several controls.
    record.Name = std::string(name);
    record.FormName = "Form1";
    EXPECT_TRUE(module_.registry.AppendControlRecord(std::move(record)));
    return control;
  }

  void Place(sim::Control& control, std::int32_t width_percent, std::int32_t height_percent) {
    PlaceControl(module_, control, "Form1", width_percent, height_percent, pass_.ResizeFonts);
  }

  // The journal holds the Moves of all controls of the runtime, so they are told apart by display
  // name. It is not cleared between calls, so a second Place adds to what is returned.
  std::vector<std::vector<Variant>> Moves(const sim::Control& control) {
    std::vector<std::vector<Variant>> out;
    for (const auto& entry : runtime_.journal().Of(sim::JournalKind::Move)) {
      if (entry.object == control.DisplayName()) out.push_back(entry.args);
    }
    return out;
  }

  // Font, tab, button and column values stay at the record's defaults; a test that needs them sets
  // them on the result.
  static ControlRecord Geometry(std::int32_t left, std::int32_t top, std::int32_t width,
                                std::int32_t height) {
    ControlRecord record;
    record.Left = left;
    record.Top = top;
    record.Width = width;
    record.Height = height;
    return record;
  }

  sim::Runtime runtime_;
  sim::FormPtr form_;
  Module module_;
  EngineSettings pass_;
};

TEST_F(PlacementTest, ScalesTheReferenceGeometryWithTruncationTowardZero) {
  struct Case {
    ControlRecord record;
    std::int32_t width_percent, height_percent;
    double left, top, width, height;
  };
  // The product is divided by 100 and its fraction dropped: 333 x 150 = 49950 gives 499, and -333
  // gives -499, not -500. In the last case 1999 x 33 = 65967 gives 659, and a height of 1 x 67
  // gives 0.
  const std::vector<Case> cases = {
      {Geometry(1000, 500, 2000, 300), 150, 100, 1500, 500, 3000, 300},
      {Geometry(333, 333, 333, 333), 150, 150, 499, 499, 499, 499},
      {Geometry(-333, -333, 400, 300), 150, 150, -499, -499, 600, 450},
      {Geometry(1000, 500, 2000, 300), 100, 100, 1000, 500, 2000, 300},
      {Geometry(1000, 500, 2000, 300), 50, 200, 500, 1000, 1000, 600},
      {Geometry(1999, 199, 99, 1), 33, 67, 659, 133, 32, 0},
  };
  int n = 0;
  for (const auto& c : cases) {
    auto box = Add("VB.TextBox", "Text" + std::to_string(n++), c.record);
    Place(*box, c.width_percent, c.height_percent);
    EXPECT_EQ(Number(*box, "Left"), c.left) << box->name();
    EXPECT_EQ(Number(*box, "Top"), c.top) << box->name();
    EXPECT_EQ(Number(*box, "Width"), c.width) << box->name();
    EXPECT_EQ(Number(*box, "Height"), c.height) << box->name();
  }
}

TEST_F(PlacementTest, AnOverflowingProductFailsOnlyItsOwnValue) {
  // 30,000,000 x 150 passes the 32-bit range: that value stays 0, the others are placed.
  auto box = Add("VB.TextBox", "Text1", Geometry(30000000, 500, 2000, 300));
  // The result would fit, but the product before the division is 4,500,000,000, above
  // 2,147,483,647.
  Place(*box, 150, 100);
  const auto moves = Moves(*box);
  ASSERT_FALSE(moves.empty());
  // Only the first Move is compared: it carries all four values as 32-bit integers, with 0 in the
  // place of the one that failed.
  EXPECT_EQ(moves.front(),
            (std::vector<Variant>{Variant(std::int32_t{0}), Variant(std::int32_t{500}),
                                  Variant(std::int32_t{3000}), Variant(std::int32_t{300})}));
}

TEST_F(PlacementTest, ParkedControlStaysParked) {
  auto box =
      Add("VB.TextBox", "Text1", Geometry(1000, 500, 2000, 300), {{"Left", Variant(-74000.0f)}});
  Place(*box, 150, 100);
  // The starting -74000 is 1000 - 75000, the reference position pushed off to the left. The
  // reference is scaled as usual to 1500 and the 75000 taken off again, so the offset itself is
  // not scaled.
  EXPECT_EQ(Number(*box, "Left"), 1500 - 75000);
  EXPECT_EQ(Number(*box, "Width"), 3000);
}

TEST_F(PlacementTest, MoveCallsFollowTheKind) {
  auto text = Add("VB.TextBox", "Text1", Geometry(100, 200, 300, 400));
  auto fixed = Add("VB.Label", "Label1", Geometry(100, 200, 300, 400),
                   {{"AutoSize", Variant::FromBool(false)}});
  auto sized = Add("VB.Label", "Label2", Geometry(100, 200, 300, 400),
                   {{"AutoSize", Variant::FromBool(true)}});
  // The three controls differ: the text box gets Moves with four, three and two arguments, the
  // fixed label one Move with all four, and the label that sizes itself one with the position
  // only.
  for (auto* control : {text.get(), fixed.get(), sized.get()}) Place(*control, 200, 100);

  const auto i = [](std::int32_t v) { return Variant(v); };
  EXPECT_EQ(Moves(*text),
            (std::vector<std::vector<Variant>>{
                {i(200), i(200), i(600), i(400)}, {i(200), i(200), i(600)}, {i(200), i(200)}}));
  EXPECT_EQ(Moves(*fixed), (std::vector<std::vector<Variant>>{{i(200), i(200), i(600), i(400)}}));
  EXPECT_EQ(Moves(*sized), (std::vector<std::vector<Variant>>{{i(200), i(200)}}));
}

TEST_F(PlacementTest, ComboBoxThatRefusesAHeightStillGetsPositionAndWidth) {
  auto combo = Add("VB.ComboBox", "Combo1", Geometry(100, 200, 1000, 3000));
  // Read before placing, to be compared afterwards. The Move with a height of 6000 is refused; the
  // shorter ones still bring the position and a width of 2000.
  const double height = Number(*combo, "Height");
  Place(*combo, 200, 200);
  EXPECT_EQ(Number(*combo, "Left"), 200);
  EXPECT_EQ(Number(*combo, "Top"), 400);
  EXPECT_EQ(Number(*combo, "Width"), 2000);
  EXPECT_EQ(Number(*combo, "Height"), height);
}

TEST_F(PlacementTest, LineEndPointsFollowTheForm) {
  // For a line the record's Width and Height hold the second end point, not an extent: X2 becomes
  // 900 x 2 = 1800. The end points are set as properties, so no Move is made.
  auto line = Add("VB.Line", "Line1", Geometry(300, 600, 900, 1200));
  Place(*line, 200, 100);
  EXPECT_EQ(Number(*line, "X1"), 600);
  EXPECT_EQ(Number(*line, "Y1"), 600);
  EXPECT_EQ(Number(*line, "X2"), 1800);
  EXPECT_EQ(Number(*line, "Y2"), 1200);
  EXPECT_TRUE(Moves(*line).empty());
}

TEST_F(PlacementTest, FontsFollowTheSmallerPercentOnlyWhenAsked) {
  ControlRecord record = Geometry(0, 0, 2000, 2000);
  record.FontSize = 10;
  record.TitleFontSize = 10;
  record.DayFontSize = 8;
  record.GridFontSize = 8;
  record.TabHeight = 400;
  record.ButtonHeight = 300;
  record.ButtonWidth = 400;
  auto text = Add("VB.TextBox", "Text1", record);
  auto calendar = Add("MSACAL.Calendar", "Calendar1", record);
  auto tabs = Add("TabDlg.SSTab", "Tabs1", record);
  auto toolbar = Add("MSComctlLib.Toolbar", "Toolbar1", record);
  // The first half expects this size unchanged, so it is read before anything is placed.
  const double title = FontSize(*calendar, "TitleFont");

  // Tab and button sizes follow the form even with fonts switched off: 400 x 120 / 100 = 480 for
  // the tabs, 400 x 150 / 100 = 600 for the button width.
  pass_.ResizeFonts = false;
  for (auto* control : {text.get(), calendar.get(), tabs.get(), toolbar.get()}) {
    Place(*control, 150, 120);
  }
  EXPECT_DOUBLE_EQ(FontSize(*text, "Font"), 8.25);
  EXPECT_DOUBLE_EQ(FontSize(*calendar, "TitleFont"), title);
  EXPECT_EQ(Number(*tabs, "TabHeight"), 480);
  EXPECT_EQ(Number(*toolbar, "ButtonHeight"), 360);
  EXPECT_EQ(Number(*toolbar, "ButtonWidth"), 600);

  // 8 x 120 / 100 = 9.6 has no exact binary form, hence the comparison as floats for the day and
  // grid fonts.
  pass_.ResizeFonts = true;
  Place(*text, 150, 120);
  Place(*calendar, 150, 120);
  EXPECT_DOUBLE_EQ(FontSize(*text, "Font"), 12);
  EXPECT_DOUBLE_EQ(FontSize(*calendar, "TitleFont"), 12);
  EXPECT_FLOAT_EQ(static_cast<float>(FontSize(*calendar, "DayFont")), 9.6f);
  EXPECT_FLOAT_EQ(static_cast<float>(FontSize(*calendar, "GridFont")), 9.6f);
  // The width the smaller: 10 points at 120 % are 12 again, not the 15 of the height's 150 %.
  Place(*text, 120, 150);
  Place(*calendar, 120, 150);
  EXPECT_DOUBLE_EQ(FontSize(*text, "Font"), 12);
  EXPECT_DOUBLE_EQ(FontSize(*calendar, "TitleFont"), 12);
  EXPECT_FLOAT_EQ(static_cast<float>(FontSize(*calendar, "DayFont")), 9.6f);
  // Back at 100 % the reference sizes return exactly, which they would not if each call scaled the
  // current font.
  Place(*text, 100, 100);
  Place(*calendar, 100, 100);
  EXPECT_DOUBLE_EQ(FontSize(*text, "Font"), 10);
  EXPECT_DOUBLE_EQ(FontSize(*calendar, "DayFont"), 8);
}

TEST_F(PlacementTest, ControlWithoutEntryIsLeftAsItIs) {
  // Added to the form without Add, so the registry has no entry for it. The tags take it down both
  // the ordinary route and the tagged one, which starts at five characters.
  auto box = form_->AddControl("VB.TextBox", "Stray");
  ASSERT_TRUE(box->Poke("Left", Variant(120.0f)));
  ASSERT_TRUE(box->Poke("Width", Variant(700.0f)));
  pass_.ResizeFonts = true;
  for (const char* tag : {"", "ex_left", "words"}) {
    ASSERT_TRUE(box->Poke("Tag", Variant(tag)));
    Place(*box, 150, 150);
    EXPECT_EQ(Number(*box, "Left"), 120) << tag;
    EXPECT_EQ(Number(*box, "Width"), 700) << tag;
    EXPECT_EQ(FontSize(*box, "Font"), 8.25) << tag;
  }
  EXPECT_TRUE(Moves(*box).empty());
}

// Tag exclusions: which properties a keyword leaves alone.
TEST_F(PlacementTest, TagKeywordMatrix) {
  struct Case {
    const char* tag;
    bool left, top, height, width, font;  // true: the property follows the form
    // Move calls: three on the ordinary route (a control that refuses a size still gets what it
    // accepts), none on the tagged one, which sets the properties one by one.
    std::size_t moves;
  };
  const std::vector<Case> cases = {
      {"", true, true, true, true, true, 3},
      {"abcd", true, true, true, true, true, 3},   // four characters: ordinary placement
      {"abcde", true, true, true, true, true, 0},  // five: the tagged path, nothing excluded
      {"ex_all", false, false, false, false, false, 0},
      {"EX_ALL", false, false, false, false, false, 0},
      {"flex_allowed", false, false, false, false, false, 0},  // inside a longer word
      {"ex_left", false, true, true, true, true, 0},
      {"Ex_Top", true, false, true, true, true, 0},
      {"ex_height", true, true, false, true, true, 0},
      {"ex_width", true, true, true, false, true, 0},
      {"ex_font", true, true, true, true, false, 0},
      {"ex_heightex_width", true, true, false, false, true, 0},
      {"ex_height, ex_width", true, true, false, false, true, 0},
      {"keep ex_left and ex_TOP", false, false, true, true, true, 0},
      {"ex_x1 ex_y2", true, true, true, true, true, 0},  // line keywords do nothing here
  };
  // A third-party control with a font and toolbar buttons.
  runtime_.RegisterKind(sim::KindSpec{
      .class_name = "Test.ButtonBar",
      .has_font = true,
      .properties = {{"ButtonHeight", Variant(0.0f)}, {"ButtonWidth", Variant(0.0f)}}});
  pass_.ResizeFonts = true;
  // Each case needs a name of its own, because both the entry and the Moves are looked up by name.
  int n = 0;
  for (const auto& c : cases) {
    ControlRecord record = Geometry(1000, 1000, 1000, 1000);
    record.FontSize = 10;
    record.ButtonHeight = 300;
    record.ButtonWidth = 400;
    // The properties start at their reference values, so one that a keyword excludes can be told
    // by its value of 1000, 300 or 400, and one that follows by the 200 x 150 % result.
    auto bar = Add("Test.ButtonBar", "Bar" + std::to_string(n++), record,
                   {{"Tag", Variant(c.tag)},
                    {"Left", Variant(1000.0f)},
                    {"Top", Variant(1000.0f)},
                    {"Width", Variant(1000.0f)},
                    {"Height", Variant(1000.0f)},
                    {"ButtonHeight", Variant(300.0f)},
                    {"ButtonWidth", Variant(400.0f)}});
    SetFontSize(*bar, "Font", 10);
    Place(*bar, 200, 150);
    EXPECT_EQ(Number(*bar, "Left"), c.left ? 2000 : 1000) << c.tag;
    EXPECT_EQ(Number(*bar, "Top"), c.top ? 1500 : 1000) << c.tag;
    EXPECT_EQ(Number(*bar, "Height"), c.height ? 1500 : 1000) << c.tag;
    // Button sizes obey the keywords of the control's own size: ex_height keeps 300 where 300 x
    // 150 / 100 = 450 is due, and ex_width keeps 400 in place of 800.
    EXPECT_EQ(Number(*bar, "ButtonHeight"), c.height ? 450 : 300) << c.tag;
    EXPECT_EQ(Number(*bar, "Width"), c.width ? 2000 : 1000) << c.tag;
    EXPECT_EQ(Number(*bar, "ButtonWidth"), c.width ? 800 : 400) << c.tag;
    // The smaller percentage applies, so 10 points become 15, not 20.
    EXPECT_DOUBLE_EQ(FontSize(*bar, "Font"), c.font ? 15 : 10) << c.tag;
    EXPECT_EQ(Moves(*bar).size(), c.moves) << c.tag;
  }
}

TEST_F(PlacementTest, TaggedPathSetsFourPropertiesAndSkipsTabAndCalendarFonts) {
  ControlRecord record = Geometry(100, 100, 1000, 1000);
  record.FontSize = 10;
  record.TitleFontSize = 10;
  record.HeadFontSize = 10;
  record.TabHeight = 400;
  pass_.ResizeFonts = true;
  // Two calendars with the same record, only one tagged, so a difference in TitleFont can come
  // only from the Tag. The tags used are five characters or more and hold no keyword.
  auto plain = Add("MSACAL.Calendar", "Cal1", record);
  auto tagged = Add("MSACAL.Calendar", "Cal2", record, {{"Tag", Variant("note:")}});
  auto tabs = Add("TabDlg.SSTab", "Tabs1", record,
                  {{"Tag", Variant("tabbed")}, {"TabHeight", Variant(400.0f)}});
  auto data = Add("MSDataGridLib.DataGrid", "Data1", record, {{"Tag", Variant("12345")}});
  auto label = Add("VB.Label", "Label1", record,
                   {{"Tag", Variant("label")}, {"AutoSize", Variant::FromBool(false)}});
  const double title = FontSize(*tagged, "TitleFont");
  for (auto* control : {plain.get(), tagged.get(), tabs.get(), data.get(), label.get()}) {
    Place(*control, 200, 200);
  }

  EXPECT_DOUBLE_EQ(FontSize(*plain, "TitleFont"), 20);
  EXPECT_DOUBLE_EQ(FontSize(*tagged, "TitleFont"), title);
  EXPECT_EQ(Number(*tagged, "Width"), 2000);
  EXPECT_EQ(Number(*tabs, "TabHeight"), 400);
  EXPECT_EQ(Number(*tabs, "Width"), 2000);
  EXPECT_DOUBLE_EQ(FontSize(*data, "Font"), 20);
  // Unlike TitleFont, HeadFont is still scaled on the tagged route: 10 x 200 / 100 = 20.
  EXPECT_DOUBLE_EQ(FontSize(*data, "HeadFont"), 20);
  for (auto* control : {tagged.get(), tabs.get(), data.get(), label.get()}) {
    EXPECT_TRUE(Moves(*control).empty()) << control->name();
  }
  // A label on the tagged path gets its size from the four properties.
  EXPECT_EQ(Number(*label, "Left"), 200);
  EXPECT_EQ(Number(*label, "Top"), 200);
  EXPECT_EQ(Number(*label, "Width"), 2000);
  EXPECT_EQ(Number(*label, "Height"), 2000);
}

TEST_F(PlacementTest, TaggedLineKeepsExcludedEndPoints) {
  // Without exclusions the line would go to 600, 900, 1800, 1800, and an excluded coordinate keeps
  // its starting value. The keywords for position and size do not apply to lines; ex_all does, and
  // so do line keywords run together.
  const std::vector<std::pair<const char*, std::vector<double>>> cases = {
      {"ex_x2 ex_y2", {600, 900, 900, 1200}},
      {"EX_X1EX_Y1", {300, 600, 1800, 1800}},
      {"ex_left ex_top ex_width ex_height", {600, 900, 1800, 1800}},
      {"ex_all", {300, 600, 900, 1200}},
  };
  int n = 0;
  for (const auto& [tag, expected] : cases) {
    auto line = Add("VB.Line", "Line" + std::to_string(n++), Geometry(300, 600, 900, 1200),
                    {{"Tag", Variant(tag)},
                     {"X1", Variant(300.0f)},
                     {"Y1", Variant(600.0f)},
                     {"X2", Variant(900.0f)},
                     {"Y2", Variant(1200.0f)}});
    Place(*line, 200, 150);
    EXPECT_EQ((std::vector<double>{Number(*line, "X1"), Number(*line, "Y1"), Number(*line, "X2"),
                                   Number(*line, "Y2")}),
              expected)
        << tag;
  }
}

TEST_F(PlacementTest, GridColumnsScaleAndANewColumnKeepsItsWidth) {
  ControlRecord record = Geometry(0, 0, 4000, 2000);
  record.ColumnWidths = "1200,800,800,";
  auto grid =
      Add("MSFlexGridLib.MSFlexGrid", "Grid1", record, {{"Cols", Variant(std::int32_t{4})}});
  // ColWidth is a property with an argument, the column index counted from 0. Column 3 has no
  // entry in the list of three, so its 500 must survive while 1200 and 800 become 1800 and 1200.
  const Variant three[] = {Variant(std::int32_t{3})};
  ASSERT_TRUE(grid->Set("ColWidth", Variant(500.0f), three));
  Place(*grid, 150, 100);
  for (std::int32_t i = 0; i < 4; ++i) {
    const Variant at[] = {Variant(i)};
    EXPECT_EQ(Number(*grid, "ColWidth", at), (std::vector<double>{1800, 1200, 1200, 500})[i]) << i;
  }

  auto tagged = Add("MSFlexGridLib.MSFlexGrid", "Grid2", record,
                    {{"Cols", Variant(std::int32_t{3})}, {"Tag", Variant("ex_columns")}});
  const Variant zero[] = {Variant(std::int32_t{0})};
  // ex_columns keeps the column widths only; the grid itself still goes from 4000 to 6000.
  const double before = Number(*tagged, "ColWidth", zero);
  Place(*tagged, 150, 100);
  EXPECT_EQ(Number(*tagged, "ColWidth", zero), before);
  EXPECT_EQ(Number(*tagged, "Width"), 6000);
}

TEST(ApplyColumnWidthsTest, ReadsEachListForm) {
  sim::Runtime runtime;
  auto form = runtime.CreateForm(sim::FormSpec{.name = "Form1"});

  auto grid = form->AddControl("MSFlexGridLib.MSFlexGrid", "Grid1");
  ASSERT_TRUE(grid->Poke("Cols", Variant(std::int32_t{3})));
  ApplyColumnWidths(*grid, "1200,800,800,", 150);
  const Variant two[] = {Variant(std::int32_t{2})};
  // The last of the three entries: 800 x 150 / 100 = 1200. Column 1 gets the same, and the checks
  // below expect to find both untouched.
  EXPECT_EQ(grid->Peek("ColWidth", two)->ToDouble().value_or(0), 1200);

  // A list shorter than the grid leaves the rest; a malformed entry leaves its column.
  const Variant one[] = {Variant(std::int32_t{1})};
  // The entry x stands for column 1 and there is none for column 2, so both keep the 1200 set
  // above instead of being cleared.
  ApplyColumnWidths(*grid, "100,x,", 200);
  EXPECT_EQ(grid->Peek("ColWidth", one)->ToDouble().value_or(0), 1200);
  EXPECT_EQ(grid->Peek("ColWidth", two)->ToDouble().value_or(0), 1200);

  // No columns of any kind, and an empty list: nothing happens and nothing fails.
  auto box = form->AddControl("VB.TextBox", "Text1");
  ApplyColumnWidths(*box, "1200,800,", 150);
  ApplyColumnWidths(*grid, "", 150);
}

}  // namespace
}  // namespace morphel::engine
