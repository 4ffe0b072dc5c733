// Capture of a form's reference layout: registration, the fields of each kind, unscaling of
// late controls, and what is never captured twice.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "morphel/engine/capture.h"
#include "morphel/engine/module.h"
#include "morphel/sim/runtime.h"

namespace morphel::engine {
namespace {

using host::Variant;

// The form's inner size and the reference size in pass_ are both 4000 by 3000, so a form
// registered right away stands at a ratio of 1 and its measures are recorded unscaled. Tests
// change the ratio with ResizeTo, or change pass_ before they hand it to RegisterForm.
class CaptureTest : public ::testing::Test {
 protected:
  CaptureTest() {
    runtime_.SetUserMode(true);
    form_ = runtime_.CreateForm(
        sim::FormSpec{.name = "Form1", .client_width = 4000, .client_height = 3000});
    pass_.FormScaleWidthDT = 4000;
    pass_.FormScaleHeightDT = 3000;
  }

  sim::ControlPtr Add(std::string_view kind, std::string_view name,
                      std::initializer_list<std::pair<std::string_view, Variant>> props = {},
                      sim::ControlOptions options = {}) {
    // The control joins the form before its members are written, and a refused member fails the
    // test under that member's name. The returned handle lets a test use the control as a
    // container or set indexed members afterwards.
    auto control = form_->AddControl(kind, name, options);
    for (const auto& [member, value] : props) EXPECT_TRUE(control->Poke(member, value)) << member;
    return control;
  }

  const ControlRecord& Record(std::string_view name, std::int32_t index = 0) {
    // The key is form name, control name and index, so the elements of a control array are told
    // apart by index alone.
    const auto position = module_.registry.FindControl("Form1", name, index);
    EXPECT_TRUE(position) << name;
    // A missed lookup has already failed the expectation above. This static record gives the
    // function something that outlives the call to refer to, so the empty position is never
    // dereferenced.
    static const ControlRecord none;
    return !position ? none
                     : module_.registry.ControlRecords()[static_cast<std::size_t>(*position)];
  }

  // Grows the form's inner size to the given percentages of its reference.
  void ResizeTo(float width_percent, float height_percent) {
    // UserResize takes the outer size, so the borders are added on top of the wanted inner size:
    // 150 percent asks for 4000 * 150 / 100 = 6000 plus the left and right borders. A failed
    // assertion here ends this helper only, not the test that called it.
    const auto frame = form_->frame();
    ASSERT_TRUE(form_->UserResize(4000 * width_percent / 100 + frame.left + frame.right,
                                  3000 * height_percent / 100 + frame.top + frame.bottom));
  }

  sim::Runtime runtime_;
  sim::FormPtr form_;
  Module module_;
  EngineSettings pass_;
};

TEST_F(CaptureTest, RegistersTheFormAndEveryControlOnce) {
  ASSERT_TRUE((*form_->Peek("Font")->ToObject())->Set("Size", Variant(10.0f)));
  Add("VB.TextBox", "Text1");
  auto frame = Add("VB.Frame", "Frame1");
  Add("VB.CommandButton", "Command1", {}, {.container = frame});
  Add("VB.Menu", "mnuFile");
  Add("VB.Timer", "Timer1");

  // The result is the zero-based position of the form's entry, so the first form registered gives
  // 0.
  EXPECT_EQ(RegisterForm(module_, *form_, pass_), 0);
  ASSERT_EQ(module_.registry.FormCount(), 1);
  const FormRecord& record = module_.registry.FormRecords()[0];
  EXPECT_EQ(record.Name, "Form1");
  EXPECT_EQ(record.FormScaleWidthDT, 4000);
  EXPECT_EQ(record.FormScaleHeightDT, 3000);
  EXPECT_FLOAT_EQ(record.FontSize, 10);
  EXPECT_EQ(record.SavedState, "");
  EXPECT_EQ(module_.registry.ControlCount(), 5);  // the contained button too, no recursion twice
  EXPECT_TRUE(module_.registry.FindControl("Form1", "Command1", 0));

  // The menu item: keys only, every measured field 0.
  const ControlRecord& menu = Record("mnuFile");
  EXPECT_EQ(menu.FormName, "Form1");
  EXPECT_EQ(menu.Index, 0);
  EXPECT_EQ(menu.Left, 0);
  EXPECT_EQ(menu.Top, 0);
  EXPECT_EQ(menu.Width, 0);
  EXPECT_EQ(menu.Height, 0);
  EXPECT_EQ(menu.ColumnWidths, "");

  // A second instance of the design shares the entries; Reset adds nothing.
  auto twin = runtime_.CreateForm(sim::FormSpec{.name = "Form1"});
  // The twin has the same form name, control name and index as an entry already made, so the
  // lookup by key finds it and nothing is appended.
  twin->AddControl("VB.TextBox", "Text1");
  CaptureNewControls(module_, *twin);
  CaptureNewControls(module_, *form_);
  EXPECT_EQ(module_.registry.ControlCount(), 5);
}

TEST_F(CaptureTest, PositionsAreRoundedAndParkedOnesBroughtBack) {
  Add("VB.TextBox", "Text1",
      {{"Left", Variant(100.4f)},
       {"Top", Variant(50.5f)},
       {"Width", Variant(200.0f)},
       {"Height", Variant(301.5f)}});
  // The control sits at 100 - 75000 = -74900. Capture must add the 75000 back and record 100, or
  // the parked position would become the reference.
  Add("VB.TextBox", "Parked", {{"Left", Variant(100.0f - 75000)}, {"Width", Variant(150.0f)}});
  RegisterForm(module_, *form_, pass_);
  const ControlRecord& text = Record("Text1");
  // Halves go to the even neighbour: 50.5 becomes 50 while 301.5 becomes 302. Rounding halves
  // upward would record 51 for Top.
  EXPECT_EQ(text.Left, 100);
  EXPECT_EQ(text.Top, 50);
  EXPECT_EQ(text.Width, 200);
  EXPECT_EQ(text.Height, 302);
  EXPECT_FLOAT_EQ(text.FontSize, 8.25f);
  EXPECT_EQ(Record("Parked").Left, 100);
  EXPECT_EQ(Record("Parked").Width, 150);
}

TEST_F(CaptureTest, KindsFillTheirOwnFields) {
  Add("VB.Line", "Line1",
      {{"X1", Variant(300.0f)},
       {"Y1", Variant(600.0f)},
       {"X2", Variant(900.0f)},
       {"Y2", Variant(1200.0f)}});
  auto grid = Add("MSFlexGridLib.MSFlexGrid", "Grid1", {{"Cols", Variant(std::int32_t{3})}});
  const float widths[] = {1200, 800, 800};
  for (std::int32_t i = 0; i < 3; ++i) {
    const Variant at[] = {Variant(i)};
    ASSERT_TRUE(grid->Set("ColWidth", Variant(widths[i]), at));
  }
  Add("TabDlg.SSTab", "Tabs1", {{"TabHeight", Variant(350.0f)}});
  Add("MSComctlLib.Toolbar", "Bar1",
      {{"ButtonHeight", Variant(330.0f)}, {"ButtonWidth", Variant(345.0f)}});
  RegisterForm(module_, *form_, pass_);

  const ControlRecord& line = Record("Line1");
  // A line has end points instead of a box: Left and Top hold X1 and Y1, Width and Height hold X2
  // and Y2 themselves. Width is therefore 900, not the extent 900 - 300 = 600.
  EXPECT_EQ(line.Top, 600);
  EXPECT_EQ(line.Left, 300);
  EXPECT_EQ(line.Height, 1200);
  EXPECT_EQ(line.Width, 900);
  EXPECT_EQ(line.FontSize, 0);
  // Each width is followed by a comma, the last one too.
  EXPECT_EQ(Record("Grid1").ColumnWidths, "1200,800,800,");
  EXPECT_EQ(Record("Tabs1").TabHeight, 350);
  EXPECT_EQ(Record("Bar1").ButtonHeight, 330);
  EXPECT_EQ(Record("Bar1").ButtonWidth, 345);
}

TEST_F(CaptureTest, LateControlsAreUnscaledByTheFormsCurrentSize) {
  Add("VB.TextBox", "Text1", {}, {.index = 0});
  RegisterForm(module_, *form_, pass_);
  // From here the form stands at 1.5 times its reference width and 1.2 times its reference height,
  // so a wrong choice of axis shows in the numbers below.
  ResizeTo(150, 120);
  auto late = Add("VB.TextBox", "Text1",
                  {{"Left", Variant(1500.0f)},
                   {"Top", Variant(1200.0f)},
                   {"Width", Variant(3000.0f)},
                   {"Height", Variant(600.0f)}},
                  {.index = 1});
  ASSERT_TRUE((*late->Peek("Font")->ToObject())->Set("Size", Variant(12.0f)));
  Add("VB.Line", "Line1",
      {{"X1", Variant(300.0f)},
       {"Y1", Variant(600.0f)},
       {"X2", Variant(900.0f)},
       {"Y2", Variant(1200.0f)}});
  auto grid = Add("MSFlexGridLib.MSFlexGrid", "Grid1", {{"Cols", Variant(std::int32_t{2})}});
  for (std::int32_t i = 0; i < 2; ++i) {
    const Variant at[] = {Variant(i)};
    ASSERT_TRUE(grid->Set("ColWidth", Variant(1500.0f + static_cast<float>(i)), at));
  }
  // This has to be a copy: a reference into the table would follow any change, and the comparison
  // at the end would test the entry against itself.
  const auto before = module_.registry.ControlRecords()[0];

  CaptureNewControls(module_, *form_);
  EXPECT_EQ(module_.registry.ControlCount(), 4);
  EXPECT_EQ(Record("Grid1").ColumnWidths, "1000,1000.6666666666666,");  // widths are not rounded
  const ControlRecord& text = Record("Text1", 1);
  // Horizontal measures are divided by 1.5 and vertical ones by 1.2: 1500 / 1.5 = 1000 for Left,
  // 1200 / 1.2 = 1000 for Top.
  EXPECT_EQ(text.Left, 1000);
  EXPECT_EQ(text.Top, 1000);
  EXPECT_EQ(text.Width, 2000);
  EXPECT_EQ(text.Height, 500);
  EXPECT_FLOAT_EQ(text.FontSize, 10);  // the smaller ratio, 1.2
  const ControlRecord& line = Record("Line1");
  // Both ends of the line are unscaled as coordinates, Y2 as 1200 / 1.2 = 1000 and X2 as 900 / 1.5
  // = 600.
  EXPECT_EQ(line.Top, 500);
  EXPECT_EQ(line.Height, 1000);
  EXPECT_EQ(line.Left, 200);
  EXPECT_EQ(line.Width, 600);
  // The entry made at registration is untouched.
  EXPECT_EQ(module_.registry.ControlRecords()[0].Left, before.Left);
  EXPECT_EQ(module_.registry.ControlRecords()[0].Name, "Text1");
}

TEST_F(CaptureTest, ResetCapturesNothingWhereNoRatioExists) {
  Add("VB.TextBox", "Text1", {{"Left", Variant(500.0f)}});
  // Not registered yet: the first pass captures it instead.
  CaptureNewControls(module_, *form_);
  // The form has no entry in the registry, so there is no reference to compare its size with and
  // the call leaves the table empty.
  EXPECT_EQ(module_.registry.ControlCount(), 0);

  // Registered without a reference size: a later Reset, once one exists, can still capture it.
  pass_.FormScaleWidthDT = 0;
  RegisterForm(module_, *form_, pass_);
  // Registration captures Text1 even with a reference width of 0, as it needs no ratio.
  EXPECT_EQ(module_.registry.ControlCount(), 1);
  Add("VB.TextBox", "Text2");
  CaptureNewControls(module_, *form_);
  // Unscaling Text2 would mean dividing by a ratio to a zero width, so it is passed over and only
  // Text1 stays recorded.
  EXPECT_EQ(module_.registry.ControlCount(), 1);
}

TEST_F(CaptureTest, FullTablesFailTheAppendCleanly) {
  Add("VB.TextBox", "Text1");
  Add("VB.TextBox", "Text2");
  Module capped(1);  // room for one entry per table
  // The form's own entry fits, so registration succeeds with position 0 although only one of its
  // two controls finds room.
  EXPECT_EQ(RegisterForm(capped, *form_, pass_), 0);
  EXPECT_EQ(capped.registry.ControlCount(), 1);
  // A full control table is reported as an empty position, and the count checked at the end shows
  // that the entry already there remains.
  EXPECT_EQ(CaptureControl(capped, *form_->FindControl("Text2"), "Form1"), std::nullopt);
  auto other = runtime_.CreateForm(sim::FormSpec{.name = "Form2"});
  // Here the form table is the full one, so registration as a whole fails and neither count moves.
  EXPECT_EQ(RegisterForm(capped, *other, pass_), std::nullopt);
  EXPECT_EQ(capped.registry.FormCount(), 1);
  EXPECT_EQ(capped.registry.ControlCount(), 1);
}

}  // namespace
}  // namespace morphel::engine
