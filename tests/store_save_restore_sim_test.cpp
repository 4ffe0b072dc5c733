// Save and restore against the in-memory forms runtime: the window-state changes and moves reach
// a real host form, which raises its Resize events, and the layout lives on in the SQLite store.

#include <gtest/gtest.h>

#include <string>

#include "morphel/engine/module.h"
#include "morphel/engine/resize_pass.h"
#include "morphel/engine/save_restore.h"
#include "morphel/sim/runtime.h"
#include "morphel/store/sqlite_settings_store.h"
#include "store_temp_dir.h"

namespace morphel::engine {
namespace {

// A failed read, or a value that is no Single, comes back as -1. No test below expects -1, so such
// a read fails the comparison instead of passing unnoticed.
float Member(sim::Form& form, std::string_view member) {
  auto value = form.Peek(member);
  return value ? value->ToSingle().value_or(-1) : -1;
}

// Saving and restoring need a form record, so the constructor runs one resize pass to create it,
// and SavedState reads that record at index 0. The form is declared after the runtime and is
// therefore released before it.
struct SimFixture {
  SimFixture() {
    form = runtime.CreateForm({.name = "frmMain", .left = 120, .top = 90});
    form->Show();
    pass.FormScaleWidthDT = 4680;
    pass.FormScaleHeightDT = 3195;
    ResizePass(module, *form, pass);  // registers the form
  }
  std::string SavedState() const { return module.registry.FormRecords().at(0).SavedState; }
  sim::Runtime runtime;
  sim::FormPtr form;
  Module module;
  EngineSettings pass;
};

TEST(SaveAndRestoreOnTheRuntime, ANormalLayoutComesBackFromTheStoreAfterTheFormWasMaximized) {
  store::TempDir dir;
  store::SqliteSettingsStore settings(dir.path() / "settings.sqlite");
  SimFixture f;
  ASSERT_TRUE(f.form->UserResize(6000, 4500));
  SaveLayout(f.module, *f.form, true, "MyApp", settings);
  EXPECT_EQ(f.SavedState(), "120,90,6000,4500,0");

  // The next run: a fresh engine with no layout in memory, and the form maximized.
  SimFixture next_run;
  // Starting maximized forces the restore to change the state before it can place the form. The
  // journal is cleared afterwards, so the counts below cover the restore alone.
  ASSERT_TRUE(next_run.form->Set("WindowState", host::Variant(std::int16_t{2})));
  next_run.runtime.journal().Clear();
  RestoreLayout(next_run.module, *next_run.form, true, "MyApp", settings);
  EXPECT_EQ(next_run.SavedState(), "120,90,6000,4500,0");
  EXPECT_EQ(Member(*next_run.form, "WindowState"), 0);
  EXPECT_EQ(Member(*next_run.form, "Left"), 120);
  EXPECT_EQ(Member(*next_run.form, "Top"), 90);
  EXPECT_EQ(Member(*next_run.form, "Width"), 6000);
  EXPECT_EQ(Member(*next_run.form, "Height"), 4500);
  EXPECT_EQ(next_run.runtime.journal().Count(sim::JournalKind::Move), 1u);
  // Leaving the maximized state and the Move to 6000 by 4500 are each expected to raise a Resize,
  // hence at least two.
  EXPECT_GE(next_run.runtime.journal().Count(sim::JournalKind::Resize), 2u);
}

TEST(SaveAndRestoreOnTheRuntime, MaximizedAndMinimizedLayoutsRestoreTheStateAlone) {
  for (int state : {2, 1}) {
    SimFixture f;
    host::MemorySettingsStore settings;
    ASSERT_TRUE(f.form->Set("WindowState", host::Variant(static_cast<std::int16_t>(state))));
    SaveLayout(f.module, *f.form, false, "", settings);
    ASSERT_TRUE(f.SavedState().ends_with("," + std::to_string(state))) << f.SavedState();
    ASSERT_TRUE(f.form->Set("WindowState", host::Variant(std::int16_t{0})));
    // The form now stands at 300,200 while the saved text still holds the earlier position. A
    // restore that applied the first four fields would show up as a Move.
    ASSERT_TRUE(f.form->UserMove(300, 200));
    f.runtime.journal().Clear();
    RestoreLayout(f.module, *f.form, false, "", settings);
    EXPECT_EQ(Member(*f.form, "WindowState"), state);
    EXPECT_EQ(f.runtime.journal().Count(sim::JournalKind::Move), 0u);
    EXPECT_EQ(settings.size(), 0u);
  }
}

}  // namespace
}  // namespace morphel::engine
