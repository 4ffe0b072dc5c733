/*
 * Turns form-file text into a form on an in-memory runtime and reads the result back through
 * `Peek`, so the checks see what running code would see. Text comes from fixture files or inline
 * strings, passes through `ParseDocument` and then `BuildForm`, and lands in a `Built`, which
 * keeps the runtime together with the form. Inputs that must be refused take a second path that
 * gives back the error message instead of a form. Expected sizes are mostly in twips or in the
 * container's own units, so many of the numbers below are conversions between the two.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "morphel/frm/form_builder.h"
#include "morphel/frm/reader.h"

namespace morphel::frm {
namespace {

using host::Variant;

// Binary mode hands the parser the file's line ends as stored. A file that cannot be opened gives
// an empty string and no failure at this point; the trouble shows up later, in the build or in the
// checks on it.
std::string Bytes(std::string_view name) {
  std::ifstream in(std::string(MORPHEL_FIXTURES) + "/frm/" + std::string(name), std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Members are destroyed in reverse order, so `runtime` must stay first: the form built on it then
// goes before it does.
struct Built {
  sim::Runtime runtime;
  BuiltForm built;
};

// Parses and builds in one step. An error is recorded as a test failure together with its message,
// and the caller still gets a non-null `Built`, but one whose `built` was never filled in; tests
// that assert `built.form` first stop there instead of using an empty pointer. The object lives on
// the heap and the runtime is used in place, so its address stays the same after the return.
std::unique_ptr<Built> Build(std::string_view text, std::string_view name = "F.frm",
                             BuildOptions options = {}) {
  auto out = std::make_unique<Built>();
  auto document = ParseDocument(text, name);
  if (!document) {
    ADD_FAILURE() << document.error().Message();
    return out;
  }
  auto built = BuildForm(*document, out->runtime, name, options);
  if (!built) {
    ADD_FAILURE() << built.error().Message();
    return out;
  }
  out->built = std::move(*built);
  return out;
}

// The counterpart of `Build` for bad input: errors are returned, not recorded as failures. The
// "parse: " prefix keeps the two stages apart, so a case that expects the builder's message fails
// if the parser refuses the text first. A successful build gives "built", which matches none of
// the expected messages.
std::string BuildError(std::string_view text) {
  sim::Runtime runtime;
  auto document = ParseDocument(text, "F.frm");
  if (!document) return "parse: " + document.error().Message();
  auto built = BuildForm(*document, runtime, "F.frm");
  return built ? std::string("built") : built.error().Message();
}

// A missing member is reported by name and gives -1e9, a value far from every number expected
// here, so the caller's comparison fails too. A member that exists but does not convert to a
// number gives the same -1e9 without a report of its own.
double Number(sim::Control& control, std::string_view member) {
  auto value = control.Peek(member);
  if (!value) {
    ADD_FAILURE() << control.DisplayName() << " has no " << member;
    return -1e9;
  }
  return value->ToDouble().value_or(-1e9);
}

double Number(sim::Form& form, std::string_view member) {
  auto value = form.Peek(member);
  if (!value) {
    ADD_FAILURE() << form.name() << " has no " << member;
    return -1e9;
  }
  return value->ToDouble().value_or(-1e9);
}

// Unlike `Number`, this records no failure: a missing member or a value without a text form comes
// back as a marker in angle brackets, which then appears in the message of the failed comparison.
// Booleans read as "True" and "False".
std::string Text(sim::Control& control, std::string_view member) {
  auto value = control.Peek(member);
  if (!value) return "<none>";
  return value->ToText().value_or("<not text>");
}

TEST(FrmBuilder, FormGeometryFromTheClientArea) {
  auto b = Build(Bytes("build_controls.frm"), "build_controls.frm");
  sim::Form& form = *b->built.form;
  EXPECT_EQ(form.name(), "Controls");
  EXPECT_FALSE(form.mdi());
  EXPECT_EQ(form.Peek("Caption")->ToText().value(), "Controls");
  EXPECT_EQ(Number(form, "ScaleWidth"), 4000);
  EXPECT_EQ(Number(form, "ScaleHeight"), 3000);
  // Outer = inner + the frame the file gives: 60 on three sides, 345 above.
  EXPECT_EQ(Number(form, "Width"), 4120);
  // 3000 inside + 345 above + 60 below. The width is 4000 + 60 + 60.
  EXPECT_EQ(Number(form, "Height"), 3405);
  EXPECT_EQ(Number(form, "Left"), 60);
  EXPECT_EQ(Number(form, "Top"), 345);
  ASSERT_NE(form.font(), nullptr);
  EXPECT_EQ(form.font()->style().name, "Tahoma");
  EXPECT_FLOAT_EQ(form.font()->size(), 9.75f);
  EXPECT_TRUE(form.font()->style().bold);
}

TEST(FrmBuilder, ControlsInFileOrderWithArraysContainersAndMenus) {
  auto b = Build(Bytes("build_controls.frm"), "build_controls.frm");
  const auto controls = b->built.form->SimControls();
  std::vector<std::string> names;
  for (const auto& control : controls) names.push_back(control->DisplayName());
  // Array members show as name and index. Pick(2) ahead of Pick(0) is deliberate: sorting by index
  // would break this order.
  EXPECT_EQ(names, (std::vector<std::string>{"Pick(2)", "Pick(0)", "Dial1", "Panel1", "Inside",
                                             "Morphel1", "mnuFile", "mnuFileExit"}));
  sim::Form& form = *b->built.form;
  // The second argument is the array index, not a position: this is Pick(0), although it comes
  // second in the list above.
  auto zero = form.FindControl("Pick", 0);
  ASSERT_TRUE(zero);
  EXPECT_EQ(Text(*zero, "Caption"), "Zero");
  EXPECT_EQ(Text(*zero, "Visible"), "False");
  EXPECT_EQ(Number(*zero, "Left"), 1100);
  // An unknown class is a generic control with position and size; extents give its size.
  auto panel = form.FindControl("Panel1");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->ClassName(), "Panel");
  // `ClassName` has just the part after the dot; the full name with its library is kept beside the
  // form, in a map keyed by the control's address.
  EXPECT_EQ(b->built.class_names.at(panel.get()), "Panels.Panel");
  // 4233 x 1440 / 2540 is 2399.81, so the exact comparison also needs the result to be rounded.
  EXPECT_EQ(Number(*panel, "Width"), 2400);  // 4233 HiMetric
  EXPECT_EQ(Number(*panel, "Height"), 1200);
  auto inside = form.FindControl("Inside");
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside->container(), panel);
  EXPECT_EQ(Text(*inside, "Tag"), "ex_font");
  EXPECT_EQ(Text(*inside, "AutoSize"), "True");
  ASSERT_NE(inside->font(), nullptr);
  EXPECT_FLOAT_EQ(inside->font()->size(), 12.0f);
  // Menu items nest in menus but sit on the form.
  auto exit = form.FindControl("mnuFileExit");
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->container(), nullptr);
}

TEST(FrmBuilder, ContainersAreWhatTheFileSays) {
  // A toolbar, a cool bar and two controls of a class nobody describes: the first without
  // children (and with a font), the second with some. Each holds what the file puts in it.
  auto b = Build(Bytes("containers.frm"), "containers.frm");
  ASSERT_TRUE(b->built.form);
  sim::Form& form = *b->built.form;
  // A control and the name of its expected container; an empty name means that it sits directly on
  // the form. picBand is both held and holding, which covers nesting two levels deep.
  const std::pair<std::string_view, std::string_view> placed[] = {
      {"cboFind", "tbrMain"}, {"cmdGo", "tbrMain"},     {"picBand", "cbrTools"},
      {"chkOnly", "picBand"}, {"txtNote", "shfBottom"}, {"imlShelf", "shfBottom"},
      {"shfTop", ""},         {"shfBottom", ""},
  };
  for (const auto& [name, container] : placed) {
    auto control = form.FindControl(name);
    ASSERT_TRUE(control) << name;
    EXPECT_EQ(control->container() ? control->container()->name() : "", container) << name;
  }
  // Children of a toolbar sit in its coordinates, as in any container.
  EXPECT_EQ(Number(*form.FindControl("cmdGo"), "Left"), 4320);
  EXPECT_EQ(Number(*form.FindControl("cmdGo"), "Top"), 45);
  // The second instance of the class has no Font group of its own, yet the class has a font.
  EXPECT_NE(form.FindControl("shfBottom")->font(), nullptr);

  // Even a text box holds what the file puts in it.
  auto odd = Build(
      "VERSION 5.00\nBegin VB.Form F\n Begin VB.TextBox T\n  Begin VB.Label L\n  End\n End\nEnd\n");
  ASSERT_TRUE(odd->built.form);
  EXPECT_EQ(odd->built.form->FindControl("L")->container(), odd->built.form->FindControl("T"));
}

TEST(FrmBuilder, AFormSavedMaximizedHasTheInnerSizeItsControlsWereLaidOutIn) {
  // The normal inner size is 4560 x 3000 twips; the designer showed the form maximized.
  const auto form = [](std::string_view mode, std::string_view scale, std::string_view control) {
    // Each argument is either empty or made of whole lines with their own line ends, so a case can
    // leave one out. Frame C is the control whose reach decides between the two sizes.
    return "VERSION 5.00\nBegin VB.Form F\n ClientHeight = 3000\n ClientLeft = 60\n"
           " ClientTop = 345\n ClientWidth = 4560\n" +
           std::string(mode) + std::string(scale) + " WindowState = 2\n Begin VB.Frame C\n" +
           std::string(control) + " End\nEnd\n";
  };
  struct Case {
    std::string text;
    double scale_width, scale_height;  // the normal inner size, in the form's units
  };
  // The stored scale size counts when C reaches past the normal area, measured in the form's
  // units. In the first case 20490 passes 4560. In the second the normal height is 3000 / 15 = 200
  // pixels and C ends at 600 + 90 = 690. In the third a unit is about 567 twips (20490 / 36.142),
  // so the normal width is about 8 units and C is 30 wide. In the last case C is just as wide as
  // in the first, but the stored scale equals the client size, so there is no larger area to take.
  const Case cases[] = {
      // Controls reach past the normal area: laid out maximized.
      {form("", " ScaleHeight = 10635\n ScaleWidth = 20490\n", "  Width = 20490\n"), 20490, 10635},
      {form(" ScaleMode = 3\n", " ScaleHeight = 709\n ScaleWidth = 1366\n",
            "  Left = 8\n  Top = 600\n  Height = 90\n"),
       1366, 709},
      {form(" ScaleMode = 7\n", " ScaleHeight = 18.76\n ScaleWidth = 36.142\n", "  Width = 30\n"),
       36.142, 18.76},
      // They fit the normal area: laid out at it.
      {form("", " ScaleHeight = 10635\n ScaleWidth = 20490\n", "  Width = 4000\n"), 4560, 3000},
      // Not maximized, or the sizes agree: the normal inner size.
      {form("", " ScaleHeight = 3000\n ScaleWidth = 4560\n", "  Width = 20490\n"), 4560, 3000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto b = Build(c.text);
    ASSERT_TRUE(b->built.form);
    sim::Form& f = *b->built.form;
    // The file leaves the form maximized. It must be put back to normal before reading, or the
    // scale size would be that of the maximized window and not the one under test.
    ASSERT_TRUE(f.Set("WindowState", Variant(std::int16_t{0})));
    EXPECT_NEAR(Number(f, "ScaleWidth"), c.scale_width, 0.01);
    EXPECT_NEAR(Number(f, "ScaleHeight"), c.scale_height, 0.01);
  }
}

TEST(FrmBuilder, MorphelBlockBecomesItsPropertyBag) {
  auto b = Build(Bytes("build_controls.frm"), "build_controls.frm");
  ASSERT_TRUE(b->built.morphel);
  EXPECT_EQ(b->built.morphel->name(), "Morphel1");
  ASSERT_TRUE(b->built.morphel_bag);
  const host::MemoryPropertyBag& bag = *b->built.morphel_bag;
  // Switches are expected as the whole numbers 0 and -1, not as Booleans, so whoever reads the bag
  // has to accept numbers for them.
  EXPECT_EQ(*bag.Find("ResizeFonts"), Variant(std::int32_t{0}));
  EXPECT_EQ(*bag.Find("AutoCenterForm"), Variant(std::int32_t{-1}));
  EXPECT_EQ(*bag.Find("MinFormWidth"), Variant(std::int32_t{3000}));
  EXPECT_EQ(*bag.Find("FormScaleWidthDT"), Variant(std::int32_t{4000}));
  // The extent keeps its stored unit: 847 HiMetric would be 480 twips.
  EXPECT_EQ(*bag.Find("_ExtentX"), Variant(std::int32_t{847}));
  EXPECT_EQ(bag.Find("Left"), nullptr);  // the extender's, not the component's
  // A null from `Find` means that the bag has no such entry. The builder does not fill in defaults
  // for properties that were not written.
  EXPECT_EQ(bag.Find("MaxFormWidth"), nullptr);
  // The position left out of the bag is found on the control itself.
  EXPECT_EQ(Number(*b->built.morphel, "Left"), 3400);
}

TEST(FrmBuilder, PositionsInTheContainersUnits) {
  BuildOptions at_120_dpi;
  // 1440 twips to the inch / 120 dots = 12 twips per pixel on the saving machine.
  at_120_dpi.twips_per_pixel = 12;
  auto b = Build(Bytes("build_units.frm"), "build_units.frm", at_120_dpi);
  sim::Form& form = *b->built.form;
  // The runtime's screen has 15 twips per pixel.
  EXPECT_EQ(Number(form, "ScaleMode"), 3);
  // 320 pixels of 15 twips are 4800 twips, the same area that holds 400 pixels on a machine with
  // 12. Taking the saved pixel count over unchanged would make the form too large here.
  EXPECT_EQ(Number(form, "ScaleWidth"), 320);
  auto text = form.FindControl("Text1");
  ASSERT_TRUE(text);
  EXPECT_EQ(Number(*text, "Left"), 80);
  EXPECT_EQ(Number(*text, "Top"), 40);
  EXPECT_EQ(Number(*text, "Width"), 160);
  // A line is written in pixels of the machine that saved it: 10 px at 12 twips = 8 px here.
  auto line = form.FindControl("Line1");
  ASSERT_TRUE(line);
  EXPECT_EQ(Number(*line, "X1"), 8);
  // 200 saved pixels x 12 / 15 = 160; in the same way the 80 of Y1 stands for 100.
  EXPECT_EQ(Number(*line, "X2"), 160);
  EXPECT_EQ(Number(*line, "Y1"), 80);
  // Inside a user scale, lines keep their units and other controls convert from twips.
  auto chart = form.FindControl("Chart");
  ASSERT_TRUE(chart);
  EXPECT_EQ(Number(*chart, "Left"), 8);
  // Compared in single precision: the double nearest to 6451.286 differs from the widened single.
  EXPECT_FLOAT_EQ(static_cast<float>(Number(*chart, "ScaleWidth")), 6451.286f);
  auto trend = form.FindControl("Trend");
  ASSERT_TRUE(trend);
  // The same number as the chart's ScaleWidth: the line's end keeps the user unit, with no
  // conversion through pixels or twips.
  EXPECT_FLOAT_EQ(static_cast<float>(Number(*trend, "X2")), 6451.286f);
  EXPECT_FLOAT_EQ(static_cast<float>(Number(*trend, "Y2")), 2.5f);
  auto note = form.FindControl("Note");
  ASSERT_TRUE(note);
  EXPECT_EQ(Text(*note, "Caption"), "Fish && chips");  // as written; display is not ours
  // 150 twips turned into the chart's vertical units. Ten units divided by their length in twips
  // give the units per twip, so the expected value follows whatever scale the chart ends up with.
  EXPECT_NEAR(Number(*note, "Top"), 150.0 * 10 / chart->FromScaleY(10), 1e-3);
  // A negative ClientTop says where the window was, not how tall its frame is.
  EXPECT_EQ(Number(form, "Top"), -276);
  // The outer height must exceed the inner one; -276 counted as the frame above would shorten it
  // instead.
  EXPECT_GT(Number(form, "Height"), 3600);
}

TEST(FrmBuilder, TwipsPerPixelOfTheSavingMachine) {
  struct Case {
    std::string_view form;
    std::optional<float> twips_per_pixel;
  };
  // The ratio of client size to scale size gives the answer when the form is in pixels: 4800 / 400
  // = 12 from the width, or 3600 / 240 = 15 from the height when the width is absent. There is no
  // answer for a form in twips, for a scale of zero, which cannot be divided by, or for 4800 /
  // 4800, which would make a pixel a single twip.
  const Case cases[] = {
      {" ScaleMode = 3\n ClientWidth = 4800\n ScaleWidth = 400\n", 12.0f},
      {" ScaleMode = 3\n ClientHeight = 3600\n ScaleHeight = 240\n", 15.0f},
      {" ScaleMode = 1\n ClientWidth = 4800\n ScaleWidth = 4800\n", std::nullopt},
      {" ScaleMode = 3\n ClientWidth = 4800\n ScaleWidth = 0\n", std::nullopt},
      {" ScaleMode = 3\n ClientWidth = 4800\n ScaleWidth = 4800\n", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    auto document =
        ParseDocument("VERSION 5.00\nBegin VB.Form F\n" + std::string(c.form) + "End\n", "F.frm");
    ASSERT_TRUE(document);
    EXPECT_EQ(TwipsPerPixelOf(*document), c.twips_per_pixel);
  }
  // The same 12 that the test of positions passes in by hand for this fixture.
  EXPECT_EQ(TwipsPerPixelOf(*ParseDocument(Bytes("build_units.frm"), "build_units.frm")), 12.0f);
}

TEST(FrmBuilder, TabbedContainerKeepsParkedControls) {
  auto b = Build(Bytes("build_tabs.frm"), "build_tabs.frm");
  sim::Form& form = *b->built.form;
  auto tabs = form.FindControl("Tabs1");
  ASSERT_TRUE(tabs);
  EXPECT_EQ(Number(*tabs, "Tabs"), 2);
  EXPECT_EQ(Number(*tabs, "TabHeight"), 420);
  auto shown = form.FindControl("Shown");
  auto parked0 = form.FindControl("Parked", 0);
  auto parked1 = form.FindControl("Parked", 1);
  ASSERT_TRUE(shown && parked0 && parked1);
  EXPECT_EQ(shown->tab(), 0);
  // The tab number is what tells a parked control from a shown one; both Parked controls belong to
  // the second tab, counted from 0.
  EXPECT_EQ(parked0->tab(), 1);
  EXPECT_EQ(parked1->tab(), 1);
  EXPECT_EQ(Number(*shown, "Left"), 240);
  // Controls of a hidden tab stand 75000 twips to the left: 240 - 75000 = -74760, and 600 - 75000
  // = -74400 for the other. The builder must keep these values as they are and not move the
  // controls back into view.
  EXPECT_EQ(Number(*parked0, "Left"), -74760);
  EXPECT_EQ(Number(*parked1, "Left"), -74400);
  // File order is enumeration order, whatever the indexes say.
  const auto controls = form.SimControls();
  ASSERT_EQ(controls.size(), 4u);
  EXPECT_EQ(controls[1], parked1);
}

// Reads the item widths of a collection member through the same `Get` and `Call` that late-bound
// code uses, asking for items 0 to Count - 1. A missing collection gives an empty list, so the
// caller's comparison fails without a crash; a width that is not a number is listed as -1.
std::vector<double> Widths(sim::Control& control, std::string_view collection) {
  std::vector<double> widths;
  auto member = control.Peek(collection);
  if (!member || !member->AsObject()) return widths;
  const host::ObjectPtr& items = *member->AsObject();
  const auto count = items->Get("Count").value_or(Variant()).ToLong().value_or(0);
  for (std::int32_t i = 0; i < count; ++i) {
    // The argument is a named variable because the span only points at it, and it has to live
    // until the call returns.
    const Variant at(i);
    auto item = items->Call("Item", std::span(&at, 1));
    widths.push_back((*item->AsObject())->Get("Width")->ToDouble().value_or(-1));
  }
  return widths;
}

TEST(FrmBuilder, GridColumnsFromTheFile) {
  // This form comes from the examples and not from the fixtures, so `Bytes` cannot load it.
  std::ifstream in(std::string(MORPHEL_EXAMPLES) + "/forms/report.frm", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  auto b = Build(text.str(), "report.frm");
  sim::Form& form = *b->built.form;
  // The form is in pixels (15 twips each): grid and header widths follow the container's units.
  auto data = form.FindControl("dgrOrders");
  ASSERT_TRUE(data);
  // 1500 and 3000 twips at 15 to the pixel. The list's headers below are 2880 and 1440 twips.
  EXPECT_EQ(Widths(*data, "Columns"), (std::vector<double>{100, 200}));
  auto list = form.FindControl("lvwSuppliers");
  ASSERT_TRUE(list);
  EXPECT_EQ(Widths(*list, "ColumnHeaders"), (std::vector<double>{192, 96}));
  // A flex grid without widths has the default width for each of its columns, in twips.
  auto flex = form.FindControl("grdStock");
  ASSERT_TRUE(flex);
  EXPECT_EQ(Number(*flex, "Cols"), 4);
  // Columns count from 0, so 3 is the last of the four.
  const Variant last(std::int32_t{3});
  EXPECT_GT(flex->Peek("ColWidth", std::span(&last, 1))->ToDouble().value_or(0), 0);
  auto title = form.FindControl("lblTitle");
  ASSERT_TRUE(title);
  EXPECT_FLOAT_EQ(title->font()->size(), 12.0f);
  EXPECT_TRUE(title->font()->style().bold);
}

TEST(FrmBuilder, FlexGridWidthsWhereWritten) {
  auto b = Build(
      "VERSION 5.00\nBegin VB.Form F\n ScaleMode = 3\n"
      " Begin MSFlexGridLib.MSFlexGrid G\n  Cols = 3\n  ColWidth(1) = 1500\n End\nEnd\n");
  auto grid = b->built.form->FindControl("G");
  ASSERT_TRUE(grid);
  const Variant one(std::int32_t{1});
  // Column widths of a flex grid are in twips even on a form in pixels. Converted like the columns
  // of the data grid, this one would come out as 100.
  EXPECT_EQ(grid->Peek("ColWidth", std::span(&one, 1))->ToDouble().value_or(0), 1500);
}

TEST(FrmBuilder, FormPictureRedrawAndOldStyleFonts) {
  auto b = Build(
      "VERSION 5.00\nBegin VB.Form F\n AutoRedraw = -1 'True\n"
      " Picture = \"F.frx\":0000\n Begin VB.TextBox T\n  FontName = \"Arial\"\n"
      "  FontSize = 10,5\n  FontBold = -1 'True\n End\n"
      " Begin VB.Timer Tick\n  Interval = 500\n  Left = 120\n  Visible = 0 'False\n"
      " End\nEnd\n");
  sim::Form& form = *b->built.form;
  EXPECT_EQ(form.Peek("AutoRedraw")->ToText().value(), "True");
  auto picture = form.Peek("Picture");
  ASSERT_TRUE(picture && picture->AsObject());
  // A non-zero handle shows that the form has a picture. Its content is not checked, as the test
  // supplies no bytes for F.frx.
  EXPECT_NE((*picture->AsObject())->Get("Handle")->ToLong().value_or(0), 0);
  auto text = form.FindControl("T");
  ASSERT_TRUE(text && text->font());
  // The single FontName, FontSize and FontBold lines end up in the same font object as a Font
  // group would.
  EXPECT_EQ(text->font()->style().name, "Arial");
  // The file has "10,5": a decimal comma is read as a point, not as the end of the number.
  EXPECT_FLOAT_EQ(text->font()->size(), 10.5f);
  EXPECT_TRUE(text->font()->style().bold);
  // A timer has no Visible at run time: the file's value is dropped, the rest is kept.
  auto tick = form.FindControl("Tick");
  ASSERT_TRUE(tick);
  EXPECT_FALSE(tick->Peek("Visible"));
  EXPECT_EQ(Number(*tick, "Interval"), 500);
  EXPECT_EQ(Number(*tick, "Left"), 120);
}

TEST(FrmBuilder, MdiForm) {
  auto b = Build(
      "VERSION 5.00\nBegin VB.MDIForm Main\n ClientHeight = 6000\n ClientLeft = 60\n"
      " ClientTop = 690\n ClientWidth = 9000\n Begin VB.PictureBox Bar\n  Align = 1\n"
      "  Height = 480\n  Width = 9000\n End\nEnd\n");
  ASSERT_TRUE(b->built.form);
  EXPECT_TRUE(b->built.form->mdi());
  EXPECT_EQ(b->built.form->Kind(), host::ObjectKind::MDIForm);
  // 9000 + 60 + 60. The height below is 6000 + 690 + 60, so an MDI form gets its frame by the same
  // rule as a plain one.
  EXPECT_EQ(Number(*b->built.form, "Width"), 9120);
  EXPECT_EQ(Number(*b->built.form, "Height"), 6750);
  // Without a Morphel block there is no bag at all, which differs from an empty one.
  EXPECT_FALSE(b->built.morphel_bag);
}

TEST(FrmBuilder, FilesThatCannotBeBuilt) {
  struct Case {
    std::string_view text;
    std::string_view message;
  };
  const std::string head = "VERSION 5.00\nBegin VB.Form F\n";
  const Case cases[] = {
      {"VERSION 5.00\nBegin VB.UserControl U\nEnd\n", "F.frm:2: 'VB.UserControl' is not a form"},
      {"VERSION 5.00\nBegin VB.Form F\n Begin VB.TextBox T\n End\n Begin VB.TextBox T\n End\nEnd\n",
       "F.frm:5: a control named 'T' is already on the form"},
      {"VERSION 5.00\nBegin VB.Form F\n Begin VB.Label L\n  Index = -1\n End\nEnd\n",
       "F.frm:4: 'Index' must be a whole number from 0 to 32767 in 'L'"},
      {"VERSION 5.00\nBegin VB.Form F\n Begin VB.Label L\n  Index = 1.5\n End\nEnd\n",
       "F.frm:4: 'Index' must be a whole number from 0 to 32767 in 'L'"},
      {"VERSION 5.00\nBegin VB.Form F\n Begin VB.Label P\n  Index = 0\n End\n"
       " Begin VB.CommandButton P\n  Index = 1\n End\nEnd\n",
       "F.frm:6: control array 'P' holds two classes"},
      {"VERSION 5.00\nBegin VB.Form F\n Begin VB.Label L\n  Left = \"far\"\n End\nEnd\n",
       "F.frm:4: invalid value for 'Left' of 'L'"},
      {"VERSION 5.00\nBegin VB.Form F\n Begin VB.Label L\n  Visible = True\n End\nEnd\n",
       "F.frm:4: invalid value for 'Visible' of 'L'"},
      {"VERSION 5.00\nBegin VB.Form F\n Begin VB.Label L\n  Left = 1E+300\n End\nEnd\n",
       "F.frm:4: invalid value for 'Left' of 'L'"},
      {"VERSION 5.00\nBegin VB.Form F\n Begin VB.Label L\n  BeginProperty Font\n   Size = 0\n"
       "  EndProperty\n End\nEnd\n",
       "F.frm:5: invalid value for the font size of 'L'"},
      {"VERSION 5.00\nBegin VB.Form F\n FontSize = -8\nEnd\n",
       "F.frm:3: invalid value for the font size of 'F'"},
      {"VERSION 5.00\nBegin VB.Form F\n ClientWidth = -5\nEnd\n",
       "F.frm:3: invalid value for 'ClientWidth' of 'F'"},
      {"VERSION 5.00\nBegin VB.Form F\n ClientHeight = 1E+30\nEnd\n",
       "F.frm:3: invalid value for 'ClientHeight' of 'F'"},
      {"VERSION 5.00\nBegin VB.Form F\n ClientTop = \"top\"\nEnd\n",
       "F.frm:3: invalid value for 'ClientTop' of 'F'"},
      // Words where the designer writes numbers are damage, not the default.
      {"VERSION 5.00\nBegin VB.Form F\n Begin VB.Label L\n  BeginProperty Font\n   Size = NaN\n"
       "   Charset = 0\n  EndProperty\n End\nEnd\n",
       "F.frm:5: invalid value for the font size of 'L'"},
      {"VERSION 5.00\nBegin VB.Form F\n FontSize = 1.#INF\nEnd\n",
       "F.frm:3: invalid value for the font size of 'F'"},
      {"VERSION 5.00\nBegin VB.Form F\n Begin VB.Label L\n  FontSize = \"large\"\n End\nEnd\n",
       "F.frm:4: invalid value for the font size of 'L'"},
      {"VERSION 5.00\nBegin VB.Form F\n ScaleWidth = NaN\nEnd\n",
       "F.frm:3: invalid value for 'ScaleWidth' of 'F'"},
      {"VERSION 5.00\nBegin VB.Form F\n ScaleMode = vbPixels\nEnd\n",
       "F.frm:3: invalid value for 'ScaleMode' of 'F'"},
      {"VERSION 5.00\nBegin VB.Form F\n WindowState = Maximized\nEnd\n",
       "F.frm:3: invalid value for 'WindowState' of 'F'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(BuildError(c.text), c.message);
  }
}

}  // namespace
}  // namespace morphel::frm
