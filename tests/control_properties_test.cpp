// The component's properties: defaults, plain lets, the confirming lets, the read-only pair, and
// the member table with late-bound access by name and by dispatch identifier.

#include <gtest/gtest.h>

#include <set>

#include "control_harness.h"
#include "morphel/control/member_table.h"
#include "morphel/host/errors.h"

namespace morphel {
namespace {

using control::InvokeKind;
using control::ScreenResolution;
using host::Variant;

// Compared for exact equality with the prompt of every message box shown, so spelling, spacing and
// the CR LF before the question all count. A change made here or in the component alone breaks the
// test of the confirming lets.
constexpr std::string_view kWarning =
    "Warning: Changine the auto-detected design time screen resolution value to an incorrect "
    "value will cause Morphel to function incorrectly on other systems!\r\n"
    "Are you sure you want change resolution?";

// Copies the text of each PropertyChanged entry in journal order, so back() is the newest report.
// Nothing here clears the journal: entries pile up for the life of the runtime, and a test that
// expects an exact list starts from a fresh one.
std::vector<std::string> Changed(sim::Runtime& runtime) {
  std::vector<std::string> names;
  for (const auto& e : runtime.journal().Of(sim::JournalKind::PropertyChanged)) {
    names.push_back(e.text);
  }
  return names;
}

TEST(ControlProperties, NewInstanceOnA1024x768ScreenTakesItAsItsDesignScreen) {
  testing::Harness h;
  auto m = h.Add();
  m->InitProperties();
  EXPECT_EQ(m->Resolution(), ScreenResolution::Res_1024x768);
  EXPECT_EQ(m->ScreenWidthDT(), 1024);
  EXPECT_EQ(m->ScreenHeightDT(), 768);
  EXPECT_EQ(m->ScreenWidth(), 1024);
  EXPECT_EQ(m->ScreenHeight(), 768);
  EXPECT_TRUE(m->ResizeFonts());
  EXPECT_TRUE(m->AutoResizeControls());
  EXPECT_TRUE(m->AutoResizeOnLoad());
  EXPECT_TRUE(m->AllowFormMaximized());
  EXPECT_TRUE(m->AllowFormMinimized());
  EXPECT_FALSE(m->AutoCenterForm());
  EXPECT_FALSE(m->ResizeFormBackground());
  EXPECT_FALSE(m->HideControlsOnResize());
  // InitProperties takes its sizes from the screen alone. The limits and the form's design sizes
  // stay 0 although a form already exists around the component.
  for (std::int32_t v :
       {m->MaxFormHeight(), m->MaxFormWidth(), m->MinFormHeight(), m->MinFormWidth(),
        m->FormHeightDT(), m->FormWidthDT(), m->FormScaleHeightDT(), m->FormScaleWidthDT()}) {
    EXPECT_EQ(v, 0);
  }
  // Design screen and current screen are equal here, so the ratios are 1024/1024 and 768/768. 1.0f
  // is exact in binary, which lets EXPECT_EQ stand in for a tolerance.
  EXPECT_EQ(h.screen_ratios.ScreenWidthRatio, 1.0f);
  EXPECT_EQ(h.screen_ratios.ScreenHeightRatio, 1.0f);
  // Placed in the designer, not created from stored properties: nothing is bound, nothing asked.
  EXPECT_EQ(control::Binding(*m).MyParent(), nullptr);
  EXPECT_EQ(h.form->subscriber_count(), 0u);
  EXPECT_TRUE(h.runtime.dialogs().messages().empty());
  // InitProperties fills the fields without reporting a change. Later tests rely on this when they
  // compare the whole list, or its length, with the lets they made themselves.
  EXPECT_TRUE(Changed(h.runtime).empty());
}

// Width and height must both match, in that order. 1280x960 shares only its width with 1280x1024,
// 1024x600 only its width with 1024x768, and 768x1024 is a known size turned round; all three fall
// to Res_Custom.
TEST(ControlProperties, ScreenClassesMatchOnlyTheExactSizes) {
  struct Case {
    // One row uses 12 twips per pixel to show that sizes are counted in true pixels. 1600 pixels
    // at 12 are 19200 twips; dividing by a fixed 15 would give 1280, and 960 for the height, which
    // is the wrong class.
    int width, height, twips_per_pixel;
    ScreenResolution expected;
  };
  const Case cases[] = {
      {640, 480, 15, ScreenResolution::Res_640x480},
      {800, 600, 15, ScreenResolution::Res_800x600},
      {1152, 864, 15, ScreenResolution::Res_1152x864},
      {1280, 1024, 15, ScreenResolution::Res_1280x1024},
      {1600, 1200, 12, ScreenResolution::Res_1600x1200},
      {1280, 960, 15, ScreenResolution::Res_Custom},
      {1024, 600, 15, ScreenResolution::Res_Custom},
      {768, 1024, 15, ScreenResolution::Res_Custom},
  };
  for (const Case& c : cases) {
    // The screen is fixed when the harness is built, so each case needs its own harness and
    // component.
    testing::Harness h({c.width, c.height, c.twips_per_pixel});
    auto m = h.Add();
    m->InitProperties();
    EXPECT_EQ(m->Resolution(), c.expected) << c.width << "x" << c.height;
    // The pixel size is kept even where the class is Res_Custom, so the class never replaces the
    // measured numbers.
    EXPECT_EQ(m->ScreenWidthDT(), c.width);
    EXPECT_EQ(m->ScreenHeightDT(), c.height);
  }
}

TEST(ControlProperties, PlainLetsStoreAnyValueAndReportTheChange) {
  testing::Harness h;
  auto m = h.Add();
  m->InitProperties();
  struct Case {
    std::string_view name;
    // Each value already has the type its property returns, Boolean or 32-bit integer, so the
    // value read back can be compared without allowing for a conversion.
    Variant value;
  };
  // No check of range or consistency: a negative limit and a minimum above the maximum stand.
  const Case cases[] = {
      {"ResizeFonts", Variant::FromBool(false)},
      {"AutoResizeControls", Variant::FromBool(false)},
      {"AutoResizeOnLoad", Variant::FromBool(false)},
      {"MaxFormHeight", Variant(std::int32_t{-5})},
      {"MaxFormWidth", Variant(std::int32_t{3000})},
      {"AllowFormMaximized", Variant::FromBool(false)},
      {"AllowFormMinimized", Variant::FromBool(false)},
      {"MinFormHeight", Variant(std::int32_t{9000})},
      {"MinFormWidth", Variant(std::int32_t{4000})},
      {"AutoCenterForm", Variant::FromBool(true)},
      {"FormHeightDT", Variant(std::int32_t{4500})},
      {"FormWidthDT", Variant(std::int32_t{6000})},
      {"FormScaleHeightDT", Variant(std::int32_t{4000})},
      {"FormScaleWidthDT", Variant(std::int32_t{5880})},
      {"ResizeFormBackground", Variant::FromBool(true)},
      {"HideControlsOnResize", Variant::FromBool(true)},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(m->Set(c.name, c.value)) << c.name;
    EXPECT_EQ(*m->Get(c.name), c.value) << c.name;
    // The newest entry must carry the name of the let just made. Together with the count after the
    // loop, this rules out a missing report as well as a double one.
    EXPECT_EQ(Changed(h.runtime).back(), c.name);
  }
  EXPECT_EQ(Changed(h.runtime).size(), std::size(cases));
  // Read again after all the lets have run: a minimum of 4000 still stands above a maximum of
  // 3000, so neither let adjusted the other.
  EXPECT_EQ(m->MinFormWidth(), 4000);
  EXPECT_EQ(m->MaxFormWidth(), 3000);
  EXPECT_TRUE(h.runtime.dialogs().messages().empty());
}

TEST(ControlProperties, ConfirmingLetsAskAndStoreOnlyOnYes) {
  struct Case {
    std::string_view name;
    std::int32_t value;
  };
  const Case cases[] = {{"Resolution", 4}, {"ScreenHeightDT", 1024}, {"ScreenWidthDT", 1280}};
  // The question is asked in both modes, so neither design time nor run time may skip it.
  for (bool run_mode : {false, true}) {
    for (const Case& c : cases) {
      // A fresh harness per case empties the answer queue, the journal and the list of shown
      // messages. The exact counts below depend on that.
      testing::Harness h;
      h.runtime.SetUserMode(run_mode);
      auto m = h.Add();
      m->InitProperties();
      // The starting values are 2, 768 and 1024, and each case's new value differs from its own. A
      // store made despite the No would therefore be seen.
      const Variant before = *m->Get(c.name);

      // The answer is queued before the let because the box is shown and answered inside Set.
      h.runtime.dialogs().QueueAnswer(host::kAnswerNo);
      // A No is not an error: Set still succeeds, and only the unchanged value and the empty
      // journal tell that nothing was stored.
      ASSERT_TRUE(m->Set(c.name, Variant(c.value)));
      EXPECT_EQ(*m->Get(c.name), before) << c.name;
      EXPECT_TRUE(Changed(h.runtime).empty());

      h.runtime.dialogs().QueueAnswer(host::kAnswerYes);
      ASSERT_TRUE(m->Set(c.name, Variant(c.value)));
      EXPECT_EQ(*m->Get(c.name), Variant(c.value)) << c.name;
      // The whole list is compared, so the refused let must have left no entry and the accepted
      // one exactly one.
      EXPECT_EQ(Changed(h.runtime), std::vector<std::string>{std::string(c.name)});

      const auto& shown = h.runtime.dialogs().messages();
      // Two lets, two boxes: the refused attempt is not remembered, and the same value is asked
      // about again.
      ASSERT_EQ(shown.size(), 2u);
      for (const auto& message : shown) {
        EXPECT_EQ(message.prompt, kWarning);
        EXPECT_EQ(message.buttons, 52);
        EXPECT_EQ(message.title, "Morphel");
      }
    }
  }
}

TEST(ControlProperties, ResolutionLetChangesNothingElse) {
  testing::Harness h;
  auto m = h.Add();
  m->InitProperties();
  h.runtime.dialogs().QueueAnswer(host::kAnswerYes);
  // The typed setter asks the same question as the let by name, so it needs a queued Yes too. The
  // class may then disagree with the stored 1024x768: it is a field of its own, not worked out
  // again from the size.
  m->SetResolution(ScreenResolution::Res_Custom);
  EXPECT_EQ(m->Resolution(), ScreenResolution::Res_Custom);
  EXPECT_EQ(m->ScreenWidthDT(), 1024);
  EXPECT_EQ(m->ScreenHeightDT(), 768);
}

// A host that cannot show a message box.
class NoDialogs final : public host::Dialogs {
 public:
  // Gives a failure in place of an answer, so the let receives neither Yes nor No and has to pass
  // the error on.
  host::Result<std::int32_t> MsgBox(std::string_view, std::int32_t, std::string_view) override {
    return host::Fail(host::kInvalidCall);
  }
  host::Status ShowAbout(std::string_view, std::string_view) override {
    return host::Fail(host::kInvalidCall);
  }
};

TEST(ControlProperties, AConfirmationThatCannotBeShownStoresNothing) {
  sim::Runtime runtime;
  auto form = runtime.CreateForm({});
  // The component is built by hand because the dialogs must be replaced. Site, screen and journal
  // still come from the simulated runtime, so Changed works as in the other tests.
  auto extender = form->AddControl(sim::kMorphelClass, "Morphel1");
  NoDialogs dialogs;
  engine::Module module;
  // Everything passed by address is declared before m and so is destroyed after it. Keep that
  // order when adding a collaborator.
  control::Morphel m({extender->site(), &runtime.screen(), &dialogs, nullptr, &module});
  m.InitProperties();
  const Variant value(std::int32_t{1280});
  // The number of the dialog's failure reaches the caller unchanged, and 1280 differs from the
  // 1024 in place, so a store would show.
  EXPECT_EQ(m.Set("ScreenWidthDT", value).error().number, 5);
  EXPECT_EQ(m.ScreenWidthDT(), 1024);
  EXPECT_TRUE(Changed(runtime).empty());
  EXPECT_EQ(m.Call("About").error().number, 5);
}

TEST(ControlProperties, ScreenSizeIsReadOnlyWithTheErrorOfTheMode) {
  for (bool run_mode : {false, true}) {
    testing::Harness h;
    h.runtime.SetUserMode(run_mode);
    auto m = h.Add();
    m->InitProperties();
    // The same refusal carries 382 in user mode and 387 in design mode.
    const std::int32_t expected = run_mode ? 382 : 387;
    for (std::string_view name : {"ScreenWidth", "ScreenHeight"}) {
      auto status = m->Set(name, Variant(std::int32_t{1}));
      ASSERT_FALSE(status) << name;
      EXPECT_EQ(status.error().number, expected) << name;
    }
    // The typed setter reports by throwing HostError, where the let by name returns a status; both
    // must carry the same number. ADD_FAILURE is reached only if the setter returns normally.
    try {
      m->SetScreenWidth(1);
      ADD_FAILURE() << "no error";
    } catch (const host::HostError& e) {
      EXPECT_EQ(e.number(), expected);
    }
    EXPECT_EQ(m->ScreenWidth(), 1024);
    EXPECT_EQ(m->ScreenHeight(), 768);
    EXPECT_TRUE(Changed(h.runtime).empty());
    EXPECT_TRUE(h.runtime.dialogs().messages().empty());
  }
}

TEST(ControlMemberTable, HoldsEveryMemberWithItsIdentifierAndText) {
  const auto members = control::Members();
  ASSERT_EQ(members.size(), 29u);
  std::set<std::int32_t> ids;
  for (const auto& member : members) {
    // Events are numbered apart from the other members, so their identifiers are left out of the
    // uniqueness check. BeforeResize has identifier 1, yet the lookup by member identifier at the
    // end of this test finds nothing under 1.
    if (member.kind != control::MemberKind::Event) {
      EXPECT_TRUE(ids.insert(member.dispid).second) << member.name;
    }
    // Holds in both directions: a browsable member must have a text and a hidden one must have
    // none, as with FormScaleWidthDT below.
    EXPECT_EQ(member.description.empty(), !member.browsable) << member.name;
  }
  struct Case {
    std::string_view name;
    std::int32_t dispid;
    std::string_view description;
  };
  const Case cases[] = {
      {"Resolution", 0x6803004A, "Returns the current resolutin of the screen (enumerated)"},
      {"About", -552, "Shows the 'About' information"},
      {"SaveForm", 0x60030058,
       "Saves the current size and location of the form and all its controls"},
      {"Reset", 0x6003005B,
       "Resets the control's saved information regarding form and controls sizes and positions "
       "and takes current information as a reference in subsequent resize actions."},
      {"FormScaleWidthDT", 0x6803005D, ""},
      {"HideControlsOnResize", 0x68030062,
       "Hides all controls on the form when resizing the form. This is invisible to the user and "
       "may greatly boost performace in some cases as in forms that contain such controls as "
       "Infragistics grids or when the form contains a very large number of controls"},
      {"BeforeResize", 1, "Triggers before the resizing / repositioning process starts"},
      {"ResizeComplete", 2, "Triggers after the resizing / repositioning process completes"},
  };
  for (const Case& c : cases) {
    // Lookup by name reaches events as well, unlike lookup by identifier, so the two event rows
    // can share this loop.
    const auto* member = control::FindMember(c.name);
    ASSERT_NE(member, nullptr) << c.name;
    EXPECT_EQ(member->dispid, c.dispid) << c.name;
    EXPECT_EQ(member->description, c.description) << c.name;
  }
  EXPECT_EQ(members.front().name, "Resolution");
  // Pins the table's order: 26 is the 27th of 29 entries. Inserting or moving a member has to be
  // matched here.
  EXPECT_EQ(members[26].name, "HideControlsOnResize");
  EXPECT_EQ(control::FindEvent(1)->name, "BeforeResize");
  EXPECT_EQ(control::FindMember(std::int32_t{1}), nullptr);
}

TEST(ControlLateBinding, ByNameAndByIdentifier) {
  testing::Harness h;
  auto m = h.Add();
  m->InitProperties();

  // Names compare as the host compares them.
  EXPECT_EQ(*m->Get("screenwidthdt"), Variant(std::int32_t{1024}));
  // An enumerated property reads as its plain number: Res_1024x768 arrives as 2.
  EXPECT_EQ(*m->Get("Resolution"), Variant(std::int32_t{2}));
  // The lookup needs no instance, and an unknown name gives an empty result instead of an error.
  EXPECT_EQ(control::Morphel::DispIdOf("MAXFORMHEIGHT"), 0x68030042);
  EXPECT_EQ(control::Morphel::DispIdOf("Nothing"), std::nullopt);

  const Variant width(std::int32_t{7000});
  // For a let by identifier the new value travels as the only argument.
  ASSERT_TRUE(m->Invoke(0x68030041, InvokeKind::PropertyLet, host::Args(&width, 1)));
  EXPECT_EQ(m->MaxFormWidth(), 7000);
  EXPECT_EQ(*m->Invoke(0x68030041, InvokeKind::PropertyGet), width);
  EXPECT_EQ(*m->Invoke(0x68030049, InvokeKind::PropertyGet), Variant(host::Boolean::True()));

  // A value is converted as the host converts it; a refused one changes nothing.
  ASSERT_TRUE(m->Set("MinFormHeight", Variant("2500")));
  EXPECT_EQ(m->MinFormHeight(), 2500);
  // 2.5 lies halfway and becomes 2, the even neighbour.
  ASSERT_TRUE(m->Set("MinFormHeight", Variant(2.5)));
  EXPECT_EQ(m->MinFormHeight(), 2);
  EXPECT_EQ(m->Set("MinFormHeight", Variant("tall")).error().number, 13);
  // Still the 2 from the let before, not the initial 0: a failed conversion stops before the field
  // is touched.
  EXPECT_EQ(m->MinFormHeight(), 2);
  EXPECT_EQ(m->Set("AutoCenterForm", Variant("maybe")).error().number, 13);
  EXPECT_FALSE(m->AutoCenterForm());

  // About through its identifier, as a host's property browser calls it.
  ASSERT_TRUE(m->Invoke(-552, InvokeKind::Method));
  ASSERT_EQ(h.runtime.dialogs().abouts().size(), 1u);
  EXPECT_EQ(h.runtime.dialogs().abouts()[0].product_name, "Morphel");
  // Compared with the component's own version function, so a new version does not need an edit
  // here.
  EXPECT_EQ(h.runtime.dialogs().abouts()[0].version, control::Version());
}

TEST(ControlLateBinding, WhatTheComponentLacksFailsWith438) {
  testing::Harness h;
  auto m = h.Add();
  m->InitProperties();
  const Variant one(std::int32_t{1});
  EXPECT_EQ(m->Get("Caption").error().number, 438);
  EXPECT_EQ(m->Set("Caption", one).error().number, 438);
  EXPECT_EQ(m->Call("Refresh").error().number, 438);
  EXPECT_EQ(m->Invoke(0x12345, InvokeKind::PropertyGet).error().number, 438);
  // A member of another kind, and an event, are not reached as what they are not.
  EXPECT_EQ(m->Get("ResizeControls").error().number, 438);
  EXPECT_EQ(m->Call("ResizeFonts").error().number, 438);
  EXPECT_EQ(m->Get("BeforeResize").error().number, 438);
  // Identifier 1 belongs to an event, and asking for it as a method does not make it callable.
  EXPECT_EQ(m->Invoke(1, InvokeKind::Method).error().number, 438);
  // Wrong argument counts are refused before anything runs.
  EXPECT_EQ(m->Call("CenterForm", host::Args(&one, 1)).error().number, 5);
  EXPECT_EQ(m->Call("SaveForm").error().number, 5);
  EXPECT_EQ(m->Get("MaxFormWidth", host::Args(&one, 1)).error().number, 5);
  EXPECT_EQ(m->MaxFormWidth(), 0);
}

TEST(ControlLateBinding, ReachesTheComponentThroughItsExtender) {
  testing::Harness h;
  auto m = h.Add();
  m->InitProperties();
  auto extender = h.form->FindControl("Morphel1");
  ASSERT_TRUE(extender);
  // The extender passes on names it leaves to the component. Reading the field through m shows
  // that the let reached this very object.
  ASSERT_TRUE(extender->Set("MaxFormHeight", Variant(std::int32_t{5000})));
  EXPECT_EQ(m->MaxFormHeight(), 5000);
  EXPECT_EQ(*extender->Get("ScreenWidth"), Variant(std::int32_t{1024}));
}

}  // namespace
}  // namespace morphel
