// The instance's life on its form and the methods that hand work to the layout engine.

#include <gtest/gtest.h>

#include "control_harness.h"
#include "morphel/engine/save_restore.h"
#include "morphel/host/errors.h"

namespace morphel {
namespace {

using host::Variant;

// Tests put a component on an in-memory form, call its methods, then read the form, the settings
// store or the module's registry to see what changed. Direct calls report failure by throwing
// HostError, which ErrorOf turns into its number, with 0 for a call that returned; late-bound Call
// hands the number back as a value instead. Most tests start from BoundForm, whose constructor
// takes the instance through a property bag, because an instance without that step has no form to
// work on.
template <class F>
std::int32_t ErrorOf(F&& f) {
  try {
    f();
  } catch (const host::HostError& e) {
    return e.number();
  }
  return 0;
}

// A bound instance with a text box, its form shown once so the form is in the registry.
struct BoundForm : testing::Harness {
  // The text box goes on before the instance, so it is already there when the instance binds. Its
  // Left of 120 is the value the scaling test starts from.
  explicit BoundForm(sim::FormSpec desc = {}) : Harness({}, std::move(desc)) {
    text = form->AddControl("VB.TextBox", "Text1");
    text->Set("Left", Variant(120.0f));
    text->Set("Width", Variant(1200.0f));
    m = Add();
    host::MemoryPropertyBag design;
    // InitProperties alone leaves the instance unbound, and ResizeControls then fails with 91. The
    // bag is written first so that ReadProperties finds a full set of values.
    m->InitProperties();
    m->WriteProperties(design);
    m->ReadProperties(design);
  }
  sim::ControlPtr text;
  std::shared_ptr<control::Morphel> m;
};

// The harness passes the extender's size changes on to UserControl_Resize. Two routes are tried,
// the Width property and Move, and the size is read after both, so 1500 by 900 must have become
// 480 by 480.
TEST(ControlLifecycle, DrawnLargerItSnapsBackTo480Twips) {
  testing::Harness h;
  auto m = h.Add();
  auto extender = h.form->FindControl("Morphel1");
  ASSERT_TRUE(extender->Set("Width", Variant(2000.0f)));
  ASSERT_TRUE(extender->Call("Move", std::vector<Variant>{Variant(0.0f), Variant(0.0f),
                                                          Variant(1500.0f), Variant(900.0f)}));
  EXPECT_EQ(*extender->Get("Width"), Variant(480.0f));
  EXPECT_EQ(*extender->Get("Height"), Variant(480.0f));
}

// An empty Environment carries no site, and the constructor throws, so no half-made instance is
// left.
TEST(ControlLifecycle, ConstructionNeedsTheHostServices) {
  EXPECT_EQ(ErrorOf([] { control::Morphel m(control::Environment{}); }), 5);
}

TEST(ControlMethods, SaveFormOfAnObjectThatIsNotAFormFailsAndSavesNothing) {
  BoundForm h;
  h.form->Show();
  // Show has put the form in the registry, so at(0) finds a record. This copy is compared after
  // the refused calls to show that they left the saved state alone.
  const auto saved_before = h.module.registry.FormRecords().at(0).SavedState;
  // A text box is an object of the wrong kind (13); a null pointer is no object at all (91).
  EXPECT_EQ(ErrorOf([&] { h.m->SaveForm(h.text, true, "App"); }), 13);
  EXPECT_EQ(ErrorOf([&] { h.m->SaveForm(nullptr, true, "App"); }), 91);
  EXPECT_EQ(h.settings.size(), 0u);
  EXPECT_EQ(h.module.registry.FormRecords().at(0).SavedState, saved_before);
  // Late bound the same: the error reaches the caller as a value.
  const std::vector<Variant> args{Variant(host::ObjectPtr(h.text)), Variant::FromBool(true),
                                  Variant("App")};
  EXPECT_EQ(h.m->Call("SaveForm", args).error().number, 13);
  // A number in the object's place also gives 13, even with the other two arguments left out.
  const std::vector<Variant> number{Variant(std::int32_t{5})};
  EXPECT_EQ(h.m->Call("SaveForm", number).error().number, 13);
  EXPECT_EQ(h.settings.size(), 0u);
}

TEST(ControlMethods, SaveAndRestoreAFormThroughTheSettingsStore) {
  BoundForm h;
  h.form->Show();
  ASSERT_TRUE(h.form->UserMove(300, 200));
  const std::vector<Variant> args{Variant(host::ObjectPtr(h.form)), Variant::FromBool(true),
                                  Variant("MyApp")};
  ASSERT_TRUE(h.m->Call("SaveForm", args));
  // The form's own name serves as the section under the application name given to SaveForm.
  auto stored = h.settings.GetSetting("MyApp", "Form1", engine::kSavedStateKey, "");
  ASSERT_TRUE(stored);
  EXPECT_FALSE(stored->empty());

  const std::string before = testing::Harness::Geometry(*h.form);
  ASSERT_TRUE(h.form->UserResize(9000, 7000));
  ASSERT_TRUE(h.form->UserMove(10, 20));
  h.m->RestoreForm(h.form, true, "MyApp");
  EXPECT_EQ(testing::Harness::Geometry(*h.form), before);
  // Geometry holds width and height only, so the position needs its own check: Left went from 300
  // to 10 and must be 300 again.
  EXPECT_EQ(*h.form->Peek("Left"), Variant(300.0f));
  EXPECT_TRUE(control::Binding(*h.m).State().RestoreRequested);
  EXPECT_TRUE(control::Binding(*h.m).State().RestorePersistent);
  EXPECT_EQ(control::Binding(*h.m).State().RestoreApplicationName, "MyApp");
}

// The request is kept although the object is refused: the text box gives 13, yet both flags and
// the application name are set.
TEST(ControlMethods, RestoreFormRecordsTheRequestEvenWhenItFails) {
  BoundForm h;
  EXPECT_EQ(ErrorOf([&] { h.m->RestoreForm(h.text, true, "App"); }), 13);
  EXPECT_TRUE(control::Binding(*h.m).State().RestoreRequested);
  EXPECT_TRUE(control::Binding(*h.m).State().RestorePersistent);
  EXPECT_EQ(control::Binding(*h.m).State().RestoreApplicationName, "App");
}

TEST(ControlMethods, ResizeControlsHandsTheSettingsToTheEngineAndPlacesTheControls) {
  BoundForm h;
  h.m->SetResizeFonts(false);
  h.m->SetHideControlsOnResize(true);
  h.m->ResizeControls();
  ASSERT_EQ(h.module.registry.FormCount(), 1);
  // The form is registered at the instance's design-time inner size.
  const engine::FormRecord& record = h.module.registry.FormRecords()[0];
  EXPECT_EQ(record.FormScaleWidthDT, h.m->FormScaleWidthDT());
  EXPECT_EQ(record.FormScaleHeightDT, h.m->FormScaleHeightDT());

  const float scale_width = *h.form->Peek("ScaleWidth")->ToSingle();
  const float outer_width = *h.form->Peek("Width")->ToSingle();
  // Adding the inner width to the outer width doubles the inner width whatever the borders take,
  // so Left goes from 120 to 240.
  ASSERT_TRUE(h.form->UserResize(outer_width + scale_width, *h.form->Peek("Height")->ToSingle()));
  h.m->ResizeControls();
  EXPECT_EQ(*h.text->Peek("Left"), Variant(240.0f));
}

TEST(ControlMethods, ResizeControlsOfAnUnboundInstanceSaysSo) {
  testing::Harness h;
  auto m = h.Add();
  m->InitProperties();
  EXPECT_EQ(ErrorOf([&] { m->ResizeControls(); }), 91);
  // The call fails without registering a form, so the count stays at 0.
  EXPECT_EQ(h.module.registry.FormCount(), 0);
  EXPECT_EQ(m->Call("ResizeControls").error().number, 91);
}

TEST(ControlMethods, AnMDIFormWorksAsAFormForResizeSaveAndRestore) {
  BoundForm h({.name = "MDIForm1", .mdi = true});
  ASSERT_EQ(control::Binding(*h.m).MyParentMDI(), h.form);
  h.m->ResizeControls();
  ASSERT_EQ(h.module.registry.FormCount(), 1);
  EXPECT_EQ(h.module.registry.FormRecords()[0].Name, "MDIForm1");

  ASSERT_TRUE(h.form->UserMove(450, 300));
  h.m->SaveForm(h.form, true, "App");
  EXPECT_TRUE(h.settings.GetSetting("App", "MDIForm1", engine::kSavedStateKey, "")->size() > 0);
  // Moving the form to 0 first makes the restore visible: Left goes from 450 to 0 and back to 450.
  ASSERT_TRUE(h.form->UserMove(0, 0));
  h.m->RestoreForm(h.form);
  EXPECT_EQ(*h.form->Peek("Left"), Variant(450.0f));
  // Reset and CenterForm address only a Form parent.
  h.m->Reset();
  // Reset returned without an error, whereas CenterForm throws; the unchanged Left shows that
  // neither moved the form.
  EXPECT_EQ(ErrorOf([&] { h.m->CenterForm(); }), 91);
  EXPECT_EQ(*h.form->Peek("Left"), Variant(450.0f));
}

TEST(ControlMethods, ResetCapturesControlsAddedAfterTheFirstPass) {
  BoundForm h;
  h.m->ResizeControls();
  const auto count = h.module.registry.ControlCount();
  h.form->AddControl("VB.CommandButton", "Command1");
  h.m->Reset();
  EXPECT_EQ(h.module.registry.ControlCount(), count + 1);
  // The button is already recorded by now, so a second Reset must not count it twice.
  h.m->Reset();
  EXPECT_EQ(h.module.registry.ControlCount(), count + 1);
}

TEST(ControlMethods, AboutShowsTheProductNameAndVersion) {
  testing::Harness h;
  auto m = h.Add();
  m->About();
  ASSERT_EQ(h.runtime.dialogs().abouts().size(), 1u);
  // The name is the one Harness passes in the Environment; the version comes from the library.
  EXPECT_EQ(h.runtime.dialogs().abouts()[0].product_name, "Morphel");
  EXPECT_EQ(h.runtime.dialogs().abouts()[0].version, control::Version());
  EXPECT_FALSE(control::Version().empty());
}

}  // namespace
}  // namespace morphel
