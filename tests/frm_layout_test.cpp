// A form model laid out at Load (frm::LayOutForm) against the in-memory runtime built from the
// same model: every form file of the suite, each control in the same place, with the same font;
// and the rules the runtime does not show on its own: what is docked, sized or refused.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "morphel/frm/form_builder.h"
#include "morphel/frm/form_layout.h"
#include "morphel/frm/model_builder.h"
#include "morphel/frm/reader.h"
#include "morphel/sim/runtime.h"

namespace morphel::frm {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> FormFiles() {
  std::vector<fs::path> files;
  for (const char* root : {MORPHEL_FIXTURES, MORPHEL_EXAMPLES}) {
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      if (entry.path().extension() == ".frm") files.push_back(entry.path());
    }
  }
  // Directory iteration has no set order; sorting keeps the order of the files the same from run
  // to run.
  std::sort(files.begin(), files.end());
  return files;
}

// A member the control lacks, or one that is no number, reads as 0. Callers that must tell a
// missing member from a zero have to Peek first, as the test does with X1.
float Number(sim::Control& control, std::string_view member) {
  const auto value = control.Peek(member);
  return value ? value->ToSingle().value_or(0) : 0;
}

float FormNumber(sim::Form& form, std::string_view member) {
  const auto value = form.Peek(member);
  return value ? value->ToSingle().value_or(0) : 0;
}

// Twips agree within what a Single's round trip through a container's units leaves.
void ExpectNear(float layout, float runtime, std::string_view what) {
  // The slack grows with the value: at 15000 twips it is 0.01 + 0.015 = 0.025.
  EXPECT_NEAR(layout, runtime, 0.01 + std::fabs(runtime) * 1e-6) << what;
}

// The same model goes through both paths: BuildForm makes live controls in the runtime, LayOutForm
// only computes places. The runtime answers in its containers' scale units, so its numbers are
// turned into twips before they are compared.
TEST(FrmLayout, EveryFormFileIsLaidOutWhereTheRuntimePutsItsControls) {
  int compared = 0;
  for (const fs::path& path : FormFiles()) {
    SCOPED_TRACE(path.string());
    auto document = ReadDocument(path);
    // Files that do not parse, or whose model is refused, are passed over here; the count at the
    // end keeps the test from passing with too few controls compared.
    if (!document) continue;
    auto model = BuildModel(*document, path.string());
    sim::Runtime runtime;
    runtime.journal().SetEnabled(false);
    if (!model) continue;
    auto built = BuildForm(*model, runtime, path.string());
    // Once the model is built the runtime has to accept it too, so a failure here is an error and
    // not a skip.
    ASSERT_TRUE(built.has_value()) << built.error().Message();
    sim::Form& form = *built->form;
    // A minimized form is laid out at its normal size.
    if (model->window_state == host::kWindowMinimized) {
      (void)form.Set("WindowState", host::Variant(std::int16_t{host::kWindowNormal}));
    }
    // With the default options a maximized form fills the screen, which is also how the runtime
    // shows it, so only the minimized state had to be reset above.
    const FormLayout layout = LayOutForm(*model);
    const sim::FrameInsets frame = form.frame();
    EXPECT_EQ(layout.frame.left, frame.left);
    EXPECT_EQ(layout.frame.top, frame.top);
    EXPECT_EQ(layout.frame.right, frame.right);
    EXPECT_EQ(layout.frame.bottom, frame.bottom);
    EXPECT_EQ(layout.has_font, form.font() != nullptr);
    // The units and inner size of an MDI form are not compared; its frame, font and controls still
    // are.
    if (!model->mdi) {
      // One scale unit converted to twips is the unit itself, so this checks the form's scale
      // apart from any control.
      ExpectNear(static_cast<float>(layout.unit_x), form.FromScaleX(1), "unit");
      ExpectNear(static_cast<float>(layout.unit_y), form.FromScaleY(1), "unit");
      ExpectNear(layout.inner_width, form.FromScaleX(FormNumber(form, "ScaleWidth")), "width");
      ExpectNear(layout.inner_height, form.FromScaleY(FormNumber(form, "ScaleHeight")), "height");
    }
    // The loop reads both lists with one index, so a difference in length must stop the test here.
    ASSERT_EQ(layout.controls.size(), model->controls.size());
    for (std::size_t i = 0; i < model->controls.size(); ++i) {
      const ControlModel& c = model->controls[i];
      const PlacedControl& p = layout.controls[i];
      SCOPED_TRACE(c.DisplayName());
      // The runtime's control is found by name and array index, so the check does not depend on
      // the order in which the runtime keeps its controls.
      const sim::ControlPtr control = form.FindControl(c.name, c.index);
      ASSERT_TRUE(control);
      // A control with X1 is placed by its two ends and counts as having no size, even if it
      // answers to Width.
      EXPECT_EQ(p.has_size, control->Peek("Width").has_value() && !control->Peek("X1"));
      EXPECT_EQ(p.tab, control->tab());
      const auto font = control->font();
      ASSERT_EQ(p.has_font, font != nullptr);
      if (font) {
        EXPECT_EQ(p.font.name, font->style().name);
        EXPECT_EQ(p.font.size, font->style().size);
        EXPECT_EQ(p.font.bold, font->style().bold);
      }
      const sim::ControlPtr container = control->container();
      // Gives twips from the container's inner corner. A position first loses the scale's origin,
      // a length does not: with a ScaleLeft of 10, a Left of 30 is 20 units from the corner, while
      // a Width of 30 stays 30 units. A control without a container is measured in the form's
      // scale.
      const auto twips_x = [&](float units, bool from_corner) {
        if (from_corner) {
          units -= container ? Number(*container, "ScaleLeft") : FormNumber(form, "ScaleLeft");
        }
        return container ? container->FromScaleX(units) : form.FromScaleX(units);
      };
      const auto twips_y = [&](float units, bool from_corner) {
        if (from_corner) {
          units -= container ? Number(*container, "ScaleTop") : FormNumber(form, "ScaleTop");
        }
        return container ? container->FromScaleY(units) : form.FromScaleY(units);
      };
      // Lines are compared by their ends and sized controls by their box; a control with neither
      // has no place checked.
      if (control->Peek("X1")) {
        ExpectNear(p.x1, twips_x(Number(*control, "X1"), true), "X1");
        ExpectNear(p.y1, twips_y(Number(*control, "Y1"), true), "Y1");
        ExpectNear(p.x2, twips_x(Number(*control, "X2"), true), "X2");
        ExpectNear(p.y2, twips_y(Number(*control, "Y2"), true), "Y2");
      } else if (p.has_size) {
        ExpectNear(p.left, twips_x(Number(*control, "Left"), true), "Left");
        ExpectNear(p.top, twips_y(Number(*control, "Top"), true), "Top");
        ExpectNear(p.width, twips_x(Number(*control, "Width"), false), "Width");
        ExpectNear(p.height, twips_y(Number(*control, "Height"), false), "Height");
      }
      if (c.library_class == "VB.PictureBox") {
        // Lines inside a picture box are measured in the box's own scale, so its unit is checked
        // apart from the form's.
        ExpectNear(static_cast<float>(p.child_unit_x), control->FromScaleX(1), "unit");
      }
      // The tabs of a tab dialog: its own TabHeight, or the one the runtime starts it with.
      if (c.library_class == "TabDlg.SSTab") {
        ExpectNear(p.tab_height, Number(*control, "TabHeight"), "TabHeight");
      } else {
        EXPECT_EQ(p.tab_height, 0);
      }
      ++compared;
    }
  }
  // Guards against a wrong folder or a reader that refuses everything, either of which would leave
  // the loops above with nothing to fail on.
  EXPECT_GT(compared, 500);
}

// The runtime's catalog and the model's tables say the same of every class the host knows: a
// font or none, a size or none, where it docks.
TEST(FrmLayout, TheRuntimesCatalogAndTheModelsTablesAgree) {
  sim::Runtime runtime;
  const sim::FormPtr form = runtime.CreateForm({});
  const char* known[] = {
      "VB.TextBox",
      "VB.CommandButton",
      "VB.Label",
      "VB.Line",
      "VB.Shape",
      "VB.Frame",
      "VB.PictureBox",
      "VB.Data",
      "VB.ComboBox",
      "VB.ListBox",
      "VB.CheckBox",
      "VB.OptionButton",
      "VB.Image",
      "VB.Timer",
      "VB.Menu",
      "MSFlexGridLib.MSFlexGrid",
      "MSHierarchicalFlexGridLib.MSHFlexGrid",
      "MSDataGridLib.DataGrid",
      "SSDataWidgets_B.SSDBGrid",
      "MSComctlLib.ListView",
      "MSComctlLib.TabStrip",
      "TabDlg.SSTab",
      "MSComctlLib.Toolbar",
      "MSACAL.Calendar",
      "MSComCtl2.MonthView",
      "MSComctlLib.ProgressBar",
      "MSComctlLib.StatusBar",
      "MSComctlLib.TreeView",
      "MSComctlLib.ImageList",
  };
  int n = 0;
  for (const char* class_name : known) {
    SCOPED_TRACE(class_name);
    ASSERT_TRUE(runtime.HasKind(class_name));
    // The counter gives each control a name of its own (c1, c2 and so on), since they all stay on
    // the one form.
    const sim::ControlPtr control = form->AddControl(class_name, "c" + std::to_string(++n));
    // The outer value says whether the class is known, the inner one whether it has a font. It
    // must be present before the next line reads it.
    ASSERT_TRUE(KnownClassHasFont(class_name).has_value());
    EXPECT_EQ(*KnownClassHasFont(class_name), control->font() != nullptr);
    ControlModel model;
    model.library_class = class_name;
    // The model holds nothing but its class, so HasSize answers from the class alone.
    EXPECT_EQ(HasSize(model), control->Peek("Width").has_value());
    const auto align = control->Peek("Align");
    // A default alignment must exist for exactly those classes whose control has an Align member,
    // even if that default is not to dock.
    ASSERT_EQ(DefaultAlignOf(class_name).has_value(), align.has_value());
    if (align) {
      // The enumerators are compared as numbers, so Align must keep the values the runtime's Align
      // member uses.
      EXPECT_EQ(static_cast<int>(*DefaultAlignOf(class_name)), align->ToLong().value());
    }
    const auto tab_height = control->Peek("TabHeight");
    ASSERT_EQ(tab_height.has_value(), std::string_view(class_name) == "TabDlg.SSTab");
    if (tab_height) {
      EXPECT_EQ(tab_height->ToSingle().value(), kDefaultTabHeight);
    }
  }
  // For a class outside both tables the answer is no value, which differs from a known class
  // without a font.
  EXPECT_FALSE(runtime.HasKind("VB.HScrollBar"));
  EXPECT_FALSE(KnownClassHasFont("VB.HScrollBar").has_value());
}

// Parsing and building fail with the same error type, so a caller sees one result whichever step
// refused the text.
std::expected<FormModel, ReadError> ModelOf(std::string_view text) {
  auto document = ParseDocument(text, "test.frm");
  if (!document) return std::unexpected(document.error());
  return BuildModel(*document, "test.frm");
}

TEST(FrmLayout, BarsDockLabelsAndCombosSizeThemselvesAndDefaultsFillTheRest) {
  // Neither bar has an Align line, so both are docked by rule, and their written Left, Top and
  // Width give way. Only the heights of 600 and 300 count.
  auto model = ModelOf(R"(VERSION 5.00
Begin VB.MDIForm m
   ClientHeight    =   3000
   ClientWidth     =   6000
   Begin VB.PictureBox picTop
      Height          =   600
      Left            =   100
      Top             =   900
      Width           =   50
   End
   Begin MSComctlLib.StatusBar sb
      Height          =   300
      Left            =   0
      Top             =   0
      Width           =   10
   End
End
)");
  ASSERT_TRUE(model.has_value()) << model.error().Message();
  const FormLayout mdi = LayOutForm(*model);
  // An MDI form holds aligned controls only: an unaligned picture box goes to the top.
  EXPECT_EQ(mdi.controls[0].align, Align::Top);
  EXPECT_EQ(mdi.controls[0].left, 0);
  EXPECT_EQ(mdi.controls[0].top, 0);
  EXPECT_EQ(mdi.controls[0].width, 6000);
  EXPECT_EQ(mdi.controls[1].align, Align::Bottom);
  // The bar's 300 comes off the inner height of 3000.
  EXPECT_EQ(mdi.controls[1].top, 2700);
  EXPECT_EQ(mdi.controls[1].width, 6000);
  EXPECT_FALSE(mdi.has_font);

  // The form covers one case each: a label that sizes itself, a combo box that does and one that
  // does not, a button with no numbers at all, and a control without a size.
  model = ModelOf(R"(VERSION 5.00
Begin VB.Form f
   ClientHeight    =   3000
   ClientWidth     =   6000
   WindowState     =   2
   Begin VB.Label lbl
      AutoSize        =   -1  'True
      Caption         =   "Name:"
      Height          =   999
      Left            =   120
      Top             =   120
      Width           =   999
   End
   Begin VB.ComboBox cbo
      Height          =   999
      Left            =   120
      Top             =   600
      Width           =   1500
   End
   Begin VB.ComboBox cboSimple
      Height          =   999
      Left            =   120
      Style           =   1  'Simple Combo
      Top             =   1200
      Width           =   1500
   End
   Begin VB.CommandButton cmd
   End
   Begin VB.Timer tmr
      Left            =   0
      Top             =   0
   End
End
)");
  ASSERT_TRUE(model.has_value()) << model.error().Message();
  const FormLayout form = LayOutForm(*model);
  // AutoSize overrides the written 999: five characters of 6 pixels at 15 twips make 450, and one
  // line of 13 pixels makes 195.
  EXPECT_EQ(form.controls[0].width, 5 * 6 * 15);
  EXPECT_EQ(form.controls[0].height, 13 * 15);
  // Without a Style line the combo box takes its height from the font, 21 pixels or 315 twips; the
  // simple one below keeps its 999.
  EXPECT_EQ(form.controls[1].height, (13 + 8) * 15);
  EXPECT_EQ(form.controls[2].height, 999);
  // The file gives the button no size, so it gets the default one.
  EXPECT_EQ(form.controls[3].width, 1215);
  EXPECT_EQ(form.controls[3].height, 495);
  EXPECT_TRUE(form.controls[3].has_font);
  // The timer has a Left and a Top in the file, but that does not give it a size.
  EXPECT_FALSE(form.controls[4].has_size);
  EXPECT_FALSE(form.controls[4].has_font);
  // Maximized on the runtime's screen of 1024 x 768 pixels, less a sizable frame.
  EXPECT_EQ(form.inner_width, 1024 * 15 - 120);
  // 405 is the top inset of 345 with the title bar plus 60 at the bottom: 11520 - 405 = 11115.
  EXPECT_EQ(form.inner_height, 768 * 15 - 405);
  // The designed size is kept beside the maximized one; with the option off, the inner width falls
  // back to it.
  EXPECT_EQ(form.normal_inner_width, 6000);
  const FormLayout kept = LayOutForm(*model, {.maximized_fills_screen = false});
  EXPECT_EQ(kept.inner_width, 6000);
}

TEST(FrmLayout, GridsAndListViewsStartWithTheHostsColumns) {
  ColumnsModel flex;
  // With no column count set, a grid has two columns of the default width.
  EXPECT_EQ(FlexGridColumnWidths(flex), (std::vector<double>{960, 960}));
  flex.cols = 4;
  // The pairs are a column, counted from 0, and its width. Column 1 takes 300, the negative widths
  // of 2 and 3 mean the default of 960, and column 7 lies past the four columns and is ignored.
  flex.col_widths = {{1, 300}, {3, -1}, {2, -5}, {7, 100}};
  EXPECT_EQ(FlexGridColumnWidths(flex), (std::vector<double>{960, 300, 960, 960}));
  flex.cols = 40000;  // past what a grid takes: its two columns
  EXPECT_EQ(FlexGridColumnWidths(flex).size(), 2u);
  ColumnsModel data;
  EXPECT_EQ(DataGridColumnWidths(data), (std::vector<double>{1200, 1200}));
  data.column_count = 3;
  data.split_widths = {{2, 500}};
  // The second argument replaces the default of 1200 for columns without a width of their own;
  // column 2, again counted from 0, keeps its 500.
  EXPECT_EQ(DataGridColumnWidths(data, 80), (std::vector<double>{80, 80, 500}));
  ColumnsModel list;
  list.headers = {{"A", 700, "ColumnHeader(1)", 1}, {"B", std::nullopt, "ColumnHeader(2)", 2}};
  // A header without a width gets 1200.
  EXPECT_EQ(ListViewColumnWidths(list), (std::vector<double>{700, 1200}));
}

TEST(FrmLayout, AModelRefusesANameLoadedTwiceAndATabItsBoxLacks) {
  // Each body is paired with the name its message must hold. Names match whatever their case, an
  // indexed control cannot share its name with a plain one, and Tabs = 2 gives tabs 0 and 1, so
  // Tab(2) does not exist.
  const std::pair<const char*, const char*> refused[] = {
      {"Begin VB.Label a\n End\n Begin VB.Label A\n End\n", "'A'"},
      {"Begin VB.Label a\n  Index = 1\n End\n Begin VB.Label a\n  Index = 1\n End\n", "a(1)"},
      {"Begin VB.Label a\n  Index = 1\n End\n Begin VB.Label a\n End\n", "'a'"},
      {"Begin TabDlg.SSTab t\n  Tabs = 2\n  Tab(2).Control(0) = \"x\"\n"
       "  Begin VB.Label x\n  End\n End\n",
       "'t'"},
  };
  for (const auto& [controls, said] : refused) {
    SCOPED_TRACE(controls);
    const auto model =
        ModelOf(std::string("VERSION 5.00\nBegin VB.Form f\n ") + controls + "End\n");
    ASSERT_FALSE(model.has_value());
    // Only the name is looked for, so the rest of the message can be reworded without touching
    // this test.
    EXPECT_NE(model.error().Message().find(said), std::string::npos) << model.error().Message();
  }
  // The same name twice is accepted when each control has an index of its own.
  EXPECT_TRUE(ModelOf("VERSION 5.00\nBegin VB.Form f\n Begin VB.Label a\n  Index = 0\n End\n"
                      " Begin VB.Label a\n  Index = 1\n End\nEnd\n")
                  .has_value());
}

}  // namespace
}  // namespace morphel::frm
