// Forms of the in-memory runtime: frame arithmetic, Resize delivery, window state, scale modes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "morphel/sim/runtime.h"

namespace morphel::sim {
namespace {

using host::Variant;

// Reads a member as a float. A missing member fails the test here and yields -1. A value that does
// not convert also yields -1, without a failure of its own, so it shows up in the comparison the
// caller makes.
float Single(host::Object& o, std::string_view member) {
  auto v = o.Get(member);
  EXPECT_TRUE(v.has_value()) << member;
  return v ? v->ToSingle().value_or(-1) : -1;
}

// Turns success into 0, so one EXPECT_EQ can state either an expected error number or, with 0,
// that the call went through. This overload takes what Set returns; the template below takes the
// results of Get and Call.
std::int32_t ErrorOf(const host::Status& s) {
  return s ? 0 : s.error().number;
}
template <class T>
std::int32_t ErrorOf(const host::Result<T>& r) {
  return r ? 0 : r.error().number;
}

// One form to create and the frame it should get. The differences are in twips, so they grow with
// twips_per_pixel even where the frame is the same number of pixels.
struct FrameCase {
  int border_style;
  int twips_per_pixel;
  std::string caption;
  bool control_box;
  float dw, dh;  // Width - ScaleWidth, Height - ScaleHeight
};

TEST(SimFormFrame, InnerSizeIsOuterLessFrameForEachBorderStyle) {
  // The frame is a whole number of pixels times the twips per pixel. Border 2 takes 8 by 27
  // pixels: 120 by 405 twips at 15, 96 by 324 at 12. Without caption and control box the title bar
  // goes, 19 pixels or 285 twips, leaving 405 - 285 = 120. Either one alone keeps the bar, as the
  // last case shows with an empty caption.
  const std::vector<FrameCase> cases = {
      {0, 15, "F", true, 0, 0},    {1, 15, "F", true, 90, 375},  {2, 15, "F", true, 120, 405},
      {3, 15, "F", true, 90, 375}, {4, 15, "F", true, 90, 330},  {5, 15, "F", true, 120, 360},
      {2, 12, "F", true, 96, 324}, {2, 15, "", false, 120, 120}, {2, 15, "", true, 120, 405},
  };
  for (const auto& c : cases) {
    Runtime rt({.width_px = 1024, .height_px = 768, .twips_per_pixel = c.twips_per_pixel});
    auto form = rt.CreateForm({.name = "Form1",
                               .border_style = c.border_style,
                               .client_width = 3000,
                               .client_height = 2000,
                               .caption = c.caption,
                               .control_box = c.control_box});
    SCOPED_TRACE(testing::Message() << "border " << c.border_style << " tpp " << c.twips_per_pixel
                                    << " caption '" << c.caption << "'");
    // The description gives the inner size, so that must come back unchanged, while the outer size
    // is the one worked out from it.
    EXPECT_FLOAT_EQ(Single(*form, "ScaleWidth"), 3000);
    EXPECT_FLOAT_EQ(Single(*form, "ScaleHeight"), 2000);
    EXPECT_FLOAT_EQ(Single(*form, "Width"), 3000 + c.dw);
    EXPECT_FLOAT_EQ(Single(*form, "Height"), 2000 + c.dh);
  }
}

TEST(SimFormFrame, SizableFormOfTheDefaultSize) {
  Runtime rt;
  auto form = rt.CreateForm({.name = "Form1"});
  ASSERT_TRUE(form->Set("Width", Variant(4800.0f)));
  ASSERT_TRUE(form->Set("Height", Variant(3600.0f)));
  // The other way round: the outer size is set and the inner one follows. 4800 - 120 = 4680 and
  // 3600 - 405 = 3195, the frame of border style 2 at 15 twips per pixel.
  EXPECT_FLOAT_EQ(Single(*form, "ScaleWidth"), 4680);
  EXPECT_FLOAT_EQ(Single(*form, "ScaleHeight"), 3195);
}

TEST(SimFormFrame, InsetsFromTheFormFileOverrideTheBorderStyle) {
  Runtime rt({.width_px = 1024, .height_px = 768, .twips_per_pixel = 12});
  auto form = rt.CreateForm({.name = "Form1",
                             .client_width = 1000,
                             .client_height = 500,
                             .client_left = 60,
                             .client_top = 345});
  // The left inset counts on both sides: 1000 + 2 * 60 = 1120.
  EXPECT_FLOAT_EQ(Single(*form, "Width"), 1120);
  // The top inset counts once and the bottom border is as thick as the left one: 500 + 345 + 60 =
  // 905. The border style's own frame at 12 twips per pixel would have given 824.
  EXPECT_FLOAT_EQ(Single(*form, "Height"), 905);
}

TEST(SimFormFrame, InnerSizeIsNeverNegative) {
  Runtime rt;
  auto form = rt.CreateForm({.name = "Form1"});
  // 50 twips is less than the frame alone takes (120 across, 405 down), so the subtraction would
  // go below zero and is held at 0. The outer size stays 50 as asked.
  ASSERT_TRUE(form->UserResize(50, 50));
  EXPECT_FLOAT_EQ(Single(*form, "ScaleWidth"), 0);
  EXPECT_FLOAT_EQ(Single(*form, "ScaleHeight"), 0);
  EXPECT_EQ(ErrorOf(form->Set("Width", Variant(-1.0f))), 380);
  // The refused -1 must leave the width of the earlier resize in place, not a clamped or default
  // value.
  EXPECT_FLOAT_EQ(Single(*form, "Width"), 50);
}

TEST(SimFormResize, RaisedForEverySizeChangeAndNestedWhenAHandlerResizes) {
  Runtime rt;
  auto form = rt.CreateForm({.name = "Form1"});
  std::vector<std::string> log;
  // Counts the handlers now running, so the log can tell a nested event (2) from one raised
  // directly (1).
  int depth = 0;
  auto sub = form->Subscribe({.load = [&] { log.push_back("load"); },
                              .resize =
                                  [&] {
                                    ++depth;
                                    const float h = Single(*form, "Height");
                                    log.push_back("resize " + std::to_string(depth) + " " +
                                                  std::to_string(static_cast<int>(h)));
                                    // A limit of 5000: the correction arrives nested, before Set
                                    // returns.
                                    if (h > 5000) {
                                      (void)form->Set("Height", Variant(5000.0f));
                                      log.push_back("after set");
                                    }
                                    // Must come last, after the nested Set, or the event raised by
                                    // that Set would be logged at depth 1.
                                    --depth;
                                  }});
  // Load alone raises no Resize; the log holds just "load" until the first size change.
  form->Load();
  ASSERT_TRUE(form->UserResize(6000, 6000));
  ASSERT_TRUE(form->Set("Width", Variant(7000.0f)));
  ASSERT_TRUE(form->Call("Move", std::vector<Variant>{Variant(0.0f), Variant(0.0f),
                                                      Variant(7000.0f), Variant(4000.0f)}));
  // UserResize to 6000 logs depth 1, the handler's Set to 5000 runs the handler again at depth 2,
  // and only then does "after set" follow. The width change reports the unchanged height 5000, and
  // Move raises a single event for its new size. That makes four Resize events, two of them from
  // the first call.
  EXPECT_EQ(log, (std::vector<std::string>{"load", "resize 1 6000", "resize 2 5000", "after set",
                                           "resize 1 5000", "resize 1 4000"}));
  EXPECT_EQ(rt.journal().Count(JournalKind::Resize), 4u);
}

TEST(SimFormResize, AHandlerThatAlwaysResizesEndsInsteadOfOverflowingTheStack) {
  Runtime rt;
  auto form = rt.CreateForm({.name = "Form1"});
  int runs = 0;
  std::int32_t refused = 0;
  // Each run widens the form by one pixel, which raises the next Resize inside the current one.
  // The recursion stops when a Set is refused, and that error is kept in `refused`.
  auto sub = form->Subscribe({.load = {}, .resize = [&] {
                                ++runs;
                                const float w = Single(*form, "Width");
                                auto s = form->Set("Width", Variant(w + 15));
                                if (!s) refused = s.error().number;
                              }});
  ASSERT_TRUE(form->UserResize(6000, 4000));
  EXPECT_EQ(refused, 28);
  // The limit is on nesting: 64 handlers run one inside the other, and the Set made by the deepest
  // is refused with 28.
  EXPECT_EQ(runs, 64);
  // 63 of the 64 sets took effect, 6000 + 945 = 6945; the refused one left the width alone.
  EXPECT_FLOAT_EQ(Single(*form, "Width"), 6000 + 63 * 15);
  // The form takes sizes again once the handlers have returned.
  sub.Release();
  // The subscription is released first, since with the handler still attached this Set would start
  // the whole chain again.
  ASSERT_TRUE(form->Set("Width", Variant(5000.0f)));
}

TEST(SimFormResize, NoneForAMoveThatKeepsTheSize) {
  Runtime rt;
  auto form = rt.CreateForm({.name = "Form1"});
  int resizes = 0;
  auto sub = form->Subscribe({.load = {}, .resize = [&] { ++resizes; }});
  ASSERT_TRUE(form->Set("Left", Variant(300.0f)));
  ASSERT_TRUE(form->Set("Top", Variant(400.0f)));
  ASSERT_TRUE(form->Call("Move", std::vector<Variant>{Variant(10.0f), Variant(20.0f)}));
  // The size passed is the one the form already has, 4800 by 3600 by default, so comparing values,
  // not counting arguments, decides whether a Resize is due.
  ASSERT_TRUE(form->Call("Move", std::vector<Variant>{Variant(10.0f), Variant(20.0f),
                                                      Variant(4800.0f), Variant(3600.0f)}));
  ASSERT_TRUE(form->Set("Width", Variant(4800.0f)));
  ASSERT_TRUE(form->UserMove(5, 6));
  EXPECT_EQ(resizes, 0);
  EXPECT_FLOAT_EQ(Single(*form, "Left"), 5);
  // The journal takes the two calls of the Move method. Setting Left or Top and UserMove change
  // the position too but add no Move entry.
  EXPECT_EQ(rt.journal().Count(JournalKind::Move), 2u);
}

TEST(SimFormResize, ShowRaisesLoadThenResizeOnce) {
  Runtime rt;
  auto form = rt.CreateForm({.name = "Form1"});
  std::vector<std::string> log;
  auto sub = form->Subscribe(
      {.load = [&] { log.push_back("load"); }, .resize = [&] { log.push_back("resize"); }});
  // Show loads a form that is not loaded yet, and Load comes before the first Resize. The second
  // Show finds it loaded and shown and raises neither.
  form->Show();
  form->Show();
  EXPECT_EQ(log, (std::vector<std::string>{"load", "resize"}));
}

TEST(SimFormSubscription, ReleasedInsideAHandlerStopsDelivery) {
  Runtime rt;
  auto form = rt.CreateForm({.name = "Form1"});
  int first = 0, second = 0;
  // Declared before it is assigned because the handler captures it by reference and has to reach
  // its own subscription.
  host::Subscription a;
  a = form->Subscribe({.load = {}, .resize = [&] {
                         ++first;
                         a.Release();  // unsubscribes itself while the event is delivered
                       }});
  auto b = form->Subscribe({.load = {}, .resize = [&] { ++second; }});
  // The first handler drops out in the middle of this delivery, and the second must still get the
  // same event: removing an entry may not skip or break the rest of the round.
  ASSERT_TRUE(form->UserResize(5000, 4000));
  ASSERT_TRUE(form->UserResize(5100, 4000));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  EXPECT_FALSE(a.Active());
  // Just `b` is left: a released subscription is taken off the form, not merely marked inactive.
  EXPECT_EQ(form->subscriber_count(), 1u);
  b.Release();
  ASSERT_TRUE(form->UserResize(5200, 4000));
  EXPECT_EQ(second, 2);
}

TEST(SimFormJournal, RecordsEventsInOrderAndCanBeSwitchedOff) {
  Runtime rt;
  auto form = rt.CreateForm({.name = "Main"});
  form->Show();
  // Three arguments: left, top and a width that differs from the current 4800, so the call both
  // moves and resizes the form.
  ASSERT_TRUE(
      form->Call("Move", std::vector<Variant>{Variant(1.0f), Variant(2.0f), Variant(6000.0f)}));
  std::vector<JournalKind> kinds;
  for (const auto& e : rt.journal().entries()) kinds.push_back(e.kind);
  // Show gives Load and Resize, then the method call is recorded before the Resize it causes.
  // Entry 2 is therefore the Move.
  EXPECT_EQ(kinds, (std::vector<JournalKind>{JournalKind::Load, JournalKind::Resize,
                                             JournalKind::Move, JournalKind::Resize}));
  EXPECT_EQ(rt.journal().entries()[2].object, "Main");
  rt.journal().Clear();
  // Cleared first, then switched off, so the empty list below proves that the resize was not
  // recorded.
  rt.journal().SetEnabled(false);
  ASSERT_TRUE(form->UserResize(7000, 5000));
  EXPECT_TRUE(rt.journal().entries().empty());
}

// A component holds its parent form, as the real one does, and the form holds the component's
// extender: a circle that unloading breaks.
struct HoldingComponent : host::Object {
  // A strong reference on purpose: it closes the circle form, control, component, form, which
  // reference counting alone cannot free.
  FormPtr form;
  host::Result<Variant> Get(std::string_view, host::Args) override { return host::Fail(438); }
  host::Status Set(std::string_view, const Variant&, host::Args) override {
    return host::Fail(438);
  }
  host::Result<Variant> Call(std::string_view, host::Args) override { return host::Fail(438); }
  std::string_view ClassName() const override { return "Component"; }
};

// Returns a weak reference so that the caller can watch the component without keeping it alive.
// The local strong one ends with this function, leaving the component to its extender.
std::weak_ptr<HoldingComponent> PlaceComponent(const FormPtr& form) {
  auto component = std::make_shared<HoldingComponent>();
  component->form = form;
  form->AddControl(kMorphelClass, "Morphel1")->SetInner(component);
  return component;
}

TEST(SimFormUnload, ReleasesControlsSubscribersAndTheComponentHoldingItsForm) {
  Runtime rt;
  auto form = rt.CreateForm({.name = "Form1"});
  const auto component = PlaceComponent(form);
  int resizes = 0;
  auto sub = form->Subscribe({.load = {}, .resize = [&] { ++resizes; }});
  EXPECT_FALSE(component.expired());
  form->Unload();
  // The test still holds `form`, so the component went because Unload let go of it, not because
  // the form was destroyed.
  EXPECT_TRUE(component.expired());
  EXPECT_TRUE(form->Controls().empty());
  EXPECT_EQ(form->FindControl("Morphel1"), nullptr);
  // The form object still accepts a size after Unload, but its subscribers are gone, so the count
  // stays 0.
  ASSERT_TRUE(form->UserResize(6000, 5000));
  EXPECT_EQ(resizes, 0);
  sub.Release();  // after the unload: safe
}

TEST(SimFormUnload, TheRuntimeUnloadsItsFormsWhenItEnds) {
  std::weak_ptr<HoldingComponent> component;
  std::weak_ptr<Form> form;
  {
    Runtime rt;
    // Destroyed before `rt`, being declared after it. From then on the circle through the
    // component is what could keep the form alive, and the runtime has to break it in its
    // destructor.
    auto f = rt.CreateForm({.name = "Form1"});
    component = PlaceComponent(f);
    form = f;
  }
  EXPECT_TRUE(component.expired());
  EXPECT_TRUE(form.expired());
}

TEST(SimFormSubscription, OutlivingTheFormIsSafe) {
  host::Subscription sub;
  {
    Runtime rt;
    auto form = rt.CreateForm({.name = "Form1"});
    sub = form->Subscribe({.load = {}, .resize = [] {}});
  }
  // Active tells whether the subscription has been released, not whether its form still exists.
  // Release must then cope with a form that is gone.
  EXPECT_TRUE(sub.Active());
  sub.Release();
  EXPECT_FALSE(sub.Active());
}

TEST(SimFormWindowState, MinimizedOrMaximizedRefusesToMoveOrSize) {
  for (std::int16_t state : {std::int16_t{1}, std::int16_t{2}}) {
    Runtime rt;
    auto form = rt.CreateForm({.name = "Form1", .left = 100, .top = 200});
    ASSERT_TRUE(form->Set("WindowState", Variant(state)));
    // Read after the state change, because the state itself alters the geometry; the checks below
    // ask that the refused calls alter nothing further.
    const float w = Single(*form, "Width"), h = Single(*form, "Height");
    const float l = Single(*form, "Left"), t = Single(*form, "Top");
    SCOPED_TRACE(state);
    for (const char* member : {"Left", "Top", "Width", "Height"}) {
      EXPECT_EQ(ErrorOf(form->Set(member, Variant(1000.0f))), 384) << member;
    }
    // Even a Move that gives just the left edge is refused, as is the full one next.
    EXPECT_EQ(ErrorOf(form->Call("Move", std::vector<Variant>{Variant(1.0f)})), 384);
    EXPECT_EQ(ErrorOf(form->Call("Move", std::vector<Variant>{Variant(1.0f), Variant(1.0f),
                                                              Variant(9.0f), Variant(9.0f)})),
              384);
    EXPECT_EQ(ErrorOf(form->UserResize(1000, 1000)), 384);
    EXPECT_EQ(ErrorOf(form->UserMove(1, 1)), 384);
    EXPECT_FLOAT_EQ(Single(*form, "Width"), w);
    EXPECT_FLOAT_EQ(Single(*form, "Height"), h);
    EXPECT_FLOAT_EQ(Single(*form, "Left"), l);
    EXPECT_FLOAT_EQ(Single(*form, "Top"), t);
  }
}

TEST(SimFormWindowState, MaximizeFillsTheScreenAndNormalReturnsToTheLastNormalRectangle) {
  Runtime rt({.width_px = 800, .height_px = 600, .twips_per_pixel = 15});
  auto form = rt.CreateForm({.name = "Form1", .left = 100, .top = 200});
  ASSERT_TRUE(form->UserResize(5000, 4000));
  ASSERT_TRUE(form->UserMove(300, 400));
  int resizes = 0;
  // Subscribed after the first resize, so the count covers the state changes alone.
  auto sub = form->Subscribe({.load = {}, .resize = [&] { ++resizes; }});

  ASSERT_TRUE(form->Set("WindowState", Variant(std::int16_t{2})));
  // The outer size is the whole screen: 800 * 15 = 12000 and 600 * 15 = 9000. The frame still
  // comes off the inside.
  EXPECT_FLOAT_EQ(Single(*form, "Width"), 12000);
  EXPECT_FLOAT_EQ(Single(*form, "Height"), 9000);
  EXPECT_FLOAT_EQ(Single(*form, "ScaleWidth"), 12000 - 120);
  // Straight from maximized to minimized. The form must not take the full-screen rectangle as its
  // normal one, or the return to 0 would not find 300, 400, 5000, 4000.
  ASSERT_TRUE(form->Set("WindowState", Variant(std::int16_t{1})));
  // Minimized, the inner size is reported as 0 although the outer width stays above 0.
  EXPECT_FLOAT_EQ(Single(*form, "ScaleWidth"), 0);
  EXPECT_FLOAT_EQ(Single(*form, "ScaleHeight"), 0);
  EXPECT_GT(Single(*form, "Width"), 0);
  ASSERT_TRUE(form->Set("WindowState", Variant(std::int16_t{0})));
  EXPECT_FLOAT_EQ(Single(*form, "Left"), 300);
  EXPECT_FLOAT_EQ(Single(*form, "Top"), 400);
  EXPECT_FLOAT_EQ(Single(*form, "Width"), 5000);
  EXPECT_FLOAT_EQ(Single(*form, "Height"), 4000);
  // One Resize for each of the three changes: maximized, minimized, normal.
  EXPECT_EQ(resizes, 3);

  // The same state again is no change; a state the host does not have is refused.
  ASSERT_TRUE(form->Set("WindowState", Variant(std::int16_t{0})));
  EXPECT_EQ(ErrorOf(form->Set("WindowState", Variant(std::int16_t{3}))), 380);
  EXPECT_EQ(resizes, 3);
  EXPECT_EQ(form->Get("WindowState")->ToInteger().value(), 0);
}

TEST(SimFormScale, UnitsFollowTheScaleModeAndControlsReportInThem) {
  Runtime rt;
  auto form = rt.CreateForm({.name = "Form1", .client_width = 4680, .client_height = 3195});
  auto text = form->AddControl("VB.TextBox", "Text1");
  ASSERT_TRUE(text->Call("Move", std::vector<Variant>{Variant(150.0f), Variant(300.0f),
                                                      Variant(1500.0f), Variant(450.0f)}));
  ASSERT_TRUE(form->Set("ScaleMode", Variant(std::int16_t{3})));
  // At 15 twips a pixel: 4680 / 15 = 312 and 3195 / 15 = 213. The text box keeps its place in
  // twips and reports 150 / 15 = 10 and 1500 / 15 = 100.
  EXPECT_FLOAT_EQ(Single(*form, "ScaleWidth"), 312);
  EXPECT_FLOAT_EQ(Single(*form, "ScaleHeight"), 213);
  EXPECT_FLOAT_EQ(Single(*text, "Left"), 10);
  EXPECT_FLOAT_EQ(Single(*text, "Width"), 100);
  ASSERT_TRUE(form->Set("ScaleMode", Variant(std::int16_t{2})));
  // Twenty twips a unit: 4680 / 20 = 234, and the text box's top is 300 / 20 = 15.
  EXPECT_FLOAT_EQ(Single(*form, "ScaleWidth"), 234);
  EXPECT_FLOAT_EQ(Single(*text, "Top"), 15);

  // A user scale: the unit is fixed when it is set, so ScaleWidth follows the inner size.
  ASSERT_TRUE(form->Set("ScaleWidth", Variant(100.0f)));
  // Setting ScaleWidth switches the form to mode 0 by itself. The unit is now 4680 / 100 = 46.8
  // twips, which the text box uses as well.
  EXPECT_EQ(form->Get("ScaleMode")->ToInteger().value(), 0);
  EXPECT_FLOAT_EQ(Single(*text, "Width"), 1500.0f / 46.8f);
  ASSERT_TRUE(form->UserResize(4800 + 4680, 3600));
  // The outer width 9480 leaves 9360 inside, and 9360 / 46.8 = 200. The number of units grows; the
  // unit does not.
  EXPECT_FLOAT_EQ(Single(*form, "ScaleWidth"), 200);
  EXPECT_EQ(ErrorOf(form->Set("ScaleWidth", Variant(0.0f))), 380);
  EXPECT_EQ(ErrorOf(form->Set("ScaleMode", Variant(std::int16_t{8}))), 380);
  // Both refused values left the user scale as it was.
  EXPECT_FLOAT_EQ(Single(*form, "ScaleWidth"), 200);

  // Outer geometry stays in twips whatever the scale.
  EXPECT_FLOAT_EQ(Single(*form, "Width"), 9480);
  EXPECT_FLOAT_EQ(form->FromScaleX(100), 4680);
  EXPECT_FLOAT_EQ(form->ToScaleX(4680), 100);
}

TEST(SimFormScale, PixelFormFromTheStartAndAPictureBoxWithItsOwnScale) {
  Runtime rt;
  auto form = rt.CreateForm({.name = "Form1", .scale_mode = 3});
  EXPECT_FLOAT_EQ(Single(*form, "ScaleWidth"), 312);
  auto box = form->AddControl("VB.PictureBox", "Picture1");
  ASSERT_TRUE(box->Call(
      "Move", std::vector<Variant>{Variant(0.0f), Variant(0.0f), Variant(104.0f), Variant(54.0f)}));
  EXPECT_FLOAT_EQ(Single(*box, "Width"), 104);  // pixels: the form's unit
  // Inside, the box reports twips less its border of two pixels a side.
  EXPECT_FLOAT_EQ(Single(*box, "ScaleWidth"), 1500);
  EXPECT_FLOAT_EQ(Single(*box, "ScaleHeight"), 750);
  auto inner = form->AddControl("VB.Label", "Label1", {.container = box});
  // This 300 is in twips, the box's unit, not in the form's pixels. After the box turns to pixels
  // the label reads 300 / 15 = 20 without having moved.
  ASSERT_TRUE(inner->Set("Left", Variant(300.0f)));
  ASSERT_TRUE(box->Set("ScaleMode", Variant(std::int16_t{3})));
  EXPECT_FLOAT_EQ(Single(*inner, "Left"), 20);
  EXPECT_FLOAT_EQ(Single(*box, "ScaleWidth"), 100);
  EXPECT_FLOAT_EQ(box->FromScaleX(20), 300);
}

TEST(SimFormScale, ContainersWithoutAScaleOfTheirOwnGiveTheirChildrenTwips) {
  Runtime rt;
  auto form = rt.CreateForm({.name = "Form1", .scale_mode = 3});
  auto frame = form->AddControl("VB.Frame", "Frame1");
  auto tabs = form->AddControl("TabDlg.SSTab", "SSTab1");
  ASSERT_TRUE(frame->Set("Width", Variant(200.0f)));
  EXPECT_FLOAT_EQ(Single(*frame, "Width"), 200);  // pixels, the form's unit
  for (const auto& holder : {frame, tabs}) {
    auto child = form->AddControl("VB.TextBox", "In" + holder->name(), {.container = holder});
    ASSERT_TRUE(child->Set("Left", Variant(150.0f)));
    // A conversion that changes nothing shows that the holder's inner unit is the twip, while its
    // own Width above is in the form's pixels.
    EXPECT_FLOAT_EQ(holder->ToScaleX(150), 150);
    // The form's scale changes; what sits in a frame keeps its twips.
    ASSERT_TRUE(form->Set("ScaleMode", Variant(std::int16_t{1})));
    EXPECT_FLOAT_EQ(Single(*child, "Left"), 150);
    // Back to pixels, so the second holder starts under the same form scale as the first.
    ASSERT_TRUE(form->Set("ScaleMode", Variant(std::int16_t{3})));
  }
  EXPECT_FLOAT_EQ(Single(*frame, "Width"), 200);
}

TEST(SimFormMembers, MdiFormLacksFontAutoRedrawAndPaintPicture) {
  Runtime rt;
  auto mdi = rt.CreateForm({.name = "MDIForm1", .mdi = true});
  EXPECT_TRUE(mdi->IsMDIForm());
  EXPECT_FALSE(mdi->IsForm());
  for (const char* member : {"Font", "FontSize", "AutoRedraw", "PaintPicture", "ScaleMode"}) {
    EXPECT_EQ(ErrorOf(mdi->Get(member)), 438) << member;
  }
  EXPECT_EQ(ErrorOf(mdi->Call("PaintPicture", std::vector<Variant>{})), 438);
  // ScaleWidth can be read here, yet setting it gives 383, unlike the members above, which are not
  // there at all and give 438.
  EXPECT_FLOAT_EQ(Single(*mdi, "ScaleWidth"), 4680);
  EXPECT_EQ(mdi->font(), nullptr);
  EXPECT_EQ(ErrorOf(mdi->Set("ScaleWidth", Variant(10.0f))), 383);
  EXPECT_EQ(ErrorOf(mdi->Get("Picture")), 0);
}

TEST(SimFormMembers, PicturePaintingIsJournaledWithItsArguments) {
  Runtime rt;
  auto form = rt.CreateForm({.name = "Form1"});
  // Fetches the property anew on each call, so it sees the picture the form holds at that moment.
  auto picture_handle = [&] {
    auto p = form->Get("Picture").value().ToObject().value();
    return p->Get("Handle").value().ToLong().value();
  };
  // A form without a picture still hands out a picture object, with handle 0. Passing that object
  // to PaintPicture gives 481.
  EXPECT_EQ(picture_handle(), 0);
  auto empty = form->Get("Picture").value();
  EXPECT_EQ(ErrorOf(form->Call("PaintPicture",
                               std::vector<Variant>{empty, Variant(0.0f), Variant(0.0f)})),
            481);
  auto picture = rt.LoadPicture();
  ASSERT_TRUE(form->Set("Picture", Variant(host::ObjectPtr(picture))));
  EXPECT_NE(picture_handle(), 0);
  const std::vector<Variant> args = {Variant(host::ObjectPtr(picture)), Variant(0.0f),
                                     Variant(0.0f), Variant(4800.0f), Variant(3600.0f)};
  ASSERT_TRUE(form->Call("PaintPicture", args));
  const auto painted = rt.journal().Of(JournalKind::PaintPicture);
  // One entry: the refused call with the empty picture was not journaled.
  ASSERT_EQ(painted.size(), 1u);
  EXPECT_EQ(painted[0].object, "Form1");
  EXPECT_EQ(painted[0].args, args);
  EXPECT_EQ(ErrorOf(form->Set("Picture", Variant("x"))), 424);
  ASSERT_TRUE(form->Set("AutoRedraw", Variant(host::Boolean::True())));
  EXPECT_EQ(form->Get("AutoRedraw")->ToBool().value(), true);
}

TEST(SimFormMembers, FontSizeLimits) {
  Runtime rt;
  auto form = rt.CreateForm({.name = "Form1"});
  auto font = form->Get("Font").value().ToObject().value();
  // Zero, negative and anything above 2160 are refused; 2160 itself is accepted below.
  for (float bad : {0.0f, -1.0f, 2160.5f}) {
    EXPECT_EQ(ErrorOf(font->Set("Size", Variant(bad))), 380) << bad;
  }
  EXPECT_FLOAT_EQ(font->Get("Size")->ToSingle().value(), 8.25f);
  ASSERT_TRUE(font->Set("Size", Variant(2160.0f)));
  ASSERT_TRUE(font->Set("Size", Variant(12.375)));
  // The size was set through the font object, and the form's FontSize reads it back: both stand
  // for one font.
  EXPECT_FLOAT_EQ(Single(*form, "FontSize"), 12.375f);
  EXPECT_EQ(ErrorOf(font->Set("Size", Variant("big"))), 13);
}

TEST(SimFormMembers, ControlsEnumerateInCreationOrder) {
  Runtime rt;
  auto form = rt.CreateForm({.name = "Form1"});
  auto frame = form->AddControl("VB.Frame", "Frame1");
  // Index 2 is created before index 0, so a list sorted by index or grouped by name would fail the
  // order check below.
  form->AddControl("VB.TextBox", "Text1", {.index = 2});
  form->AddControl("VB.Label", "Label1", {.container = frame});
  form->AddControl("VB.TextBox", "Text1", {.index = 0});
  form->AddControl("VB.Menu", "mnuFile");
  form->AddControl(kMorphelClass, "Morphel1");
  std::vector<std::string> names;
  for (auto& c : form->Controls()) {
    // The cast is unchecked and relies on the list holding nothing but Control objects.
    names.push_back(std::static_pointer_cast<Control>(c)->DisplayName());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Frame1", "Text1(2)", "Label1", "Text1(0)", "mnuFile",
                                             "Morphel1"}));
  auto controls = form->Get("Controls").value().ToObject().value();
  EXPECT_EQ(controls->Get("Count")->ToLong().value(), 6);
  // Item counts from 0: 2 gives the third control, and with six controls 6 is the first index out
  // of range, error 9.
  auto third = controls->Call("Item", std::vector<Variant>{Variant(2)}).value().ToObject().value();
  EXPECT_EQ(third->Get("Name")->ToText().value(), "Label1");
  EXPECT_EQ(ErrorOf(controls->Get("Item", std::vector<Variant>{Variant(6)})), 9);
  EXPECT_TRUE(form->RemoveControl(frame));
  EXPECT_EQ(form->Controls().size(), 4u);  // the label inside went with its frame
  EXPECT_EQ(form->FindControl("Label1"), nullptr);
  EXPECT_FALSE(form->RemoveControl(frame));
  // A name set free can be used again.
  EXPECT_NE(form->AddControl("VB.Label", "label1"), nullptr);
  EXPECT_NE(form->FindControl("Text1", 2), nullptr);
}

TEST(SimFormMembers, SharedControlsAreTheControlsAndFollowEveryChangeOfTheSet) {
  Runtime rt;
  auto form = rt.CreateForm({.name = "Form1"});
  auto frame = form->AddControl("VB.Frame", "Frame1");
  // Held weakly, so that its end shows exactly when the last list or form lets go of it.
  std::weak_ptr<Control> label = form->AddControl("VB.Label", "Label1", {.container = frame});
  auto first = form->SharedControls();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(*first, form->Controls());
  EXPECT_EQ(form->SharedControls(), first);  // kept while the set stays the same

  // Adding a control makes the form hand out a new list. The old one, `first`, keeps its two
  // entries, so a caller going through it is not disturbed.
  form->AddControl("VB.TextBox", "Text1");
  EXPECT_EQ(*form->SharedControls(), form->Controls());
  EXPECT_EQ(first->size(), 2u);  // a list handed out is never changed

  // Removed, a control lives on in a list still held, and only there.
  ASSERT_TRUE(form->RemoveControl(frame));
  // Drops the test's own reference to the frame, leaving `first` as the holder of what was
  // removed.
  frame.reset();
  EXPECT_EQ(*form->SharedControls(), form->Controls());
  EXPECT_EQ(form->SharedControls()->size(), 1u);
  EXPECT_FALSE(label.expired());
  first.reset();
  // Proves that the form kept no older list of its own: the label ends with the last outside
  // holder.
  EXPECT_TRUE(label.expired());

  // Unloaded, the form shares no list that holds its controls.
  std::weak_ptr<host::Object> text = form->SharedControls()->front();
  form->Unload();
  EXPECT_TRUE(text.expired());
  // After Unload the result is an empty list, not null, so it can still be dereferenced.
  EXPECT_TRUE(form->SharedControls()->empty());
}

}  // namespace
}  // namespace morphel::sim
