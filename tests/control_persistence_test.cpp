// Settings stored with the form: the key table, its defaults and conversions, the design-time
// sizes, the screen ratios and the binding that reading makes.

#include <gtest/gtest.h>

#include "control_harness.h"
#include "morphel/host/errors.h"

namespace morphel {
namespace {

using control::ScreenResolution;
using host::Variant;

// A property bag that records what it was asked, in order.
class RecordingBag final : public host::PropertyBag {
 public:
  // One request as the component made it. A read leaves value empty because only a name and a
  // default are passed; a write fills all three.
  struct Call {
    std::string name;
    Variant value;
    Variant default_value;
  };
  host::Result<Variant> ReadProperty(std::string_view name, const Variant& def) override {
    // The request is logged before it is forwarded, so a key whose lookup fails still appears in
    // the record.
    reads.push_back({std::string(name), {}, def});
    return inner.ReadProperty(name, def);
  }
  host::Status WriteProperty(std::string_view name, const Variant& value,
                             const Variant& def) override {
    writes.push_back({std::string(name), value, def});
    return inner.WriteProperty(name, value, def);
  }
  // The actual storage. A test can hand it to another instance to load what was written through
  // the recorder.
  host::MemoryPropertyBag inner;
  std::vector<Call> reads;
  std::vector<Call> writes;
};

// The order is checked, not just the names: reads and writes are compared with this list index by
// index. Tests also pick entries by position, with 1 for ResizeFonts, 10 for AllowFormMaximized
// and 14 for AutoCenterForm, so inserting a key means updating those numbers.
const std::vector<std::string> kKeys = {
    "Resolution",          "ResizeFonts",       "ScreenHeight",       "ScreenWidth",
    "ScreenHeightDT",      "ScreenWidthDT",     "AutoResizeControls", "AutoResizeOnLoad",
    "MaxFormHeight",       "MaxFormWidth",      "AllowFormMaximized", "AllowFormMinimized",
    "MinFormHeight",       "MinFormWidth",      "AutoCenterForm",     "FormHeightDT",
    "FormWidthDT",         "FormScaleHeightDT", "FormScaleWidthDT",   "ResizeFormBackground",
    "HideControlsOnResize"};

TEST(ControlPersistence, AFormSavedWithAllDefaultsReadsBackTheDefaults) {
  testing::Harness h;
  auto m = h.Add();
  RecordingBag bag;  // nothing stored
  m->ReadProperties(bag);

  // The count has to match before the loop runs, since the loop indexes the recorded reads by
  // position in kKeys.
  ASSERT_EQ(bag.reads.size(), kKeys.size());
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    EXPECT_EQ(bag.reads[i].name, kKeys[i]);
    // Defaults go to the host as 16-bit whole numbers, True as -1.
    EXPECT_EQ(bag.reads[i].default_value.type(), host::VarType::Integer) << kKeys[i];
  }
  // ResizeFonts defaults to True, passed as -1, and AutoCenterForm to False, passed as 0.
  EXPECT_EQ(bag.reads[1].default_value, Variant(std::int16_t{-1}));
  EXPECT_EQ(bag.reads[14].default_value, Variant(std::int16_t{0}));

  EXPECT_EQ(m->Resolution(), ScreenResolution::Res_640x480);
  EXPECT_TRUE(m->ResizeFonts());
  EXPECT_TRUE(m->AutoResizeControls());
  EXPECT_TRUE(m->AllowFormMinimized());
  EXPECT_FALSE(m->AutoCenterForm());
  EXPECT_EQ(m->FormWidthDT(), 0);
  // Zero design-time values are taken as 1024 x 768: on that screen the ratios are exactly 1.
  EXPECT_EQ(m->ScreenHeightDT(), 768);
  EXPECT_EQ(m->ScreenWidthDT(), 1024);
  EXPECT_EQ(m->ScreenWidth(), 1024);
  EXPECT_EQ(h.screen_ratios.ScreenWidthRatio, 1.0f);
  EXPECT_EQ(h.screen_ratios.ScreenHeightRatio, 1.0f);
  EXPECT_TRUE(h.runtime.dialogs().messages().empty());
}

TEST(ControlPersistence, WrittenSettingsAndDesignSizesTravelWithTheForm) {
  testing::Harness h;
  auto designer = h.Add();
  designer->InitProperties();
  designer->SetMaxFormWidth(9000);
  designer->SetAllowFormMaximized(false);
  designer->SetHideControlsOnResize(true);
  RecordingBag bag;
  designer->WriteProperties(bag);

  const float width = *h.form->Peek("Width")->ToSingle();
  const float scale_width = *h.form->Peek("ScaleWidth")->ToSingle();
  // The sizes are measured by WriteProperties, not by InitProperties, and fractions of a twip are
  // cut off in the conversion to whole numbers.
  EXPECT_EQ(designer->FormWidthDT(), static_cast<std::int32_t>(width));
  EXPECT_EQ(designer->FormScaleWidthDT(), static_cast<std::int32_t>(scale_width));
  // The scale height covers only the inner area, so on an ordinary form it is smaller than the
  // outer height.
  EXPECT_LT(designer->FormScaleHeightDT(), designer->FormHeightDT());

  ASSERT_EQ(bag.writes.size(), kKeys.size());
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    EXPECT_EQ(bag.writes[i].name, kKeys[i]);
    EXPECT_EQ(bag.writes[i].default_value.type(), host::VarType::Integer);
    // Values and defaults differ in type: the default is a 16-bit Integer, while the value is
    // written as a Long or a Boolean.
    const auto type = bag.writes[i].value.type();
    EXPECT_TRUE(type == host::VarType::Long || type == host::VarType::Boolean) << kKeys[i];
  }
  // Entry 10 is AllowFormMaximized, switched off above. It must arrive as a Boolean False rather
  // than as a number.
  EXPECT_EQ(bag.writes[10].value, Variant(host::Boolean::False()));

  // Resizing the form in the designer and saving again stores the new size.
  ASSERT_TRUE(h.form->UserResize(width + 1500, 5000));
  // Writing into the same bag replaces the stored values but appends a second run of entries to
  // the recorded writes, so checks by index belong before this call.
  designer->WriteProperties(bag);
  EXPECT_EQ(designer->FormWidthDT(), static_cast<std::int32_t>(width) + 1500);
  EXPECT_EQ(designer->FormHeightDT(), 5000);

  // A separate harness has its own form and runtime, so the values compared below can only have
  // come through the bag.
  testing::Harness other;
  auto loaded = other.Add();
  loaded->ReadProperties(bag.inner);
  for (std::string_view key : kKeys) {
    EXPECT_EQ(*loaded->Get(key), *designer->Get(key)) << key;
  }
}

TEST(ControlPersistence, AnMDIParentStoresItsOuterSizeAsItsScaleSize) {
  testing::Harness h({}, {.name = "MDIForm1", .mdi = true});
  auto m = h.Add();
  m->InitProperties();
  host::MemoryPropertyBag bag;
  m->WriteProperties(bag);
  // Without a size above zero, the two equalities below would also hold for sizes that were never
  // measured.
  EXPECT_GT(m->FormWidthDT(), 0);
  EXPECT_EQ(m->FormScaleWidthDT(), m->FormWidthDT());
  EXPECT_EQ(m->FormScaleHeightDT(), m->FormHeightDT());
}

TEST(ControlPersistence, ANewInstanceNeverSavedKeepsNoFormSizes) {
  testing::Harness h;
  auto m = h.Add();
  m->InitProperties();
  // Zero means not measured yet. The form does have a size at this point, but it is picked up only
  // when properties are written.
  EXPECT_EQ(m->FormWidthDT(), 0);
  EXPECT_EQ(m->FormHeightDT(), 0);
  EXPECT_EQ(m->FormScaleWidthDT(), 0);
  EXPECT_EQ(m->FormScaleHeightDT(), 0);
}

TEST(ControlPersistence, ScreenRatiosAgainstTheDesignScreen) {
  testing::Harness h({1280, 1024, 15});
  auto m = h.Add();
  host::MemoryPropertyBag bag;
  bag.Put("ScreenWidthDT", Variant(std::int32_t{1024}));
  bag.Put("ScreenHeightDT", Variant(std::int32_t{768}));
  bag.Put("ScreenWidth", Variant(std::int32_t{640}));  // stale: replaced by the current screen
  m->ReadProperties(bag);
  EXPECT_EQ(m->ScreenWidth(), 1280);
  EXPECT_EQ(m->ScreenHeight(), 1024);
  // The ratio is the current screen divided by the design screen: 1280 / 1024 is 1.25 and 1024 /
  // 768 is 1.3333334 in single precision.
  EXPECT_EQ(h.screen_ratios.ScreenWidthRatio, 1.25f);
  EXPECT_EQ(h.screen_ratios.ScreenHeightRatio, 1.3333334f);
  // Reading properties does not classify: Resolution is what was stored.
  EXPECT_EQ(m->Resolution(), ScreenResolution::Res_640x480);

  // The ratios are shared: the instance that reads its properties last sets them for all.
  auto second_form = h.runtime.CreateForm({.name = "Form2"});
  auto second = h.Add(second_form);
  host::MemoryPropertyBag bag2;
  // The second design screen equals the current one, so its ratios are 1280 / 1280 and 1024 /
  // 1024. Both replace the 1.25 and 1.3333334 left by the first instance.
  bag2.Put("ScreenWidthDT", Variant(std::int32_t{1280}));
  bag2.Put("ScreenHeightDT", Variant(std::int32_t{1024}));
  second->ReadProperties(bag2);
  EXPECT_EQ(h.screen_ratios.ScreenWidthRatio, 1.0f);
  EXPECT_EQ(h.screen_ratios.ScreenHeightRatio, 1.0f);
}

TEST(ControlPersistence, StoredValuesAreConvertedAsTheHostConverts) {
  testing::Harness h;
  auto m = h.Add();
  host::MemoryPropertyBag bag;
  // Halves round to the even neighbor, so 2.5 becomes 2 while 3.5 becomes 4. Numeric text is
  // parsed, so "1200" becomes 1200.
  bag.Put("MaxFormHeight", Variant(2.5));
  bag.Put("MaxFormWidth", Variant(3.5f));
  bag.Put("MinFormHeight", Variant("1200"));
  bag.Put("ResizeFonts", Variant(std::int16_t{0}));
  // A flag need not be stored as -1 to count as True: 1 is accepted as well, and the text "False"
  // is read as False.
  bag.Put("AutoCenterForm", Variant(std::int32_t{1}));
  bag.Put("AllowFormMinimized", Variant("False"));
  bag.Put("Resolution", Variant(std::int16_t{4}));
  m->ReadProperties(bag);
  EXPECT_EQ(m->MaxFormHeight(), 2);
  EXPECT_EQ(m->MaxFormWidth(), 4);
  EXPECT_EQ(m->MinFormHeight(), 1200);
  EXPECT_FALSE(m->ResizeFonts());
  EXPECT_TRUE(m->AutoCenterForm());
  EXPECT_FALSE(m->AllowFormMinimized());
  EXPECT_EQ(m->Resolution(), ScreenResolution::Res_1280x1024);
}

TEST(ControlPersistence, AValueThatCannotBeConvertedEndsReadingAndBindsNothing) {
  testing::Harness h;
  auto m = h.Add();
  host::MemoryPropertyBag bag;
  bag.Put("AutoResizeOnLoad", Variant::FromBool(false));
  bag.Put("MaxFormHeight", Variant("very tall"));
  bag.Put("MinFormHeight", Variant(std::int32_t{700}));
  // 1e12 does not fit a 32-bit whole number. The unreadable MaxFormHeight was put in the bag
  // earlier, but the order of the key table decides which error is raised, not the order of the
  // Put calls.
  bag.Put("ScreenWidthDT", Variant(1e12));
  try {
    m->ReadProperties(bag);
    ADD_FAILURE() << "no error";
  } catch (const host::HostError& e) {
    EXPECT_EQ(e.number(), 6);  // ScreenWidthDT comes first in the table: Overflow
  }
  // The failing key keeps its initial 0 and does not get the 1024 used for a missing value.
  // AutoResizeOnLoad comes later in the table, so its stored False has not been applied yet
  // either.
  EXPECT_EQ(m->ScreenWidthDT(), 0);
  EXPECT_TRUE(m->AutoResizeOnLoad());
  EXPECT_EQ(m->MinFormHeight(), 0);
  // Binding comes after the last key, so a read that fails leaves no parent and no subscription on
  // the form.
  EXPECT_EQ(control::Binding(*m).MyParent(), nullptr);
  EXPECT_EQ(h.form->subscriber_count(), 0u);

  // With the first bad key repaired, reading gets as far as MaxFormHeight, whose text gives a type
  // mismatch. Keys read before that point keep their new values; nothing is rolled back.
  bag.Put("ScreenWidthDT", Variant(std::int32_t{1024}));
  try {
    m->ReadProperties(bag);
    ADD_FAILURE() << "no error";
  } catch (const host::HostError& e) {
    EXPECT_EQ(e.number(), 13);
  }
  EXPECT_FALSE(m->AutoResizeOnLoad());  // read before the bad key
  EXPECT_EQ(m->MinFormHeight(), 0);     // after it: not reached
}

// A site whose container is some other object: a frame, say, that has no ScaleWidth.
class SiteOn final : public host::Site {
 public:
  // Holds a shared handle, so the parent object lives at least as long as the site that reports
  // it.
  explicit SiteOn(host::ObjectPtr parent) : parent_(std::move(parent)) {}
  host::Result<float> Width() override { return 480.0f; }
  host::Result<float> Height() override { return 480.0f; }
  host::Status SetWidth(float) override { return {}; }
  host::Status SetHeight(float) override { return {}; }
  host::Result<host::ObjectPtr> Parent() override { return parent_; }
  host::Result<bool> UserMode() override { return false; }
  void PropertyChanged(std::string_view) override {}

 private:
  host::ObjectPtr parent_;
};

TEST(ControlPersistence, AParentThatIsNotAFormIsNotBoundAndCannotBeSaved) {
  sim::Runtime runtime;
  auto form = runtime.CreateForm({});
  auto text = form->AddControl("VB.TextBox", "Text1");
  ASSERT_TRUE(text->Set("Width", Variant(1500.0f)));
  // The text box has a Width but no ScaleWidth, so measuring it starts well and then fails with
  // 438. The component gets a raw pointer to this site, which is why the site is declared before
  // it.
  SiteOn site(text);
  engine::Module module;
  control::Morphel m({&site, &runtime.screen(), &runtime.dialogs(), nullptr, &module});
  m.InitProperties();
  RecordingBag bag;
  try {
    m.WriteProperties(bag);
    ADD_FAILURE() << "no error";
  } catch (const host::HostError& e) {
    EXPECT_EQ(e.number(), 438);
  }
  // The sizes read before the failure are kept; nothing reached the bag.
  EXPECT_EQ(m.FormWidthDT(), 1500);
  EXPECT_EQ(m.FormScaleWidthDT(), 0);
  EXPECT_TRUE(bag.writes.empty());

  m.ReadProperties(bag);  // binding absorbs what it cannot do
  EXPECT_EQ(control::Binding(m).MyParent(), nullptr);
  EXPECT_EQ(control::Binding(m).MyParentMDI(), nullptr);
}

TEST(ControlPersistence, ReadingBindsTheParentAndTerminateReleasesIt) {
  testing::Harness h;
  auto m = h.Add();
  host::MemoryPropertyBag bag;
  m->ReadProperties(bag);
  EXPECT_EQ(control::Binding(*m).MyParent(), h.form);
  EXPECT_EQ(control::Binding(*m).MyParentMDI(), nullptr);
  EXPECT_EQ(h.form->subscriber_count(), 1u);
  // Read again (the designer reloads the form): still one binding.
  m->ReadProperties(bag);
  // A second read must not add a second subscription, or each form event would reach the instance
  // twice.
  EXPECT_EQ(h.form->subscriber_count(), 1u);

  h.Record(*m);
  h.form->Show();
  EXPECT_NE(std::find(h.log.begin(), h.log.end(), "BeforeResize"), h.log.end());

  // Terminating drops the binding while the instance itself is still alive, so the silence checked
  // below comes from the release and not from destruction.
  control::Binding(*m).UserControl_Terminate();
  EXPECT_EQ(control::Binding(*m).MyParent(), nullptr);
  h.log.clear();
  ASSERT_TRUE(h.form->UserResize(8000, 6000));
  // Only the plain resize entry is logged. A BeforeResize here would mean that the form still
  // reaches the instance.
  EXPECT_EQ(h.log, std::vector<std::string>{"Resize 8000x6000"});
}

TEST(ControlPersistence, AnInstanceMadeWithoutStoredPropertiesIsNotReachedByItsForm) {
  testing::Harness h;
  auto m = h.Add();
  m->InitProperties();
  h.Record(*m);
  h.form->Show();
  ASSERT_TRUE(h.form->UserResize(8000, 6000));
  // InitProperties does not bind, so neither showing nor resizing the form makes the instance
  // raise BeforeResize.
  EXPECT_EQ(std::count(h.log.begin(), h.log.end(), "BeforeResize"), 0);
  EXPECT_FALSE(control::Binding(*m).State().FirstResizePending);

  // Created from stored properties the next time, it is bound.
  host::MemoryPropertyBag bag;
  m->WriteProperties(bag);
  m->ReadProperties(bag);
  ASSERT_TRUE(h.form->UserResize(7000, 5000));
  // The log was not cleared and held no BeforeResize before, so the single entry comes from the
  // resize after binding.
  EXPECT_EQ(std::count(h.log.begin(), h.log.end(), "BeforeResize"), 1);
}

TEST(ControlPersistence, AnMDIParentIsBoundAsMyParentMDI) {
  testing::Harness h({}, {.name = "MDIForm1", .mdi = true});
  auto m = h.Add();
  host::MemoryPropertyBag bag;
  m->ReadProperties(bag);
  // Just one of the two parent references is set. For an ordinary form it is the other way round:
  // MyParent holds the form and MyParentMDI is null.
  EXPECT_EQ(control::Binding(*m).MyParent(), nullptr);
  EXPECT_EQ(control::Binding(*m).MyParentMDI(), h.form);
}

}  // namespace
}  // namespace morphel
