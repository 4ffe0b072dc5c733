// Any member, any value, any number of arguments, on every kind and on forms: the runtime
// answers with a value or a host error, never a crash, and a refused write changes nothing.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "morphel/sim/runtime.h"

namespace morphel::sim {
namespace {

using host::Variant;

// The list mixes built-in kinds, kinds from add-on libraries, the class named by kMorphelClass and
// one made-up name. AddControl has to return an object for each entry, because the sweep
// dereferences the result without a check.
const std::vector<std::string> kKinds = {
    "VB.TextBox",
    "VB.CommandButton",
    "VB.Label",
    "VB.Line",
    "VB.Shape",
    "VB.Frame",
    "VB.PictureBox",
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
    std::string(kMorphelClass),
    "Vendor.Unknown",
};

// Properties, methods and collections stand side by side on purpose, since Sweep tries each name
// as a read, a call and a write alike. The empty name and "NoSuchThing" cover lookups that find
// nothing.
const std::vector<std::string> kMembers = {
    "Name",        "Tag",       "Left",          "Top",
    "Width",       "Height",    "Visible",       "Parent",
    "Container",   "Index",     "Move",          "Font",
    "FontSize",    "FontName",  "FontBold",      "X1",
    "Y2",          "Caption",   "AutoSize",      "Text",
    "Cols",        "Rows",      "ColWidth",      "RowHeight",
    "Columns",     "Groups",    "ColumnHeaders", "Tab",
    "Tabs",        "TabHeight", "ScaleMode",     "ScaleWidth",
    "ScaleHeight", "Picture",   "AutoRedraw",    "PaintPicture",
    "HeadFont",    "TitleFont", "ButtonHeight",  "TabFixedHeight",
    "WindowState", "Controls",  "Count",         "Item",
    "Show",        "",          "NoSuchThing",   "BorderStyle",
};

// The values sit at the edges of conversion: 70000 does not fit a 16-bit Integer, 1e300 does not
// fit a Single, NaN compares unequal to itself, and an object may be null or live.
std::vector<Variant> Values(const host::ObjectPtr& some_object) {
  return {Variant(),
          Variant(host::Boolean::True()),
          Variant(std::int16_t{-1}),
          Variant(std::int32_t{70000}),
          Variant(-3.5f),
          Variant(1e300),
          Variant(std::numeric_limits<double>::quiet_NaN()),
          Variant("text"),
          Variant(host::ObjectPtr()),
          Variant(some_object)};
}

// Results are thrown away because an error is as good an answer as a value here; only a crash or
// an escaping exception fails the test. With 48 names, 6 argument counts and 10 values, one target
// gets 2880 rounds of three calls.
void Sweep(host::Object& target, const std::vector<Variant>& values) {
  for (const auto& member : kMembers) {
    // Get and Call receive n copies of the value, from none to five. Set receives at most one
    // index argument: none for n of 0 or 1, one from 2 upwards.
    for (std::size_t n = 0; n <= 5; ++n) {
      for (const auto& v : values) {
        const std::vector<Variant> args(n, v);
        (void)target.Get(member, args);
        (void)target.Call(member, args);
        (void)target.Set(member, v, std::vector<Variant>(n > 1 ? 1 : 0, v));
      }
    }
  }
}

TEST(SimRobustness, EveryKindAndFormSurvivesAnyMemberValueAndArgumentCount) {
  Runtime rt;
  auto form = rt.CreateForm({.name = "Form1"});
  auto mdi = rt.CreateForm({.name = "MDIForm1", .mdi = true});
  auto frame = form->AddControl("VB.Frame", "Frame1");
  const auto values = Values(rt.LoadPicture());
  int n = 0;
  for (const auto& kind : kKinds) {
    auto c = form->AddControl(kind, "C" + std::to_string(n++), {.container = frame});
    SCOPED_TRACE(kind);
    Sweep(*c, values);
    // The last of these values is the control itself, so this also tries to make a control its own
    // container.
    for (const auto& extra : Values(c)) (void)c->Set("Container", extra);
  }
  // The form comes after its controls, so its collection members are tried with entries in them,
  // while the MDI form is tried empty.
  Sweep(*form, values);
  Sweep(*mdi, values);
  // The extra one is Frame1. The sweep must neither add controls nor drop them.
  EXPECT_EQ(form->Controls().size(), kKinds.size() + 1);
}

TEST(SimRobustness, ARefusedWriteLeavesTheControlAsItWas) {
  Runtime rt;
  auto form = rt.CreateForm({.name = "Form1"});
  auto text = form->AddControl("VB.TextBox", "Text1");
  ASSERT_TRUE(text->Call("Move", std::vector<Variant>{Variant(10.0f), Variant(20.0f),
                                                      Variant(300.0f), Variant(400.0f)}));
  const std::vector<std::string> watched = {"Left",    "Top", "Width",   "Height",
                                            "Visible", "Tag", "FontSize"};
  std::vector<Variant> before;
  // value() throws when a member cannot be read, so the test ends here rather than comparing two
  // failures later.
  for (const auto& m : watched) before.push_back(text->Get(m).value());
  // Each value breaks a different rule: a negative size, text that is no number, a number beyond
  // Single, text that is no Boolean, a zero font size, and a write to Name.
  for (const auto& [member, value] :
       std::vector<std::pair<std::string, Variant>>{{"Width", Variant(-1.0f)},
                                                    {"Height", Variant("x")},
                                                    {"Left", Variant(1e300)},
                                                    {"Visible", Variant("maybe")},
                                                    {"FontSize", Variant(0.0f)},
                                                    {"Name", Variant("Other")}}) {
    EXPECT_FALSE(text->Set(member, value)) << member;
  }
  for (std::size_t i = 0; i < watched.size(); ++i) {
    EXPECT_EQ(text->Get(watched[i]).value(), before[i]) << watched[i];
  }
}

}  // namespace
}  // namespace morphel::sim
