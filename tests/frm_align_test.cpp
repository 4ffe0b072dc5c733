// Aligned controls read from form files: an aligned bar is docked whatever geometry the file
// holds, an unaligned one keeps the place the file gives it.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "morphel/frm/form_builder.h"
#include "morphel/frm/reader.h"

namespace morphel::frm {
namespace {

using Geometry = std::array<float, 4>;  // Left, Top, Width, Height

// A member that cannot be read, or is no number, gives -1. No geometry expected in these tests
// holds a negative value, so such a failure shows up as a mismatch.
float Single(host::Object& o, std::string_view member) {
  auto v = o.Get(member);
  return v ? v->ToSingle().value_or(-1) : -1;
}

Geometry GeometryOf(host::Object& o) {
  return {Single(o, "Left"), Single(o, "Top"), Single(o, "Width"), Single(o, "Height")};
}

// A form with an inner area of 6000 x 4000 twips holding the one control `body` describes.
std::string FormWith(std::string_view form_class, std::string_view body) {
  // The body brings its own indentation and must end with a line break, because the form's closing
  // End follows it directly.
  return "VERSION 5.00\nBegin " + std::string(form_class) +
         " F\n   ClientHeight    =   4000\n   ClientLeft      =   60\n"
         "   ClientTop       =   345\n   ClientWidth     =   6000\n" +
         std::string(body) + "End\n";
}

TEST(FrmAlign, FilesDockTheirAlignedBarsAndLeaveTheOthersWhereTheyAre) {
  struct Case {
    std::string_view name;
    std::string_view form_class;
    std::string_view body;
    int align;
    Geometry geometry;
  };
  // The inner area is 6000 x 4000. A docked bar keeps only its thickness from the file: the status
  // bar has height 375, so its top is 4000 - 375 = 3625 and its width 6000, not the 100 and 2000
  // of the file. The left-aligned box keeps its width of 1200 and gets the full height of 4000.
  const Case cases[] = {
      {"a toolbar the designer undocked keeps its place",
       "VB.Form",
       "   Begin MSComctlLib.Toolbar Bar\n      Align           =   0  'None\n"
       "      Height          =   420\n      Left            =   500\n"
       "      Top             =   600\n      Width           =   3000\n   End\n",
       0,
       {500, 600, 3000, 420}},
      {"a status bar without Align is at the bottom whatever Top says",
       "VB.Form",
       "   Begin MSComctlLib.StatusBar Bar\n      Height          =   375\n"
       "      Left            =   0\n      Top             =   100\n"
       "      Width           =   2000\n   End\n",
       2,
       {0, 3625, 6000, 375}},
      {"a picture box aligned left fills the height",
       "VB.Form",
       "   Begin VB.PictureBox Bar\n      Align           =   3  'Align Left\n"
       "      Height          =   1000\n      Left            =   0\n"
       "      Top             =   0\n      Width           =   1200\n   End\n",
       3,
       {0, 0, 1200, 4000}},
      {"a picture box on an MDI form is aligned to the top even if the file says none",
       "VB.MDIForm",
       "   Begin VB.PictureBox Bar\n      Align           =   0  'None\n"
       "      Height          =   600\n      Left            =   300\n"
       "      Top             =   300\n      Width           =   3000\n   End\n",
       1,
       {0, 0, 6000, 600}},
  };
  for (const auto& c : cases) {
    // Names the case in each failure message. A failed ASSERT leaves the whole test, so the cases
    // after it do not run.
    SCOPED_TRACE(c.name);
    sim::Runtime runtime;
    auto document = ParseDocument(FormWith(c.form_class, c.body), "F.frm");
    ASSERT_TRUE(document) << document.error().Message();
    auto built = BuildForm(*document, runtime, "F.frm", {});
    ASSERT_TRUE(built) << built.error().Message();
    auto bar = built->form->FindControl("Bar");
    ASSERT_TRUE(bar);
    // Align is checked apart from the geometry because two cases report a value the file does not
    // give: 2 for the status bar without the property, 1 for the picture box on the MDI form,
    // whose file says 0.
    EXPECT_EQ(bar->Peek("Align"), host::Variant(static_cast<std::int16_t>(c.align)));
    EXPECT_EQ(GeometryOf(*bar), c.geometry);
  }
}

// Two bars on opposite edges, one of them holding a button, so the client area has to lose both
// heights while the nested control stays where its container has it.
TEST(FrmAlign, AnMdiFormFromAFileReportsTheClientAreaInsideItsBars) {
  sim::Runtime runtime;
  auto document = ParseDocument(
      FormWith("VB.MDIForm",
               "   Begin VB.PictureBox Tools\n      Align           =   1  'Align Top\n"
               "      Height          =   600\n      Left            =   0\n"
               "      Top             =   0\n      Width           =   6000\n"
               "      Begin VB.CommandButton Go\n         Height          =   375\n"
               "         Left            =   60\n         Top             =   60\n"
               "         Width           =   900\n      End\n   End\n"
               "   Begin MSComctlLib.StatusBar Status\n      Align           =   2  'Align Bottom\n"
               "      Height          =   400\n      Left            =   0\n"
               "      Top             =   3600\n      Width           =   6000\n   End\n"),
      "Main.frm");
  ASSERT_TRUE(document) << document.error().Message();
  auto built = BuildForm(*document, runtime, "Main.frm", {});
  ASSERT_TRUE(built) << built.error().Message();
  EXPECT_EQ(Single(*built->form, "ScaleWidth"), 6000);
  // 4000 less the top bar's 600 and the status bar's 400. The width stays 6000, as neither bar
  // stands at a side.
  EXPECT_EQ(Single(*built->form, "ScaleHeight"), 3000);
  // Go is positioned within Tools, so its 60, 60 from the file is unchanged by the docking. The
  // parentheses around Geometry keep the preprocessor from splitting the macro's arguments at the
  // commas in the braces.
  EXPECT_EQ(GeometryOf(*built->form->FindControl("Go")), (Geometry{60, 60, 900, 375}));
  EXPECT_EQ(GeometryOf(*built->form->FindControl("Status")), (Geometry{0, 3600, 6000, 400}));
}

}  // namespace
}  // namespace morphel::frm
