// The component put on a form built in code in one call, a resize by percentages of the design
// size, geometry read as a struct, the runtime's mode as an option, and the runtime's errors by
// name.

#include <gtest/gtest.h>

#include "morphel/host/errors.h"
#include "morphel/sim/component.h"
#include "morphel/sim/geometry.h"

namespace morphel {
namespace {

using host::Variant;

// Builds a small form in code, puts the component on it with one AddComponent call and checks the
// sizes, fonts and errors that follow. CodeForm supplies the runtime, the module and a form with
// one text box, and its Options point AddComponent at that module. A typical test then shows the
// form, resizes it with ResizeToPercent and reads the result through GeometryOf or FontOf. The
// percentages are taken of the design size the component holds, so the component has to be placed
// first. ResizeToPercent returns its refusals as error values, while AddComponent and AddControl
// throw HostError.
struct CodeForm {
  explicit CodeForm(sim::Mode mode = sim::Mode::Run, sim::FormSpec desc = {})
      : runtime({}, {.mode = mode}), form(runtime.CreateForm(std::move(desc))) {
    text = form->AddControl("VB.TextBox", "Text1");
    (void)text->Set("Left", Variant(600.0f));
    (void)text->Set("Top", Variant(300.0f));
    (void)text->Set("Width", Variant(1800.0f));
    (void)text->Set("Height", Variant(300.0f));
  }
  // The options hold a plain pointer to this fixture's module, so they must not be used after the
  // fixture is gone. Two components placed with them share one module.
  sim::ComponentOptions Options() {
    sim::ComponentOptions options;
    options.module = &module;
    return options;
  }
  // The runtime has to stay declared before the form: members are built in this order, and the
  // form's initializer calls runtime.CreateForm.
  sim::Runtime runtime;
  engine::Module module;
  sim::FormPtr form;
  sim::ControlPtr text;
};

TEST(ControlOnForm, OneCallPlacesABoundComponentThatKeepsItsSquare) {
  CodeForm f;
  auto morphel = sim::AddComponent(f.runtime, f.form, f.Options());
  // Designed on this form as it is, then loaded at run time.
  EXPECT_EQ(morphel->FormScaleWidthDT(), 4680);
  EXPECT_EQ(morphel->FormScaleHeightDT(), 3195);
  EXPECT_EQ(morphel->ScreenWidthDT(), 1024);
  EXPECT_EQ(control::Binding(*morphel).MyParent(), f.form);
  EXPECT_EQ(f.runtime.mode(), sim::Mode::Run);
  const auto extender = f.form->FindControl("Morphel1");
  ASSERT_NE(extender, nullptr);
  ASSERT_TRUE(extender->Set("Width", Variant(2000.0f)));
  // The width of 2000 set just above is snapped back to the component's fixed 480.
  EXPECT_EQ(sim::GeometryOf(*extender)->width, 480);

  f.form->Show();
  // The design size is 4680 by 3195, so 150 and 200 percent give 7020 by 6390. The text box scales
  // each axis on its own: 600 and 1800 become 900 and 2700 across, 300 and 300 become 600 and 600
  // down.
  ASSERT_TRUE(sim::ResizeToPercent(*f.form, *morphel, 150, 200));
  EXPECT_EQ(f.form->Peek("ScaleWidth"), Variant(7020.0f));
  EXPECT_EQ(f.form->Peek("ScaleHeight"), Variant(6390.0f));
  EXPECT_EQ(sim::GeometryOf(*f.text), (sim::Geometry{900, 600, 2700, 600}));

  // A second one gets the next free name.
  auto second = sim::AddComponent(f.runtime, f.form, f.Options());
  EXPECT_NE(f.form->FindControl("Morphel2"), nullptr);
}

// The form's font and its controls' follow the smaller of the two percentages, whichever it is.
TEST(ControlOnForm, FontsFollowTheSmallerPercentOfTheDesignSize) {
  const struct {
    double width_percent, height_percent;
    // The expected sizes are exact in a float (8.25 x 1.5 = 12.375, 8.25 x 0.5 = 4.125), so they
    // can be compared without a tolerance.
    float points;  // 8.25 points times the smaller percentage
  } cases[] = {
      {150, 200, 12.375f},  // the width the smaller
      {200, 150, 12.375f},  // the height the smaller
      {50, 80, 4.125f},
      {100, 100, 8.25f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width_percent) + " x " + std::to_string(c.height_percent));
    // A new form for each case keeps the font starting at 8.25 points instead of at the size the
    // case before left.
    CodeForm f;
    auto morphel = sim::AddComponent(f.runtime, f.form, f.Options());
    // Font scaling is on without being asked for, and the expected sizes rest on that.
    ASSERT_TRUE(morphel->ResizeFonts());
    f.form->Show();
    ASSERT_TRUE(sim::ResizeToPercent(*f.form, *morphel, c.width_percent, c.height_percent));
    EXPECT_EQ(sim::FontOf(*f.text)->size, c.points);
    auto form_font = f.form->Get("Font");
    ASSERT_TRUE(form_font);
    // A size that does not convert becomes -1, which no case expects, so it fails the comparison.
    EXPECT_EQ((*form_font->ToObject())->Get("Size")->ToSingle().value_or(-1), c.points);
  }
}

TEST(ControlOnForm, ADesignModeRuntimeStaysInDesignMode) {
  CodeForm f(sim::Mode::Design);
  auto morphel = sim::AddComponent(f.runtime, f.form, f.Options());
  // Placing the component must leave the runtime in the mode it was given, here Design and in the
  // first test Run.
  EXPECT_EQ(f.runtime.mode(), sim::Mode::Design);
  EXPECT_FALSE(f.runtime.UserMode());
  EXPECT_EQ(morphel->FormScaleWidthDT(), 4680);
  // The designer's error for the read-only screen size.
  EXPECT_EQ(morphel->Set("ScreenWidth", Variant(std::int32_t{1})).error().number,
            host::kSetNotPermitted);
  // A runtime made without options is in design mode; CodeForm's default of Run is its own choice.
  EXPECT_EQ(sim::Runtime().mode(), sim::Mode::Design);
}

TEST(ControlOnForm, StoredPropertiesAreReadAsAFormFileHoldsThem) {
  CodeForm f;
  host::MemoryPropertyBag stored;
  // Half the form's real inner width of 4680, so that the two possible bases for a percentage give
  // different results.
  stored.Put("FormScaleWidthDT", Variant(std::int32_t{2340}));
  stored.Put("FormScaleHeightDT", Variant(std::int32_t{3195}));
  stored.Put("MinFormWidth", Variant(std::int32_t{3000}));
  auto options = f.Options();
  options.properties = &stored;
  options.name = "Resizer";
  auto morphel = sim::AddComponent(f.runtime, f.form, options);
  EXPECT_NE(f.form->FindControl("Resizer"), nullptr);
  EXPECT_EQ(morphel->MinFormWidth(), 3000);
  f.form->Show();
  // Percentages of the stored design size, not of the form's.
  ASSERT_TRUE(sim::ResizeToPercent(*f.form, *morphel, 300, 100));
  // 300 percent of the stored 2340 is 7020; taken of the form's own 4680 it would be 14040.
  EXPECT_EQ(f.form->Peek("ScaleWidth"), Variant(7020.0f));
}

// AddComponent can fail on the name or on a stored property, and in both cases it must throw and
// leave nothing behind on the form.
TEST(ControlOnForm, AFailedPlacementLeavesTheFormAsItWas) {
  struct Case {
    const char* what;
    std::string name;
    std::optional<Variant> bad_value;
    std::int32_t error;
  };
  const Case cases[] = {
      {"a taken name", "Text1", std::nullopt, host::kAlreadyLoaded},
      {"a stored value that does not convert", "", Variant("wide"), host::kTypeMismatch},
  };
  for (const Case& c : cases) {
    CodeForm f;
    host::MemoryPropertyBag stored;
    if (c.bad_value) stored.Put("MaxFormWidth", *c.bad_value);
    auto options = f.Options();
    options.name = c.name;
    if (c.bad_value) options.properties = &stored;
    const auto before = f.form->SimControls();
    try {
      sim::AddComponent(f.runtime, f.form, options);
      // Reached only when AddComponent did not throw, which would otherwise let the case pass
      // unnoticed.
      ADD_FAILURE() << c.what << ": no error";
    } catch (const host::HostError& error) {
      EXPECT_EQ(error.number(), c.error) << c.what;
    }
    // A component left half placed would show as an extra control here or as a remaining event
    // subscription below.
    EXPECT_EQ(f.form->SimControls(), before) << c.what;
    EXPECT_EQ(f.form->subscriber_count(), 0u) << c.what;
  }
}

TEST(ControlOnForm, ResizeToPercentInEveryScaleAndItsRefusals) {
  struct Case {
    const char* what;
    sim::FormSpec form;
    double width_percent, height_percent;
    float scale_width, scale_height;
  };
  // In twips, 4680 x 0.5 = 2340 and 3195 x 1.25 = 3993.75. In pixels of 15 twips, 4800 by 3600 is
  // 320 by 240, so 150 and 50 percent give 480 by 120. The zeros of the MDI case are not compared.
  const Case cases[] = {
      {"twips", {}, 50, 125, 2340, 3993.75f},
      {"pixels", {.client_width = 4800, .client_height = 3600, .scale_mode = 3}, 150, 50, 480, 120},
      {"MDI: the outer size", {.name = "Main", .mdi = true}, 100, 100, 0, 0},
  };
  for (const Case& c : cases) {
    CodeForm f(sim::Mode::Run, c.form);
    auto morphel = sim::AddComponent(f.runtime, f.form, f.Options());
    f.form->Show();
    ASSERT_TRUE(sim::ResizeToPercent(*f.form, *morphel, c.width_percent, c.height_percent))
        << c.what;
    // For an MDI form the percentage applies to the outer width, so 100 percent makes Width equal
    // the design width itself.
    if (c.form.mdi) {
      EXPECT_EQ(*f.form->Peek("Width"), Variant(static_cast<float>(morphel->FormScaleWidthDT())));
      continue;
    }
    EXPECT_EQ(f.form->Peek("ScaleWidth"), Variant(c.scale_width)) << c.what;
    EXPECT_EQ(f.form->Peek("ScaleHeight"), Variant(c.scale_height)) << c.what;
  }

  CodeForm f;
  auto morphel = sim::AddComponent(f.runtime, f.form, f.Options());
  f.form->Show();
  const auto before = sim::GeometryOf(*f.form);
  ASSERT_TRUE(f.form->Set("WindowState", Variant(std::int16_t{2})));
  // Taken after maximizing, so the refused resize can be shown to change nothing; going back to
  // the normal state must then bring back the earlier geometry too.
  const auto maximized = sim::GeometryOf(*f.form);
  EXPECT_EQ(sim::ResizeToPercent(*f.form, *morphel, 50, 50).error().number,
            host::kMinimizedOrMaximized);
  EXPECT_EQ(sim::GeometryOf(*f.form), maximized);
  ASSERT_TRUE(f.form->Set("WindowState", Variant(std::int16_t{0})));
  EXPECT_EQ(sim::GeometryOf(*f.form), before);
  // With a design width of 0 there is nothing to take a percentage of, so the call is refused and
  // the form keeps its size.
  morphel->SetFormScaleWidthDT(0);
  EXPECT_EQ(sim::ResizeToPercent(*f.form, *morphel, 50, 50).error().number, host::kInvalidCall);
  EXPECT_EQ(sim::GeometryOf(*f.form), before);
}

TEST(ControlOnForm, GeometryAndFontAsStructs) {
  CodeForm f;
  EXPECT_EQ(sim::GeometryOf(*f.text), (sim::Geometry{600, 300, 1800, 300}));
  // The struct readers return an empty result for a control that lacks the properties, so a text
  // box has a geometry but no line ends.
  EXPECT_FALSE(sim::LineEndsOf(*f.text));
  ASSERT_TRUE(sim::FontOf(*f.text));
  EXPECT_EQ(sim::FontOf(*f.text)->size, 8.25f);

  auto line = f.form->AddControl("VB.Line", "Line1");
  (void)line->Set("X2", Variant(900.0f));
  // A line is the reverse of the text box: it has end points and no geometry. The timer below has
  // neither geometry nor font.
  EXPECT_FALSE(sim::GeometryOf(*line));
  EXPECT_EQ(sim::LineEndsOf(*line)->x2, 900);
  auto timer = f.form->AddControl("VB.Timer", "Timer1");
  EXPECT_FALSE(sim::GeometryOf(*timer));
  EXPECT_FALSE(sim::FontOf(*timer));
}

TEST(ControlOnForm, TheRuntimesErrorsHaveNamesAndTheirTexts) {
  struct Case {
    std::int32_t number;
    std::string_view text;
  };
  const Case cases[] = {
      {host::kOutOfMemory, "Out of memory"},
      {host::kOutOfStackSpace, "Out of stack space"},
      {host::kAlreadyLoaded, "Object already loaded"},
      {host::kWrongArguments, "Wrong number of arguments or invalid property assignment"},
      {host::kInvalidPicture, "Invalid picture"},
  };
  for (const Case& c : cases) EXPECT_EQ(host::StandardMessage(c.number), c.text) << c.number;
  // The table checks the texts by number; this part checks that an error actually thrown, for a
  // name already taken, carries the same number and text.
  CodeForm f;
  try {
    f.form->AddControl("VB.TextBox", "Text1");
    ADD_FAILURE() << "no error";
  } catch (const host::HostError& error) {
    EXPECT_EQ(error.number(), host::kAlreadyLoaded);
    EXPECT_EQ(error.description(), "Object already loaded");
  }
}

}  // namespace
}  // namespace morphel
