// Aligned controls: toolbars, status bars and picture boxes that the runtime keeps docked at an
// edge of the form, whatever is written to them and however the form is sized.

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "morphel/engine/module.h"
#include "morphel/engine/resize_pass.h"
#include "morphel/sim/runtime.h"

namespace morphel::sim {
namespace {

using host::Variant;
using Geometry = std::array<float, 4>;  // Left, Top, Width, Height

// A failed read is recorded as a non-fatal failure and yields -1, so the comparison that follows
// fails too and the test goes on. A value that does not convert to Single also gives -1, without a
// message of its own.
float Single(host::Object& o, std::string_view member) {
  auto v = o.Get(member);
  EXPECT_TRUE(v.has_value()) << member;
  return v ? v->ToSingle().value_or(-1) : -1;
}

Geometry GeometryOf(host::Object& o) {
  return {Single(o, "Left"), Single(o, "Top"), Single(o, "Width"), Single(o, "Height")};
}

// Success maps to 0, so a test can compare the outcome of a write with an expected error number in
// one expression.
std::int32_t ErrorOf(const host::Status& s) {
  return s ? 0 : s.error().number;
}

// A write to a control: a member and its value, or a Move with its arguments.
struct Write {
  // The exact text "Move" makes Apply call the method; other text is taken as the name of a
  // property to set.
  std::string member;
  // Apply passes the whole vector as arguments to Move, but reads just the first element for a
  // property, so a property write must not leave it empty.
  std::vector<Variant> values;
};

Write Put(std::string member, Variant value) {
  return {std::move(member), {std::move(value)}};
}
Write Move(float left, float top, float width, float height) {
  return {"Move", {Variant(left), Variant(top), Variant(width), Variant(height)}};
}

// Writes are checked with EXPECT, not ASSERT: a refused write is reported and the remaining writes
// of the case are still applied.
void Apply(Control& control, const Write& write) {
  if (write.member == "Move") {
    EXPECT_TRUE(control.Call("Move", write.values)) << write.member;
  } else {
    EXPECT_TRUE(control.Set(write.member, write.values[0])) << write.member;
  }
}

// A form whose inner area is 6000 x 4000 twips.
FormSpec Inner6000x4000(bool mdi = false) {
  return {
      .name = mdi ? "MDIForm1" : "Form1", .mdi = mdi, .client_width = 6000, .client_height = 4000};
}

// Outer size for an inner size of the form.
void ResizeInner(Form& form, float width, float height) {
  // UserResize takes the outer size, so the borders are added to get the wanted inner size. A
  // failing ASSERT leaves this helper but not the test that called it, which then goes on with the
  // old size.
  const auto f = form.frame();
  ASSERT_TRUE(form.UserResize(width + f.left + f.right, height + f.top + f.bottom));
}

TEST(SimAlign, EachKindDocksAsItsAlignSaysAndTheFreeDimensionTakesTheWrittenValue) {
  struct Case {
    std::string_view kind;
    std::vector<Write> writes;
    int align;
    Geometry geometry;
  };
  // Align 1, 2, 3 and 4 dock at the top, bottom, left and right. Height is free for 1 and 2, Width
  // for 3 and 4; the other three numbers come from the form. The status bar of height 375 sits at
  // 4000 - 375 = 3625, and the picture box of width 800 docked right sits at 6000 - 800 = 5200,
  // its written height of 50 giving way to 4000.
  const Case cases[] = {
      // A toolbar is at the top from the start, at the designer's default height.
      {"MSComctlLib.Toolbar", {}, 1, {0, 0, 6000, 495}},
      {"MSComctlLib.Toolbar",
       {Put("Left", Variant(300.0f)), Put("Top", Variant(200.0f)), Put("Width", Variant(1000.0f)),
        Put("Height", Variant(600.0f))},
       1,
       {0, 0, 6000, 600}},
      {"MSComctlLib.Toolbar", {Move(300, 200, 1000, 630)}, 1, {0, 0, 6000, 630}},
      {"MSComctlLib.StatusBar", {Put("Height", Variant(375.0f))}, 2, {0, 3625, 6000, 375}},
      {"MSComctlLib.StatusBar", {Move(10, 10, 10, 300)}, 2, {0, 3700, 6000, 300}},
      {"VB.PictureBox",
       {Put("Align", Variant(std::int16_t{3})), Put("Width", Variant(900.0f))},
       3,
       {0, 0, 900, 4000}},
      {"VB.PictureBox",
       {Put("Align", Variant(std::int16_t{4})), Move(100, 100, 800, 50)},
       4,
       {5200, 0, 800, 4000}},
      // Not aligned: where it is put.
      {"VB.PictureBox", {Move(100, 200, 300, 400)}, 0, {100, 200, 300, 400}},
      // Undocked, it stays where it was docked until it is moved.
      {"MSComctlLib.ProgressBar",
       {Put("Align", Variant(std::int16_t{1})), Put("Align", Variant(std::int16_t{0})),
        Put("Left", Variant(50.0f))},
       0,
       {50, 0, 6000, 495}},
      {"VB.Data",
       {Put("Align", Variant(std::int16_t{2})), Put("Height", Variant(300.0f))},
       2,
       {0, 3700, 6000, 300}},
      {"MyLib.Ribbon", {Put("Height", Variant(900.0f))}, 1, {0, 0, 6000, 900}},
  };
  for (const auto& c : cases) {
    Runtime rt;
    // Each case has its own Runtime, so the kind is registered again before the control is added.
    // Its align of 1 is what docks the Ribbon case at the top, as that case never writes Align.
    rt.RegisterKind({.class_name = "MyLib.Ribbon", .align = 1});
    auto form = rt.CreateForm(Inner6000x4000());
    auto control = form->AddControl(c.kind, "Bar");
    SCOPED_TRACE(std::string(c.kind) + " with " + std::to_string(c.writes.size()) + " writes");
    for (const auto& w : c.writes) Apply(*control, w);
    EXPECT_EQ(control->Peek("Align"), Variant(static_cast<std::int16_t>(c.align)));
    // The floats are compared exactly, which works because the expected values are whole numbers
    // that a float holds without rounding.
    EXPECT_EQ(GeometryOf(*control), c.geometry);
  }
}

TEST(SimAlign, AnAlignOutsideNoneToRightIsRefusedAndChangesNothing) {
  Runtime rt;
  auto form = rt.CreateForm(Inner6000x4000());
  auto bar = form->AddControl("MSComctlLib.StatusBar", "Bar");
  const Geometry before = GeometryOf(*bar);
  // 5 and -1 lie just outside the accepted range of 0 to 4 and give 380, invalid property value.
  // Text that is no number fails earlier, in the conversion, with 13, type mismatch.
  EXPECT_EQ(ErrorOf(bar->Set("Align", Variant(std::int16_t{5}))), 380);
  EXPECT_EQ(ErrorOf(bar->Set("Align", Variant(std::int16_t{-1}))), 380);
  EXPECT_EQ(ErrorOf(bar->Set("Align", Variant("top"))), 13);
  EXPECT_EQ(bar->Peek("Align"), Variant(std::int16_t{2}));
  EXPECT_EQ(GeometryOf(*bar), before);
  // Kinds without Align do not get one.
  auto text = form->AddControl("VB.TextBox", "Text1");
  EXPECT_EQ(ErrorOf(text->Set("Align", Variant(std::int16_t{1}))), 438);
}

TEST(SimAlign, BarsStackInEnumerationOrderAndHiddenOrRemovedOnesTakeNoRoom) {
  Runtime rt;
  auto form = rt.CreateForm(Inner6000x4000());
  auto tools = form->AddControl("MSComctlLib.Toolbar", "Tools");
  auto text = form->AddControl("VB.TextBox", "Text1");
  // With two arguments Move sets the position alone, so the text box keeps its default size of
  // 1215 x 495, which the last check of this test relies on.
  ASSERT_TRUE(text->Call("Move", std::vector<Variant>{Variant(10.0f), Variant(20.0f)}));
  auto format = form->AddControl("MSComctlLib.Toolbar", "Format");
  auto status = form->AddControl("MSComctlLib.StatusBar", "Status");
  auto side = form->AddControl("VB.PictureBox", "Side");
  auto info = form->AddControl("VB.PictureBox", "Info");
  ASSERT_TRUE(tools->Set("Height", Variant(400.0f)));
  ASSERT_TRUE(format->Set("Height", Variant(300.0f)));
  ASSERT_TRUE(status->Set("Height", Variant(250.0f)));
  ASSERT_TRUE(side->Set("Align", Variant(std::int16_t{3})));
  ASSERT_TRUE(side->Set("Width", Variant(1000.0f)));
  ASSERT_TRUE(info->Set("Align", Variant(std::int16_t{3})));
  ASSERT_TRUE(info->Set("Width", Variant(500.0f)));

  // Top and bottom bars take their rows first over the full width, and left bars share the height
  // that remains: they start at 400 + 300 = 700 and are 4000 - 700 - 250 = 3050 high. Info starts
  // at 1000, where Side ends, because Side was added before it.
  EXPECT_EQ(GeometryOf(*tools), (Geometry{0, 0, 6000, 400}));
  EXPECT_EQ(GeometryOf(*format), (Geometry{0, 400, 6000, 300}));
  EXPECT_EQ(GeometryOf(*status), (Geometry{0, 3750, 6000, 250}));
  EXPECT_EQ(GeometryOf(*side), (Geometry{0, 700, 1000, 3050}));
  EXPECT_EQ(GeometryOf(*info), (Geometry{1000, 700, 500, 3050}));
  // On a normal form the bars overlap the inner area.
  EXPECT_EQ(Single(*form, "ScaleWidth"), 6000);
  EXPECT_EQ(Single(*form, "ScaleHeight"), 4000);

  ASSERT_TRUE(tools->Set("Visible", Variant::FromBool(false)));
  ASSERT_TRUE(side->Set("Visible", Variant::FromBool(false)));
  // Without the 400 of Tools, Format moves up to 0 and Info starts at 300 with a height of 4000 -
  // 300 - 250 = 3450. Without Side, Info moves to the left edge.
  EXPECT_EQ(GeometryOf(*format), (Geometry{0, 0, 6000, 300}));
  EXPECT_EQ(GeometryOf(*info), (Geometry{0, 300, 500, 3450}));
  ASSERT_TRUE(tools->Set("Visible", Variant::FromBool(true)));
  ASSERT_TRUE(side->Set("Visible", Variant::FromBool(true)));
  // Hiding does not cost a bar its place in the order: shown again, Tools is above Format and Side
  // left of Info, as before.
  EXPECT_EQ(GeometryOf(*format), (Geometry{0, 400, 6000, 300}));
  EXPECT_EQ(GeometryOf(*info), (Geometry{1000, 700, 500, 3050}));

  // Leaving the form's edge (into a frame) frees a bar and its room.
  auto frame = form->AddControl("VB.Frame", "Frame1");
  ASSERT_TRUE(side->Set("Container", Variant(host::ObjectPtr(frame))));
  EXPECT_EQ(GeometryOf(*info), (Geometry{0, 700, 500, 3050}));
  ASSERT_TRUE(side->Call("Move", std::vector<Variant>{Variant(50.0f), Variant(60.0f)}));
  // Inside the frame Side keeps Align 3 but is free to move. Its size of 1000 x 3050 is the one it
  // had when it was last docked.
  EXPECT_EQ(GeometryOf(*side), (Geometry{50, 60, 1000, 3050}));
  ASSERT_TRUE(side->Set("Container", Variant(host::ObjectPtr(form))));
  // Back on the form the position 50, 60 is overridden, and Side docks left of Info again although
  // it returned later, so its place in the order survived the stay in the frame.
  EXPECT_EQ(GeometryOf(*side), (Geometry{0, 700, 1000, 3050}));
  EXPECT_EQ(GeometryOf(*info), (Geometry{1000, 700, 500, 3050}));

  ASSERT_TRUE(form->RemoveControl(tools));
  EXPECT_EQ(GeometryOf(*format), (Geometry{0, 0, 6000, 300}));
  EXPECT_EQ(GeometryOf(*side), (Geometry{0, 300, 1000, 3450}));
  // The text box was never touched.
  EXPECT_EQ(GeometryOf(*text), (Geometry{10, 20, 1215, 495}));
}

TEST(SimAlign, BarsFollowEveryResizeBeforeTheFormsHandlersRun) {
  Runtime rt;
  auto form = rt.CreateForm(Inner6000x4000());
  auto tools = form->AddControl("MSComctlLib.Toolbar", "Tools");
  auto status = form->AddControl("MSComctlLib.StatusBar", "Status");
  auto side = form->AddControl("VB.PictureBox", "Side");
  ASSERT_TRUE(side->Set("Align", Variant(std::int16_t{4})));
  ASSERT_TRUE(side->Set("Width", Variant(700.0f)));
  std::vector<float> seen;
  // The handler captures `seen` and `tools` by reference. The subscription is declared after both,
  // so it is destroyed before them.
  auto subscription =
      form->Subscribe({.load = {}, .resize = [&] { seen.push_back(Single(*tools, "Width")); }});

  ResizeInner(*form, 9000, 5000);
  // One entry means the handler ran once for the resize. The value 9000 means the bars were laid
  // out before it ran; otherwise it would have read the old width of 6000.
  EXPECT_EQ(seen, std::vector<float>{9000});
  EXPECT_EQ(GeometryOf(*tools), (Geometry{0, 0, 9000, 495}));
  // The bottom bar sits at 5000 - 495 = 4505. The right bar starts at 9000 - 700 = 8300 and fills
  // the 5000 - 2 * 495 = 4010 between the other two.
  EXPECT_EQ(GeometryOf(*status), (Geometry{0, 4505, 9000, 495}));
  EXPECT_EQ(GeometryOf(*side), (Geometry{8300, 495, 700, 4010}));

  // Minimized, nothing is laid out; restored and maximized, the bars span the form again.
  ASSERT_TRUE(form->Set("WindowState", Variant(std::int16_t{1})));
  EXPECT_EQ(GeometryOf(*tools), (Geometry{0, 0, 9000, 495}));
  ASSERT_TRUE(form->Set("WindowState", Variant(std::int16_t{2})));
  // The maximized size is not a number known here, so the bar is compared with the form's own
  // ScaleWidth.
  EXPECT_EQ(Single(*tools, "Width"), Single(*form, "ScaleWidth"));
  ASSERT_TRUE(form->Set("WindowState", Variant(std::int16_t{0})));
  EXPECT_EQ(GeometryOf(*side), (Geometry{8300, 495, 700, 4010}));

  // A form in pixels reports its bars in pixels.
  ASSERT_TRUE(form->Set("ScaleMode", Variant(std::int16_t{3})));
  EXPECT_EQ(GeometryOf(*tools), (Geometry{0, 0, 600, 33}));
  // At 15 twips to a pixel 700 does not divide evenly. The expected left edge is therefore
  // computed as width minus bar width, in floats, since 8300 / 15 could round differently and the
  // comparison is exact.
  EXPECT_EQ(GeometryOf(*side), (Geometry{600 - 700.0f / 15, 33, 700.0f / 15, 4010.0f / 15}));
}

TEST(SimAlign, AnMdiFormsScaleSizeIsTheClientAreaInsideItsBars) {
  Runtime rt;
  auto mdi = rt.CreateForm(Inner6000x4000(true));
  // A picture box on an MDI form is aligned to the top; unaligned is refused there.
  auto tools = mdi->AddControl("VB.PictureBox", "Tools");
  EXPECT_EQ(tools->Peek("Align"), Variant(std::int16_t{1}));
  EXPECT_EQ(ErrorOf(tools->Set("Align", Variant(std::int16_t{0}))), 380);
  ASSERT_TRUE(tools->Set("Height", Variant(600.0f)));
  auto status = mdi->AddControl("MSComctlLib.StatusBar", "Status");
  ASSERT_TRUE(status->Set("Height", Variant(400.0f)));
  auto tree = mdi->AddControl("VB.PictureBox", "Tree");
  ASSERT_TRUE(tree->Set("Align", Variant(std::int16_t{3})));
  ASSERT_TRUE(tree->Set("Width", Variant(1500.0f)));
  // What sits inside a bar is placed as anywhere else.
  auto button = mdi->AddControl("VB.CommandButton", "Go", {.container = tools});
  ASSERT_TRUE(button->Call("Move", std::vector<Variant>{Variant(60.0f), Variant(30.0f)}));

  // Unlike on a normal form, docked bars reduce the scale size: 6000 - 1500 = 4500 wide and 4000 -
  // 600 - 400 = 3000 high.
  EXPECT_EQ(Single(*mdi, "ScaleWidth"), 4500);
  EXPECT_EQ(Single(*mdi, "ScaleHeight"), 3000);
  EXPECT_EQ(GeometryOf(*tree), (Geometry{0, 600, 1500, 3000}));
  EXPECT_EQ(GeometryOf(*button), (Geometry{60, 30, 1215, 495}));

  ASSERT_TRUE(status->Set("Visible", Variant::FromBool(false)));
  EXPECT_EQ(Single(*mdi, "ScaleHeight"), 3400);
  ResizeInner(*mdi, 8000, 5000);
  EXPECT_EQ(Single(*mdi, "ScaleWidth"), 6500);
  EXPECT_EQ(Single(*mdi, "ScaleHeight"), 4400);
  EXPECT_EQ(GeometryOf(*tree), (Geometry{0, 600, 1500, 4400}));

  // A bar taken into another bar is free there; back on the MDI form it is aligned again.
  ASSERT_TRUE(tree->Set("Container", Variant(host::ObjectPtr(tools))));
  // The same value was refused for Tools above, because that bar sits directly on the MDI form.
  // Here the container is another bar, so 0 is accepted, and the 1500 of Tree no longer reduces
  // ScaleWidth.
  ASSERT_TRUE(tree->Set("Align", Variant(std::int16_t{0})));
  EXPECT_EQ(Single(*mdi, "ScaleWidth"), 8000);
  ASSERT_TRUE(tree->Set("Container", Variant(host::ObjectPtr(mdi))));
  // The 0 written inside the other bar does not survive the return: the picture box becomes a top
  // bar below Tools, at 600, and keeps its last height of 4400.
  EXPECT_EQ(tree->Peek("Align"), Variant(std::int16_t{1}));
  EXPECT_EQ(GeometryOf(*tree), (Geometry{0, 600, 8000, 4400}));

  // Bars larger than the form leave a client area of nothing, never less, and positions that
  // stay numbers.
  ASSERT_TRUE(status->Set("Visible", Variant::FromBool(true)));
  // Each height fits a float, but Tools and Tree together reach 6e38, past the largest float of
  // about 3.4e38. The next top bar is therefore placed at that maximum instead of at infinity,
  // while the status bar still ends at the form's lower edge of 5000.
  for (const auto& bar : {tools, tree, status}) ASSERT_TRUE(bar->Set("Height", Variant(3e38f)));
  auto more = mdi->AddControl("MSComctlLib.Toolbar", "More");
  EXPECT_EQ(Single(*mdi, "ScaleHeight"), 0);
  EXPECT_EQ(Single(*more, "Top"), std::numeric_limits<float>::max());
  EXPECT_EQ(Single(*status, "Top"), 5000 - 3e38f);
}

TEST(SimAlign, AfterTheResizePassBarsStillSpanTheFormAtTheirEdges) {
  Runtime rt;
  rt.SetUserMode(true);
  auto form = rt.CreateForm(Inner6000x4000());
  auto tools = form->AddControl("MSComctlLib.Toolbar", "Tools");
  ASSERT_TRUE(tools->Set("Height", Variant(500.0f)));
  auto text = form->AddControl("VB.TextBox", "Text1");
  ASSERT_TRUE(text->Call("Move", std::vector<Variant>{Variant(600.0f), Variant(1000.0f),
                                                      Variant(2000.0f), Variant(300.0f)}));
  auto status = form->AddControl("MSComctlLib.StatusBar", "Status");
  ASSERT_TRUE(status->Set("Height", Variant(400.0f)));
  engine::Module module;
  engine::EngineSettings pass;
  pass.FormScaleWidthDT = 6000;
  pass.FormScaleHeightDT = 4000;
  // This first pass runs at the reference size of 6000 x 4000, before the resize, so the positions
  // it finds are the ones the second pass scales from.
  engine::ResizePass(module, *form, pass);

  ResizeInner(*form, 9000, 4800);
  engine::ResizePass(module, *form, pass);
  // The factors are 9000 / 6000 = 1.5 and 4800 / 4000 = 1.2. The bar heights become 500 * 1.2 =
  // 600 and 400 * 1.2 = 480, and the lower bar moves to 4800 - 480 = 4320. The text box, which is
  // not docked, scales in all four values.
  EXPECT_EQ(GeometryOf(*tools), (Geometry{0, 0, 9000, 600}));
  EXPECT_EQ(GeometryOf(*status), (Geometry{0, 4320, 9000, 480}));
  EXPECT_EQ(GeometryOf(*text), (Geometry{900, 1200, 3000, 360}));
}

}  // namespace
}  // namespace morphel::sim
