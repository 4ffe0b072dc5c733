// The resize pass over whole forms: registration at the first pass, the percentages, hiding,
// the form's font, the background picture, and forms without a usable reference size.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine_support.h"
#include "morphel/engine/module.h"
#include "morphel/engine/resize_pass.h"
#include "morphel/sim/runtime.h"

namespace morphel::engine {
namespace {

using host::Variant;

using testing::Number;

// Returns -1, a value no test expects, when the object has no Font or the size is not a number.
double FontSize(host::Object& object) {
  auto font = object.Get("Font");
  if (!font) return -1;
  auto size = (*font->ToObject())->Get("Size");
  return size ? size->ToDouble().value_or(-1) : -1;
}

// The form's inner size equals the reference size, so the first pass of a test runs at 100 % and
// records the control as it stands. Tests change the settings in pass_ before they call
// ResizePass.
class PassTest : public ::testing::Test {
 protected:
  PassTest() {
    runtime_.SetUserMode(true);
    form_ = runtime_.CreateForm(
        sim::FormSpec{.name = "Form1", .client_width = 4000, .client_height = 3000});
    pass_.FormScaleWidthDT = 4000;
    pass_.FormScaleHeightDT = 3000;
    text_ = form_->AddControl("VB.TextBox", "Text1");
    Put(*text_, 400, 300, 1200, 300);
  }

  static void Put(sim::Control& control, float left, float top, float width, float height) {
    EXPECT_TRUE(control.Poke("Left", Variant(left)));
    EXPECT_TRUE(control.Poke("Top", Variant(top)));
    EXPECT_TRUE(control.Poke("Width", Variant(width)));
    EXPECT_TRUE(control.Poke("Height", Variant(height)));
  }

  // UserResize takes the outer size, so the frame is added to the wanted inner size; the second
  // check makes sure the inner width came out right. At 150 % that is 4000 x 150 / 100 = 6000, or
  // 40 x 150. An ASSERT here ends only this helper, not the test calling it.
  void ResizeTo(float width_percent, float height_percent) {
    const auto frame = form_->frame();
    ASSERT_TRUE(form_->UserResize(4000 * width_percent / 100 + frame.left + frame.right,
                                  3000 * height_percent / 100 + frame.top + frame.bottom));
    ASSERT_FLOAT_EQ(static_cast<float>(Number(*form_, "ScaleWidth")), 40 * width_percent);
  }

  std::vector<double> Geometry(host::Object& control) {
    return {Number(control, "Left"), Number(control, "Top"), Number(control, "Width"),
            Number(control, "Height")};
  }

  // Declared first so that it is destroyed last, after the form and control pointers taken from
  // it.
  sim::Runtime runtime_;
  sim::FormPtr form_;
  sim::ControlPtr text_;
  Module module_;
  EngineSettings pass_;
};

TEST_F(PassTest, FirstPassRegistersAndLaterPassesScaleFromTheReference) {
  ResizePass(module_, *form_, pass_);
  EXPECT_EQ(module_.registry.FormCount(), 1);
  EXPECT_EQ(module_.registry.ControlCount(), 1);
  EXPECT_EQ(Geometry(*text_), (std::vector<double>{400, 300, 1200, 300}));

  // The application moves the control; a pass at the reference size puts it back.
  Put(*text_, 10, 10, 10, 10);
  ResizePass(module_, *form_, pass_);
  EXPECT_EQ(Geometry(*text_), (std::vector<double>{400, 300, 1200, 300}));

  ResizeTo(150, 100);
  ResizePass(module_, *form_, pass_);
  EXPECT_EQ(Geometry(*text_), (std::vector<double>{600, 300, 1800, 300}));
  ResizePass(module_, *form_, pass_);  // the same values again, not compounded
  EXPECT_EQ(Geometry(*text_), (std::vector<double>{600, 300, 1800, 300}));
  EXPECT_EQ(module_.registry.ControlCount(), 1);

  // Still measured from the reference and not from the 150 % layout: 400 x 50 / 100 = 200 and 300
  // x 200 / 100 = 600.
  ResizeTo(50, 200);
  ResizePass(module_, *form_, pass_);
  EXPECT_EQ(Geometry(*text_), (std::vector<double>{200, 600, 600, 600}));
}

TEST_F(PassTest, FormFontFollowsTheSmallerPercent) {
  // Has to come before the first pass, since that pass records the size the later ones scale from.
  ASSERT_TRUE((*form_->Get("Font")->ToObject())->Set("Size", Variant(10.0f)));
  pass_.ResizeFonts = true;
  ResizePass(module_, *form_, pass_);
  // 10 points times the smaller percentage, whichever of the two it is.
  const struct {
    float width_percent, height_percent;
    double points;
  } cases[] = {
      {150, 100, 10}, {150, 120, 12}, {120, 150, 12}, {80, 200, 8}, {250, 90, 9},
  };
  // The cases run on one form one after another, so a size computed from the current font would
  // drift: 250 x 90 must give 10 x 90 / 100 = 9 whatever came before.
  for (const auto& c : cases) {
    ResizeTo(c.width_percent, c.height_percent);
    ResizePass(module_, *form_, pass_);
    EXPECT_DOUBLE_EQ(FontSize(*form_), c.points) << c.width_percent << " x " << c.height_percent;
  }
  // Leaves the font at 12, so the last pass, at 200 % with fonts switched off, shows whether it is
  // left alone or taken to 20.
  ResizeTo(150, 120);
  ResizePass(module_, *form_, pass_);

  pass_.ResizeFonts = false;
  ResizeTo(200, 200);
  ResizePass(module_, *form_, pass_);
  EXPECT_DOUBLE_EQ(FontSize(*form_), 12);
}

TEST_F(PassTest, HidingRestoresEachControlsOwnVisibility) {
  // First in order a control without Visible; then one the application hid.
  auto form = runtime_.CreateForm(
      sim::FormSpec{.name = "Form2", .client_width = 4000, .client_height = 3000});
  auto timer = form->AddControl("VB.Timer", "Timer1");
  auto hidden = form->AddControl("VB.TextBox", "Hidden");
  // Hidden before the pass, so a pass that simply showed all controls at its end would fail the
  // check below.
  ASSERT_TRUE(hidden->Poke("Visible", Variant::FromBool(false)));
  // A control that notes whether it is visible while it is moved.
  std::vector<bool> visible_while_moved;
  // has_move is off and a Move of the test's own takes its place, which lets the test look at
  // Visible in the middle of a pass. The lambda refers to the local vector, so it must not be
  // called once the test body has ended.
  runtime_.RegisterKind(sim::KindSpec{
      .class_name = "Test.Watcher",
      .has_move = false,
      .methods = {{"Move", [&](sim::Control& self, host::Args) -> host::Result<Variant> {
                     // An unreadable Visible counts as visible, so that it fails the test rather
                     // than passing unnoticed.
                     visible_while_moved.push_back(self.Peek("Visible")->ToBool().value_or(true));
                     return Variant();
                   }}}});
  auto watcher = form->AddControl("Test.Watcher", "Watch1");
  auto shown = form->AddControl("VB.CommandButton", "Shown");

  pass_.HideControlsOnResize = true;
  ResizePass(module_, *form, pass_);
  EXPECT_FALSE(hidden->Peek("Visible")->ToBool().value_or(true));
  EXPECT_TRUE(watcher->Peek("Visible")->ToBool().value_or(false));
  EXPECT_TRUE(shown->Peek("Visible")->ToBool().value_or(false));
  // Without this the loop below would pass even if the watcher had never been moved.
  ASSERT_FALSE(visible_while_moved.empty());
  for (bool visible : visible_while_moved) EXPECT_FALSE(visible);
  // Still absent after the pass; that the watcher was hidden and moved also shows that the timer
  // did not stop the pass.
  EXPECT_FALSE(timer->Peek("Visible").has_value());
}

TEST_F(PassTest, BackgroundIsStretchedOverTheOuterSize) {
  pass_.ResizeFormBackground = true;
  const auto paints = [&] { return runtime_.journal().Of(sim::JournalKind::PaintPicture); };

  // Without a picture: nothing painted, AutoRedraw untouched.
  ResizePass(module_, *form_, pass_);
  EXPECT_TRUE(paints().empty());
  EXPECT_FALSE(form_->Peek("AutoRedraw")->ToBool().value_or(true));

  auto picture = runtime_.LoadPicture();
  ASSERT_TRUE(form_->Set("Picture", Variant(host::ObjectPtr(picture))));
  // The value has to come back as it was, whichever it was. Clearing the journal makes the count
  // of one paint apply to this round alone.
  for (const bool auto_redraw : {false, true}) {
    runtime_.journal().Clear();
    ASSERT_TRUE(form_->Set("AutoRedraw", Variant::FromBool(auto_redraw)));
    ResizePass(module_, *form_, pass_);
    const auto painted = paints();
    ASSERT_EQ(painted.size(), 1u) << auto_redraw;
    ASSERT_EQ(painted[0].args.size(), 5u);
    EXPECT_EQ(*painted[0].args[1].ToDouble(), 0);
    EXPECT_EQ(*painted[0].args[2].ToDouble(), 0);
    // Width and Height are the outer size; ScaleWidth and ScaleHeight would leave out the frame.
    EXPECT_EQ(*painted[0].args[3].ToDouble(), Number(*form_, "Width"));
    EXPECT_EQ(*painted[0].args[4].ToDouble(), Number(*form_, "Height"));
    EXPECT_EQ(form_->Peek("AutoRedraw")->ToBool().value_or(!auto_redraw), auto_redraw);
  }
}

TEST(PassReferenceTest, WithoutAUsableReferenceSizeNothingIsPlaced) {
  // Design-time sizes never recorded (0), or nonsense (below 0): no layout to scale to.
  for (const std::int32_t reference : {0, -4000}) {
    sim::Runtime runtime;
    runtime.SetUserMode(true);
    auto form = runtime.CreateForm(
        sim::FormSpec{.name = "Form1", .client_width = 6000, .client_height = 4500});
    auto text = form->AddControl("VB.TextBox", "Text1");
    ASSERT_TRUE(text->Poke("Left", Variant(400.0f)));
    ASSERT_TRUE(text->Poke("Width", Variant(1200.0f)));
    Module module;
    EngineSettings pass;
    // Only the width reference is unusable. The height of 4500 against 3000 would be a valid 150
    // %, yet it must not be used on its own.
    pass.FormScaleWidthDT = reference;
    pass.FormScaleHeightDT = 3000;
    pass.ResizeFonts = true;
    pass.HideControlsOnResize = true;
    ResizePass(module, *form, pass);
    // The form is registered all the same; only the placing is left out.
    EXPECT_EQ(module.registry.FormCount(), 1);
    EXPECT_EQ(Number(*text, "Left"), 400) << reference;
    EXPECT_EQ(Number(*text, "Width"), 1200) << reference;
    EXPECT_DOUBLE_EQ(FontSize(*form), 8.25) << reference;
    EXPECT_TRUE(text->Peek("Visible")->ToBool().value_or(false));
    EXPECT_TRUE(runtime.journal().Of(sim::JournalKind::Move).empty());
  }
}

TEST_F(PassTest, TwoInstancesOfOneDesignShareTheirEntries) {
  ResizePass(module_, *form_, pass_);
  auto twin = runtime_.CreateForm(
      sim::FormSpec{.name = "Form1", .client_width = 6000, .client_height = 3000});
  auto twin_text = twin->AddControl("VB.TextBox", "Text1");
  // The twin opens at 6000 wide, 150 % of the reference. These values must not become a reference
  // of their own: the entry found under the same names gives 400 x 150 / 100 = 600.
  Put(*twin_text, 1, 1, 1, 1);
  ResizePass(module_, *twin, pass_);
  EXPECT_EQ(module_.registry.FormCount(), 1);
  EXPECT_EQ(module_.registry.ControlCount(), 1);
  EXPECT_EQ(Geometry(*twin_text), (std::vector<double>{600, 300, 1800, 300}));
}

TEST_F(PassTest, ControlsAddedAfterRegistrationAreLeftAlone) {
  ResizePass(module_, *form_, pass_);
  auto late = form_->AddControl("VB.TextBox", "Late");
  Put(*late, 100, 100, 500, 200);
  // At 200 % a scaled Late would sit at 200, 200. It has no entry, since its form was already
  // registered when it was added.
  ResizeTo(200, 200);
  ResizePass(module_, *form_, pass_);
  EXPECT_EQ(Geometry(*late), (std::vector<double>{100, 100, 500, 200}));
  EXPECT_EQ(Geometry(*text_), (std::vector<double>{800, 600, 2400, 600}));
}

TEST_F(PassTest, ControlsWithoutAnyMemberOfInterestPassUnharmed) {
  runtime_.RegisterKind(sim::KindSpec{.class_name = "Test.Bare",
                                      .has_position = false,
                                      .has_size = false,
                                      .has_move = false,
                                      .has_visible = false,
                                      .has_container = false});
  form_->AddControl("Test.Bare", "Bare1");
  auto tagged = form_->AddControl("Test.Bare", "Bare2");
  (void)tagged->Poke("Tag", Variant("ex_left ex_columns"));
  // All three options are on so that each extra step of the pass meets controls that lack the
  // members it uses.
  pass_.ResizeFonts = true;
  pass_.HideControlsOnResize = true;
  pass_.ResizeFormBackground = true;
  ResizePass(module_, *form_, pass_);
  ResizeTo(150, 150);
  ResizePass(module_, *form_, pass_);
  EXPECT_EQ(module_.registry.ControlCount(), 3);
  // Index 1 because the fixture added Text1 first. What the control could not be asked is stored
  // as 0 or as an empty string.
  const ControlRecord& bare = module_.registry.ControlRecords()[1];
  EXPECT_EQ(bare.Name, "Bare1");
  EXPECT_EQ(bare.Left, 0);
  EXPECT_EQ(bare.ColumnWidths, "");
  EXPECT_EQ(Geometry(*text_), (std::vector<double>{600, 450, 1800, 450}));
}

}  // namespace
}  // namespace morphel::engine

namespace morphel::engine {
namespace {

std::vector<double> Bounds(host::Object& control) {
  return {Number(control, "Left"), Number(control, "Top"), Number(control, "Width"),
          Number(control, "Height")};
}

// An MDI form is registered at its outer size, as the component stores it for one: at that size
// it is at 100 % although its bars take room from its inner size, and its bars and their
// children follow the outer size.
TEST(MDIPassTest, AnMDIFormComparesItsOuterSizeWithItsOuterReference) {
  sim::Runtime runtime;
  runtime.SetUserMode(true);
  auto form = runtime.CreateForm(
      sim::FormSpec{.name = "MDIForm1", .mdi = true, .client_width = 9600, .client_height = 6120});
  auto tools = form->AddControl("VB.PictureBox", "picTools");
  ASSERT_TRUE(tools->Set("Align", Variant(std::int16_t{1})));
  ASSERT_TRUE(tools->Set("Height", Variant(480.0f)));
  auto button = form->AddControl("VB.CommandButton", "cmdOpen", {.container = tools});
  ASSERT_TRUE(button->Poke("Left", Variant(60.0f)));
  ASSERT_TRUE(button->Poke("Top", Variant(30.0f)));
  ASSERT_TRUE(button->Poke("Width", Variant(960.0f)));
  ASSERT_TRUE(button->Poke("Height", Variant(360.0f)));
  ASSERT_TRUE((*button->Peek("Font")->ToObject())->Set("Size", Variant(8.25f)));
  form->Show();
  // The outer size serves as the reference below, unlike in PassTest, where the inner size does.
  const double outer_width = Number(*form, "Width");
  const double outer_height = Number(*form, "Height");

  Module module;
  EngineSettings pass{.ResizeFonts = true,
                      .ResizeFormBackground = false,
                      .HideControlsOnResize = false,
                      .FormScaleWidthDT = static_cast<std::int32_t>(outer_width),
                      .FormScaleHeightDT = static_cast<std::int32_t>(outer_height)};
  ResizePass(module, *form, pass);
  EXPECT_EQ(*ScaleWidthPercent(module, *form), 100);
  EXPECT_EQ(*ScaleHeightPercent(module, *form), 100);
  EXPECT_EQ(Number(*tools, "Height"), 480);
  EXPECT_EQ(Bounds(*button), (std::vector<double>{60, 30, 960, 360}));
  EXPECT_FLOAT_EQ(static_cast<float>(FontSize(*button)), 8.25f);

  // UserResize takes outer sizes, so no frame is added here as ResizeTo does.
  ASSERT_TRUE(form->UserResize(static_cast<float>(outer_width * 1.5),
                               static_cast<float>(outer_height * 1.2)));
  ResizePass(module, *form, pass);
  EXPECT_EQ(*ScaleWidthPercent(module, *form), 150);
  EXPECT_EQ(*ScaleHeightPercent(module, *form), 120);
  // The bar's height follows the height percentage alone: 480 x 120 / 100 = 576. Its button scales
  // by both, 60 x 150 / 100 = 90 across and 30 x 120 / 100 = 36 down, and its font by the smaller
  // one.
  EXPECT_EQ(Number(*tools, "Height"), 576);
  EXPECT_EQ(Bounds(*button), (std::vector<double>{90, 36, 1440, 432}));
  EXPECT_FLOAT_EQ(static_cast<float>(FontSize(*button)), 8.25f * 1.2f);
}

}  // namespace
}  // namespace morphel::engine
