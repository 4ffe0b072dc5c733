// The by-name faces over the typed ports that every toolkit shares: a control port's members by
// name (engine::PortObject) and a window's members, controls, Load and Resize
// (engine::WindowForm), each over a port that records what it is given.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "morphel/engine/port_object.h"
#include "morphel/engine/window_form.h"

namespace morphel::engine {
namespace {

using host::Variant;

// A control with a rectangle, a font and a grid of two columns; it refuses a width past 1000,
// as a toolkit refuses what its widget cannot take.
class FakeControl final : public ControlPort {
 public:
  host::Result<std::string> Name() override { return std::string("Grid1"); }
  host::Result<std::int32_t> Index() override { return host::Fail(host::kNotAnArray); }
  ControlKind LayoutKind() const override { return ControlKind::Other; }
  host::Result<bool> AutoSize() override { return host::Fail(host::kNoSuchMember); }
  host::Result<std::string> Tag() override { return std::string("ex_font"); }
  host::Result<bool> Visible() override { return visible; }
  host::Status SetVisible(bool on) override {
    visible = on;
    return {};
  }
  // The enumerator's value indexes rect, so this rests on Coordinate starting with Left, Top,
  // Width and Height in that order. A coordinate beyond those four, such as a line's X1, is
  // refused as a missing member.
  host::Result<double> Geometry(Coordinate coordinate) override {
    const auto i = static_cast<std::size_t>(coordinate);
    if (i >= rect.size()) return host::Fail(host::kNoSuchMember);
    return rect[i];
  }
  std::optional<double> UnitTwips() override { return std::nullopt; }
  std::shared_ptr<FormPort> ParentForm() override { return nullptr; }
  // Slots other than Font are refused, which is why reading HeadFont by name ends in
  // kNoSuchMember.
  host::Result<double> FontSize(FontSlot slot) override {
    if (slot != FontSlot::Font) return host::Fail(host::kNoSuchMember);
    return font;
  }
  ColumnReading Columns() override {
    ColumnReading reading;
    reading.grid = columns;
    return reading;
  }
  // Takes over the fields the plan carries and leaves the rest as they are, so a write of one
  // member by name does not disturb its neighbours here.
  void Place(const Plan& plan) override {
    ++places;
    std::array<std::optional<std::int32_t>, 4> values = {plan.left, plan.top, plan.width,
                                                         plan.height};
    for (std::size_t i = 0; i < values.size(); ++i) {
      // Index 2 is the width. A value past 1000 is dropped silently, since Place returns nothing;
      // the refusal shows when the geometry is read again and still holds the old 100.
      if (values[i] && !(i == 2 && *values[i] > 1000)) rect[i] = *values[i];
    }
    if (plan.fonts[0]) font = *plan.fonts[0];
    for (std::size_t i = 0; i < columns.size(); ++i) {
      // Entry yields nothing for a column the plan does not mention, so setting column 1 to 75
      // turns {50, 60} into {50, 75}.
      if (auto width = plan.column_widths.Entry(i)) columns[i] = *width;
    }
  }

  std::array<double, 4> rect = {10, 20, 100, 30};
  double font = 9;
  std::vector<double> columns = {50, 60};
  bool visible = true;
  int places = 0;
};

TEST(PortObject, MembersByNameAreThePortsReadsAndItsOneWrite) {
  auto port = std::make_shared<FakeControl>();
  PortObject control(port);
  EXPECT_EQ(control.Get("name")->ToText().value(), "Grid1");
  EXPECT_EQ(control.Get("Tag")->ToText().value(), "ex_font");
  EXPECT_EQ(control.Get("Index").error().number, host::kNotAnArray);
  EXPECT_EQ(control.Get("Top")->ToDouble().value(), 20);
  EXPECT_EQ(control.Get("Cols")->ToLong().value(), 2);
  // Column indexes count from zero: 1 picks the second of the two widths, 60.
  const Variant second[] = {Variant(std::int32_t{1})};
  EXPECT_EQ(control.Get("ColWidth", second)->ToDouble().value(), 60);

  ASSERT_TRUE(control.Set("Left", Variant(40.5)));  // the host's rounding: a tie to even
  // The top is passed empty and the height is omitted altogether. Both keep their old values, so
  // with left 1 and width 300 the rectangle becomes {1, 20, 300, 30}.
  const Variant move[] = {Variant(std::int32_t{1}), Variant(), Variant(std::int32_t{300})};
  ASSERT_TRUE(control.Call("Move", move));  // what is left empty keeps its value
  EXPECT_EQ(port->rect, (std::array<double, 4>{1, 20, 300, 30}));
  ASSERT_TRUE(control.Set("ColWidth", Variant(75.0), second));
  EXPECT_EQ(port->columns[1], 75);
  // Font comes back as an object of its own; setting Size on it must reach the port, taking its
  // font from 9 to 12.
  auto font = control.Get("Font")->ToObject().value();
  ASSERT_TRUE(font->Set("Size", Variant(12.0)));
  EXPECT_EQ(port->font, 12);
  ASSERT_TRUE(control.Set("Visible", Variant::FromBool(false)));
  EXPECT_FALSE(port->visible);
}

// Each row holds its write as a closure, run in the loop against the one shared control. A refused
// write must leave the port untouched, so the rows can share the same expected rectangle and
// columns; a row that changed something would also upset the rows after it.
TEST(PortObject, WhatThePortLacksOrRefusesFailsAndChangesNothing) {
  auto port = std::make_shared<FakeControl>();
  PortObject control(port);
  struct Case {
    const char* what;
    std::function<host::Status()> write;
    std::int32_t error;
  };
  const Variant third[] = {Variant(std::int32_t{2})};
  const Variant too_many[] = {Variant(1.0), Variant(1.0), Variant(1.0), Variant(1.0), Variant(1.0)};
  const Case cases[] = {
      {"a width the control refuses", [&] { return control.Set("Width", Variant(5000.0)); },
       host::kReadOnly},
      {"a negative width", [&] { return control.Set("Width", Variant(-1.0)); },
       host::kInvalidPropertyValue},
      {"text for a position", [&] { return control.Set("Left", Variant("wide")); },
       host::kTypeMismatch},
      {"a line's end", [&] { return control.Set("X1", Variant(1.0)); }, host::kNoSuchMember},
      {"a column it lacks", [&] { return control.Set("ColWidth", Variant(1.0), third); },
       host::kInvalidArrayIndex},
      {"its name", [&] { return control.Set("Name", Variant("Other")); }, host::kSetNotAtRunTime},
      {"its Tag", [&] { return control.Set("Tag", Variant("")); }, host::kReadOnly},
      {"its font", [&] { return control.Set("Font", Variant(1.0)); }, host::kSetNotPermitted},
      {"a member it lacks", [&] { return control.Set("Caption", Variant("x")); },
       host::kNoSuchMember},
      {"a Move of five",
       [&]() -> host::Status {
         // Call yields a value on success where the table wants a Status, so just the error is
         // handed on. Five arguments are one more than left, top, width and height.
         auto moved = control.Call("Move", too_many);
         if (!moved) return std::unexpected(moved.error());
         return {};
       },
       host::kInvalidCall},
  };
  for (const Case& c : cases) {
    const auto status = c.write();
    ASSERT_FALSE(status) << c.what;
    EXPECT_EQ(status.error().number, c.error) << c.what;
    EXPECT_EQ(port->rect, (std::array<double, 4>{10, 20, 100, 30})) << c.what;
    EXPECT_EQ(port->columns, (std::vector<double>{50, 60})) << c.what;
  }
  EXPECT_EQ(control.Get("HeadFont").error().number, host::kNoSuchMember);
  // The port's column reading is reached by name through Cols and ColWidth; Columns itself is no
  // member name.
  EXPECT_EQ(control.Get("Columns").error().number, host::kNoSuchMember);
  EXPECT_EQ(control.ClassName(), "Control");
}

// Objects come back position by position and are compared for identity. A null port yields a null
// object in its place, so indexes in the two lists stay aligned.
TEST(PortObjects, APortKeepsItsObjectWhileItIsListed) {
  PortObjects objects;
  const std::vector<std::shared_ptr<ControlPort>> ports = {std::make_shared<FakeControl>(), nullptr,
                                                           std::make_shared<FakeControl>()};
  const auto first = objects.Of(ports);
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[1], nullptr);
  EXPECT_EQ(objects.Of(ports), first);
  // Listing one port keeps its object and lets go of the others. The ports vector still owns the
  // first control, so it is the absence from this list, not the end of the port, that costs it its
  // object.
  const auto fewer = objects.Of({ports[2]});
  EXPECT_EQ(fewer.front(), first[2]);
  EXPECT_NE(objects.Of(ports)[0], first[0]);  // let go while it was not listed
}

// A window with a rectangle and a state, one control, and Load and Resize raised by hand.
class FakeWindow final : public WindowForm {
 public:
  host::Result<std::string> Name() override { return std::string("Form1"); }
  bool IsMDI() const override { return mdi; }
  // The inner size is the outer rectangle less 8 across and 30 down, the same figures that
  // ClientSize and Frame use: 408 by 330 outside is 400 by 300 inside.
  host::Result<double> Extent(FormExtent extent) override {
    return extent == FormExtent::ScaleWidth ? rect.width - 8 : rect.height - 30;
  }
  double WindowFontSize() const override { return 9.0; }
  host::Status SetWindowFontSize(double) override { return {}; }
  std::vector<std::shared_ptr<ControlPort>> ControlPorts() override { return {control}; }

  bool Alive() const override { return alive; }
  WindowRect Outer() const override { return rect; }
  host::Status SetOuter(const WindowRect& outer, bool move) override {
    rect = outer;
    // The flag tells a Move from a write of one property: after one Height write and one Move the
    // count is 1.
    moves += move ? 1 : 0;
    return {};
  }
  host::WindowState CurrentState() const override { return state; }
  void ApplyState(host::WindowState to) override { state = to; }
  void HandlerFailed(std::string_view what) override { failures.emplace_back(what); }
  void PaintWindowBackground() override { ++paints; }
  std::vector<WindowRect> Screens() const override { return {{0, 0, 800, 600}}; }
  WindowSize ClientSize() const override { return {rect.width - 8, rect.height - 30}; }
  WindowFrame Frame() const override { return {8, 30, true}; }
  bool Shown() const override { return false; }
  void SetOuterLimits(WindowSize, WindowSize) override {}

  using WindowForm::MarkLoaded;
  using WindowForm::RaiseLoad;
  using WindowForm::RaiseResizeIfChanged;

  std::shared_ptr<FakeControl> control = std::make_shared<FakeControl>();
  WindowRect rect{5, 6, 408, 330};
  host::WindowState state = host::kWindowNormal;
  // Tests clear this to stand for a window that is gone. The object itself stays valid, so its
  // members can still be asked and must answer with an error.
  bool alive = true;
  bool mdi = false;
  int moves = 0;
  int paints = 0;
  std::vector<std::string> failures;
};

TEST(WindowForm, MembersByNameAreTheWindowsOuterGeometryStateAndInnerSize) {
  auto form = std::make_shared<FakeWindow>();
  EXPECT_EQ(form->Get("Name")->ToText().value(), "Form1");
  EXPECT_EQ(form->Get("Width")->ToDouble().value(), 408);
  EXPECT_EQ(form->Get("ScaleHeight")->ToDouble().value(), 300);
  ASSERT_TRUE(form->Set("Height", Variant(400.0f)));
  const Variant move[] = {Variant(std::int32_t{1}), Variant(std::int32_t{2})};
  ASSERT_TRUE(form->Call("Move", move));
  EXPECT_EQ(form->rect, (WindowRect{1, 2, 408, 400}));
  EXPECT_EQ(form->moves, 1);
  EXPECT_EQ(form->Controls().front()->Get("Name")->ToText().value(), "Grid1");

  ASSERT_TRUE(form->Set("WindowState", Variant(std::int16_t{2})));
  EXPECT_EQ(form->Get("WindowState")->ToLong().value(), 2);
  EXPECT_EQ(form->Set("Left", Variant(1.0f)).error().number, host::kMinimizedOrMaximized);
  EXPECT_EQ(form->Call("Move", move).error().number, host::kMinimizedOrMaximized);
  // Puts the state back directly, so that the refusals below come from the values themselves and
  // not from kMinimizedOrMaximized.
  form->state = host::kWindowNormal;
  EXPECT_EQ(form->Set("WindowState", Variant(std::int16_t{3})).error().number,
            host::kInvalidPropertyValue);
  EXPECT_EQ(form->Set("Width", Variant(std::int32_t{16777216})).error().number,
            host::kInvalidPropertyValue);
  EXPECT_EQ(form->Set("ScaleWidth", Variant(1.0f)).error().number, host::kReadOnly);
  EXPECT_EQ(form->Set("Name", Variant("x")).error().number, host::kSetNotAtRunTime);
  EXPECT_EQ(form->Get("Caption").error().number, host::kNoSuchMember);
  EXPECT_EQ(form->rect, (WindowRect{1, 2, 408, 400}));
  // The fake would still hand out its control and rectangle, so the error and the empty list come
  // from WindowForm's own check that the window is alive.
  form->alive = false;
  EXPECT_EQ(form->Get("Width").error().number, host::kObjectNotSet);
  EXPECT_TRUE(form->Controls().empty());
}

TEST(WindowForm, MovesLandOnScreenWhenAskedAnMdiFormHasNoScaleFontOrPicture) {
  auto form = std::make_shared<FakeWindow>();
  const Variant far[] = {Variant(std::int32_t{5000}), Variant(std::int32_t{-70})};
  ASSERT_TRUE(form->Call("Move", far));
  EXPECT_EQ(form->rect, (WindowRect{5000, -70, 408, 330})) << "a layout comes back as saved";
  form->SetKeepOnScreen(true);
  ASSERT_TRUE(form->Call("Move", far));
  // On the one screen, 800 wide, a window of width 408 can start no further right than 800 - 408 =
  // 392, and the top of -70 is raised to 0. The size is not changed.
  EXPECT_EQ(form->rect, (WindowRect{392, 0, 408, 330})) << "fully visible";
  ASSERT_TRUE(form->Set("Left", Variant(std::int32_t{5000})));
  EXPECT_EQ(form->rect.left, 5000) << "only Moves are held on screen";

  EXPECT_EQ(form->ScaleMode().value(), 3) << "pixels";
  EXPECT_EQ(form->FontSize().value(), 9.0);
  form->PaintBackground();
  form->mdi = true;
  EXPECT_EQ(form->ScaleMode().error().number, host::kNoSuchMember);
  EXPECT_EQ(form->Get("ScaleMode").error().number, host::kNoSuchMember);
  EXPECT_EQ(form->FontSize().error().number, host::kNoSuchMember);
  EXPECT_EQ(form->SetFontSize(12).error().number, host::kNoSuchMember);
  form->PaintBackground();
  EXPECT_EQ(form->paints, 1) << "an MDI form has no drawing surface";
  // The mdi flag is still set, so both refusals apply; kObjectNotSet shows that the check for a
  // live window comes before the one for an MDI form.
  form->alive = false;
  EXPECT_EQ(form->ScaleMode().error().number, host::kObjectNotSet);
  EXPECT_EQ(form->FontSize().error().number, host::kObjectNotSet);
}

TEST(WindowForm, LoadComesOnceAndResizeOnlyForAChangeAHandlersFailureStopsNoOther) {
  auto form = std::make_shared<FakeWindow>();
  std::vector<std::string> events;
  // The empty Load handler is passed over without counting as a failure, while the Resize handler
  // throws each time. The events recorded by the other subscriber show that the throw does not end
  // the round.
  auto failing = form->Subscribe({{}, [] { throw std::runtime_error("broken"); }});
  auto kept =
      form->Subscribe({[&] { events.push_back("Load"); }, [&] { events.push_back("Resize"); }});
  form->RaiseResizeIfChanged(400, 300, 0);  // before Load: nothing
  form->RaiseLoad();
  form->RaiseResizeIfChanged(400, 300, 0);  // the Resize after Load, whatever the size
  form->RaiseResizeIfChanged(400, 300, 0);  // no change
  // A new state counts as a change even though the size is still 400 by 300; the next call changes
  // the size alone and raises Resize as well.
  form->RaiseResizeIfChanged(400, 300, 1);  // minimized
  form->RaiseResizeIfChanged(500, 300, 1);
  // Of the five RaiseResizeIfChanged calls the first and third raise nothing, which leaves one
  // Load and three Resizes. Each Resize also adds one "broken" to the failures.
  EXPECT_EQ(events, (std::vector<std::string>{"Load", "Resize", "Resize", "Resize"}));
  EXPECT_EQ(form->failures, (std::vector<std::string>{"broken", "broken", "broken"}));

  auto shown = std::make_shared<FakeWindow>();
  int resizes = 0;
  auto counted = shown->Subscribe({{}, [&] { ++resizes; }});
  // MarkLoaded takes the given size and state as already known, whereas after RaiseLoad the first
  // call raises Resize whatever the size. The same 400 by 300 is therefore silent here, and 401
  // gives the one Resize.
  shown->MarkLoaded(400, 300, 0);
  shown->RaiseResizeIfChanged(400, 300, 0);
  shown->RaiseResizeIfChanged(401, 300, 0);
  EXPECT_EQ(resizes, 1);
}

}  // namespace
}  // namespace morphel::engine
