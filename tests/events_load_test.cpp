// The parent form's Load, end to end: the load placement on the design screen and on another,
// centering, the ignored Resize events of the move, and a restore repeated at the first Resize.

#include <gtest/gtest.h>

#include "control_harness.h"
#include "morphel/engine/save_restore.h"

namespace morphel {
namespace {

using host::Variant;
using Log = std::vector<std::string>;

// Stored properties of a form designed on a 1024 x 768 screen.
host::MemoryPropertyBag Designed(std::int32_t width, std::int32_t height, std::int32_t scale_width,
                                 std::int32_t scale_height) {
  host::MemoryPropertyBag bag;
  bag.Put("ScreenWidthDT", Variant(std::int32_t{1024}));
  bag.Put("ScreenHeightDT", Variant(std::int32_t{768}));
  bag.Put("FormWidthDT", Variant(width));
  bag.Put("FormHeightDT", Variant(height));
  bag.Put("FormScaleWidthDT", Variant(scale_width));
  bag.Put("FormScaleHeightDT", Variant(scale_height));
  return bag;
}

struct Loaded : testing::Harness {
  Loaded(sim::ScreenSpec screen, host::MemoryPropertyBag stored, sim::FormSpec desc = {})
      : Harness(screen, std::move(desc)), bag(std::move(stored)) {
    m = Add();
    Record(*m);
    m->ReadProperties(bag);
  }
  std::vector<Variant> MoveArgs() {
    auto moves = runtime.journal().Of(sim::JournalKind::Move);
    return moves.empty() ? std::vector<Variant>{} : moves.back().args;
  }
  float Get(std::string_view member) { return *form->Peek(member)->ToSingle(); }
  host::MemoryPropertyBag bag;
  std::shared_ptr<control::Morphel> m;
};

TEST(EventsLoad, AtTheDesignScreenTheFormGetsItsDesignSizeWhereItStands) {
  Loaded h({}, Designed(6000, 4500, 5880, 4000), {.left = 750, .top = 900});
  h.form->Load();
  EXPECT_EQ(h.Get("Width"), 6000.0f);
  EXPECT_EQ(h.Get("Height"), 4500.0f);
  EXPECT_EQ(h.Get("Left"), 750.0f);
  EXPECT_EQ(h.Get("Top"), 900.0f);
  // The Resize of the move is ignored: no event, and the flag still waits for the first Resize.
  EXPECT_EQ(h.log, (Log{"Load", "Resize 6000x4500"}));
  EXPECT_TRUE(control::Binding(*h.m).State().FirstResizePending);
  EXPECT_FALSE(control::Binding(*h.m).State().LoadInProgress);
  EXPECT_EQ(h.module.registry.FormCount(), 0);

  h.form->Show();
  EXPECT_EQ(h.log, (Log{"Load", "Resize 6000x4500", "Resize 6000x4500", "BeforeResize",
                        "ResizeComplete"}));
  EXPECT_FALSE(control::Binding(*h.m).State().FirstResizePending);
  EXPECT_EQ(h.module.registry.FormCount(), 1);
}

TEST(EventsLoad, OnALargerScreenTheFormIsScaledByTheScreenRatios) {
  Loaded h({1280, 1024, 15}, Designed(600, 450, 480, 330));
  h.form->Load();
  const auto args = h.MoveArgs();
  ASSERT_EQ(args.size(), 4u);
  EXPECT_EQ(args[2], Variant(750.0));
  // 1024/768 in single precision, widened: the host narrows it to 600 twips.
  EXPECT_EQ(args[3], Variant(static_cast<double>(1.3333334f) * 450));
  EXPECT_NEAR(*args[3].ToDouble(), 600.0000179, 1e-6);
  EXPECT_EQ(h.Get("Width"), 750.0f);
  EXPECT_EQ(h.Get("Height"), 600.0f);
}

TEST(EventsLoad, AutoCenterFormCentersTheScaledInnerSize) {
  // 64 x 48 pixels of 15 twips: a screen of 960 x 720 twips. Design screen the same: ratios 1.
  host::MemoryPropertyBag bag = Designed(720, 520, 600, 400);
  bag.Put("ScreenWidthDT", Variant(std::int32_t{64}));
  bag.Put("ScreenHeightDT", Variant(std::int32_t{48}));
  bag.Put("AutoCenterForm", Variant::FromBool(true));
  Loaded h({64, 48, 15}, std::move(bag), {.left = 5, .top = 7});
  h.form->Load();
  EXPECT_EQ(h.Get("Left"), 180.0f);
  EXPECT_EQ(h.Get("Top"), 160.0f);
  EXPECT_EQ(h.Get("Width"), 720.0f);
}

TEST(EventsLoad, WithoutAutomaticResizingTheFormIsStillPlacedButItsControlsStay) {
  host::MemoryPropertyBag bag = Designed(6000, 4500, 5880, 4000);
  bag.Put("AutoResizeControls", Variant::FromBool(false));
  bag.Put("AutoResizeOnLoad", Variant::FromBool(false));
  Loaded h({1280, 1024, 15}, std::move(bag));
  auto text = h.form->AddControl("VB.TextBox", "Text1");
  text->Set("Left", Variant(600.0f));
  h.form->Show();
  EXPECT_EQ(h.Get("Width"), 7500.0f);
  EXPECT_EQ(*text->Peek("Left"), Variant(600.0f));
  EXPECT_EQ(std::count(h.log.begin(), h.log.end(), "BeforeResize"), 0);
  EXPECT_EQ(h.module.registry.FormCount(), 0);
}

TEST(EventsLoad, AFormStoredWithoutDesignSizesKeepsItsOwnSize) {
  Loaded h({}, host::MemoryPropertyBag{}, {.left = 300, .top = 200});
  const float width = h.Get("Width");
  const float height = h.Get("Height");
  h.form->Show();
  EXPECT_EQ(h.Get("Width"), width);
  EXPECT_EQ(h.Get("Height"), height);
  EXPECT_EQ(h.Get("Left"), 300.0f);
}

TEST(EventsLoad, AnMDIParentKeepsItsPosition) {
  Loaded h({1280, 1024, 15}, Designed(8000, 6000, 8000, 6000),
           {.name = "MDIForm1", .mdi = true, .left = 450, .top = 600});
  h.form->Show();
  EXPECT_EQ(h.Get("Left"), 450.0f);
  EXPECT_EQ(h.Get("Top"), 600.0f);
  EXPECT_EQ(h.Get("Width"), 10000.0f);
  EXPECT_EQ(h.log.back(), "ResizeComplete");
}

// A layout saved in an earlier session, in the settings store under "App".
void SaveEarlierLayout(host::SettingsStore& store, std::string_view layout) {
  ASSERT_TRUE(store.SaveSetting("App", "Form1", engine::kSavedStateKey, layout));
}

TEST(EventsLoad, RestoreFormDuringLoadIsRepeatedAtTheFirstResize) {
  Loaded h({}, Designed(6000, 4500, 5880, 4000));
  SaveEarlierLayout(h.settings, "300,200,7000,5000,0");
  // The application's Form_Load: the form is not in the registry yet, so nothing happens now.
  auto app = h.form->Subscribe({.load =
                                    [&] {
                                      h.m->RestoreForm(h.form, true, "App");
                                      h.log.push_back("RestoreForm");
                                    },
                                .resize = {}});
  h.form->Show();
  EXPECT_EQ(h.log, (Log{"Load", "Resize 6000x4500", "RestoreForm", "Resize 6000x4500",
                        "BeforeResize", "ResizeComplete",
                        // the repeated restore, and the Resize it raises, handled in full
                        "Resize 7000x5000", "BeforeResize", "ResizeComplete"}));
  EXPECT_EQ(h.Get("Left"), 300.0f);
  EXPECT_EQ(h.Get("Width"), 7000.0f);

  // Only the first Resize after Load repeats it.
  h.log.clear();
  ASSERT_TRUE(h.form->UserResize(8000, 6000));
  EXPECT_EQ(h.log, (Log{"Resize 8000x6000", "BeforeResize", "ResizeComplete"}));
  EXPECT_EQ(h.Get("Width"), 8000.0f);
}

TEST(EventsLoad, ACancelAtTheFirstResizeDropsTheRepeatedRestore) {
  Loaded h({}, Designed(6000, 4500, 5880, 4000));
  SaveEarlierLayout(h.settings, "300,200,7000,5000,0");
  auto app =
      h.form->Subscribe({.load = [&] { h.m->RestoreForm(h.form, true, "App"); }, .resize = {}});
  h.cancel_next = true;
  h.form->Show();
  EXPECT_EQ(h.Get("Width"), 6000.0f);
  EXPECT_FALSE(control::Binding(*h.m).State().FirstResizePending);
  ASSERT_TRUE(h.form->UserResize(6500, 4500));
  EXPECT_EQ(h.Get("Width"), 6500.0f);
}

TEST(EventsLoad, ARestoredLayoutThatBreaksALimitComesToRest) {
  // Restore and limit would undo each other in turn for ever: the restore is repeated once.
  host::MemoryPropertyBag bag = Designed(6000, 4500, 5880, 4000);
  bag.Put("MaxFormHeight", Variant(std::int32_t{4800}));
  bag.Put("AllowFormMaximized", Variant::FromBool(false));
  for (std::string_view layout : {"300,200,7000,5000,0", "300,200,7000,5000,2"}) {
    Loaded h({}, bag);
    SaveEarlierLayout(h.settings, layout);
    auto app =
        h.form->Subscribe({.load = [&] { h.m->RestoreForm(h.form, true, "App"); }, .resize = {}});
    h.form->Show();
    EXPECT_EQ(*h.form->Peek("WindowState")->ToLong(), 0) << layout;
    // Normal at the restored size cut to the limit; maximized put back to its normal size.
    EXPECT_EQ(h.Get("Height"), layout.back() == '0' ? 4800.0f : 4500.0f) << layout;
    EXPECT_FALSE(control::Binding(*h.m).State().FirstResizePending);
    EXPECT_LE(h.runtime.journal().Count(sim::JournalKind::Resize), 12u) << layout;
  }
}

TEST(EventsLoad, EveryLoadRepeatsTheLatestRestore) {
  Loaded h({}, Designed(6000, 4500, 5880, 4000));
  SaveEarlierLayout(h.settings, "300,200,7000,5000,0");
  h.form->Show();
  h.m->RestoreForm(h.form, true, "App");
  ASSERT_TRUE(h.form->UserResize(6200, 4600));
  // The form is loaded again (shown after an unload): its first Resize restores once more.
  h.form->Load();
  ASSERT_TRUE(h.form->UserResize(6400, 4700));
  EXPECT_EQ(h.Get("Width"), 7000.0f);
  EXPECT_EQ(h.Get("Height"), 5000.0f);
}

}  // namespace
}  // namespace morphel
