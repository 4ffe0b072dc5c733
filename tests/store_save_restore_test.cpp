// Saving and restoring a form's layout: the saved text, memory versus the settings store, the
// window state chosen by the fifth field, texts that are not saved layouts, failing reads and
// stores, and a round trip through the SQLite store into a new run.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "morphel/engine/module.h"
#include "morphel/engine/save_restore.h"
#include "morphel/host/settings_store.h"
#include "morphel/store/sqlite_settings_store.h"
#include "store_temp_dir.h"

namespace morphel::engine {
namespace {

using Journal = std::vector<std::string>;

// A form that keeps its members in a map, can be told to fail reads of some of them, and notes
// every WindowState write and Move call.
class FakeForm final : public host::Form {
 public:
  // With the default state these members save as "120,90,600,450,0", the text most tests below
  // compare against.
  explicit FakeForm(std::string name, int window_state = 0) {
    members_ = {{"Name", host::Variant(std::move(name))},
                {"Left", host::Variant(120.0f)},
                {"Top", host::Variant(90.0f)},
                {"Width", host::Variant(600.0f)},
                {"Height", host::Variant(450.0f)},
                {"WindowState", host::Variant(static_cast<std::int16_t>(window_state))}};
  }
  // A member marked by Fail() gives the same error as one that does not exist, even though its
  // value stays in the map.
  host::Result<host::Variant> Get(std::string_view member, host::Args = {}) override {
    const auto found = members_.find(std::string(member));
    if (found == members_.end() || failing_.contains(found->first)) {
      return host::Fail(host::kNoSuchMember);
    }
    return found->second;
  }
  // WindowState is the one writable member. Any value that converts to an Integer is noted and
  // stored without a range check, so a wrong state coming from a restore would be visible in the
  // journal.
  host::Status Set(std::string_view member, const host::Variant& value, host::Args = {}) override {
    if (member != "WindowState") return host::Fail(host::kNoSuchMember);
    auto state = value.ToInteger();
    if (!state) return std::unexpected(state.error());
    journal_.push_back("WindowState=" + std::to_string(*state));
    members_["WindowState"] = value;
    // The handler runs after the new state is stored but before Set returns, so whatever it does
    // happens in the middle of the caller's restore.
    if (on_resize_) on_resize_();
    return {};
  }
  // Accepts only a Move with all four arguments and notes it as one entry, such as "Move
  // 120,90,600,450". An argument that is no Single ends the call before the entry is written.
  // Unlike Set, this does not run the resize handler.
  host::Result<host::Variant> Call(std::string_view member, host::Args args = {}) override {
    if (member != "Move" || args.size() != 4) return host::Fail(host::kNoSuchMember);
    std::string entry = "Move";
    const char* names[] = {"Left", "Top", "Width", "Height"};
    for (std::size_t i = 0; i < 4; ++i) {
      auto value = args[i].ToSingle();
      if (!value) return std::unexpected(value.error());
      entry += (i == 0 ? " " : ",") + host::NumberText(*value);
      members_[names[i]] = host::Variant(*value);
    }
    journal_.push_back(entry);
    return host::Variant();
  }
  std::string_view ClassName() const override { return "FakeForm"; }
  std::vector<host::ObjectPtr> Controls() override { return {}; }
  host::Subscription Subscribe(host::FormEvents) override { return {}; }

  // Goes straight to the map, past Set and Call, so preparing a test leaves no journal entry and
  // runs no handler.
  void Put(const std::string& member, host::Variant value) { members_[member] = std::move(value); }
  void Fail(const std::string& member) { failing_.insert(member); }
  // Runs where the host would raise a nested Resize.
  void OnResize(std::function<void()> handler) { on_resize_ = std::move(handler); }
  const Journal& journal() const { return journal_; }

 private:
  std::map<std::string, host::Variant> members_;
  std::set<std::string> failing_;
  Journal journal_;
  std::function<void()> on_resize_;
};

// A settings store that counts its accesses and can be made to fail every one.
class CountingStore final : public host::SettingsStore {
 public:
  host::Status SaveSetting(std::string_view application, std::string_view section,
                           std::string_view key, std::string_view value) override {
    // Counted before the failure check, so a refused access still shows in the total.
    ++accesses;
    if (failing) return host::Fail(host::kInvalidCall);
    return memory.SaveSetting(application, section, key, value);
  }
  host::Result<std::string> GetSetting(std::string_view application, std::string_view section,
                                       std::string_view key,
                                       std::string_view default_value) override {
    ++accesses;
    if (failing) return host::Fail(host::kInvalidCall);
    return memory.GetSetting(application, section, key, default_value);
  }
  std::string Stored(std::string_view application, std::string_view section) {
    return *memory.GetSetting(application, section, kSavedStateKey, "<none>");
  }
  host::MemorySettingsStore memory;
  int accesses = 0;
  bool failing = false;
};

// A form together with a registry record of the same name, which is how SaveLayout and
// RestoreLayout find the record. A test that passes another form object with this module gets the
// case of a form without an entry.
struct Fixture {
  explicit Fixture(std::string name = "frmMain", int window_state = 0)
      : form(std::make_shared<FakeForm>(name, window_state)) {
    // The form took a copy of the name in the initializer list, so the name can be moved into the
    // record here. The returned position is what the accessors below use.
    position = *module.registry.AppendFormRecord({.Name = std::move(name),
                                                  .FormScaleHeightDT = 3000,
                                                  .FormScaleWidthDT = 4000,
                                                  .FontSize = 8,
                                                  .SavedState = {}});
  }
  const std::string& SavedState() const {
    return module.registry.FormRecords()[static_cast<std::size_t>(position)].SavedState;
  }
  void SetSavedState(std::string text) {
    ASSERT_TRUE(module.registry.SetSavedState(position, text));
  }
  Module module;
  std::shared_ptr<FakeForm> form;
  std::int32_t position = -1;
  CountingStore store;
};

TEST(SavedLayoutText, IsPlainDecimalWithTheWindowStateLast) {
  EXPECT_EQ(SavedLayoutText(120, 90, 600, 450, 0), "120,90,600,450,0");
  // Numbers are written without an exponent and without binary noise: 1e7 becomes 10000000 and the
  // Single nearest to 0.1 becomes 0.1. The next line shows that negative zero loses its sign.
  EXPECT_EQ(SavedLayoutText(-120.5f, 0.1f, 1e7f, 16777216, 2), "-120.5,0.1,10000000,16777216,2");
  EXPECT_EQ(SavedLayoutText(-0.0f, 0, 0, 0, 1), "0,0,0,0,1");
}

TEST(SaveLayout, KeepsTheLayoutInMemoryAndInTheStoreOnlyWhenAskedWithAName) {
  struct Case {
    bool persistent;
    const char* application;
    bool stored;
  };
  // Only the flag and a non-empty name together reach the store, with exactly one access. The
  // memory layout is written in all four cases.
  for (const Case c : {Case{false, "MyApp", false}, Case{true, "", false}, Case{false, "", false},
                       Case{true, "MyApp", true}}) {
    Fixture f;
    SaveLayout(f.module, *f.form, c.persistent, c.application, f.store);
    EXPECT_EQ(f.SavedState(), "120,90,600,450,0");
    EXPECT_EQ(f.store.accesses, c.stored ? 1 : 0);
    EXPECT_EQ(f.store.Stored("MyApp", "frmMain"), c.stored ? "120,90,600,450,0" : "<none>");
    EXPECT_TRUE(f.form->journal().empty());
  }
}

TEST(SaveLayout, WritesWhatTheFormReportsForEachWindowState) {
  for (int state : {0, 1, 2}) {
    Fixture f("frmMain", state);
    // -15.25 has an exact binary form, so the expected text needs no rounding. The minimized and
    // maximized states are saved with the position and size the form reports at that moment.
    f.form->Put("Left", host::Variant(-15.25f));
    SaveLayout(f.module, *f.form, true, "MyApp", f.store);
    const std::string expected = "-15.25,90,600,450," + std::to_string(state);
    EXPECT_EQ(f.SavedState(), expected);
    EXPECT_EQ(f.store.Stored("MyApp", "frmMain"), expected);
  }
}

TEST(SaveLayout, AFailingReadLeavesMemoryAndStoreAsTheyWere) {
  // Memory and store start with different layouts, so an overwrite of either would be seen. Zero
  // accesses for each member, WindowState included, means the store is not touched until all five
  // reads have succeeded.
  for (const char* member : {"Left", "Top", "Width", "Height", "WindowState"}) {
    Fixture f;
    f.SetSavedState("1,2,3,4,0");
    ASSERT_TRUE(f.store.memory.SaveSetting("MyApp", "frmMain", kSavedStateKey, "5,6,7,8,2"));
    f.form->Fail(member);
    SaveLayout(f.module, *f.form, true, "MyApp", f.store);
    EXPECT_EQ(f.SavedState(), "1,2,3,4,0") << member;
    EXPECT_EQ(f.store.Stored("MyApp", "frmMain"), "5,6,7,8,2") << member;
    EXPECT_EQ(f.store.accesses, 0) << member;
  }
  // A position the text could not hold is a failed read too.
  Fixture f;
  f.form->Put("Left", host::Variant(std::numeric_limits<float>::infinity()));
  SaveLayout(f.module, *f.form, true, "MyApp", f.store);
  EXPECT_EQ(f.SavedState(), "");
  EXPECT_EQ(f.store.accesses, 0);
}

TEST(SaveLayout, AFailingStoreIsAbsorbedAndMemoryStillHoldsTheLayout) {
  Fixture f;
  f.store.failing = true;
  SaveLayout(f.module, *f.form, true, "MyApp", f.store);
  EXPECT_EQ(f.SavedState(), "120,90,600,450,0");
  // One attempt and no retry. The failure does not undo the layout already held in memory.
  EXPECT_EQ(f.store.accesses, 1);
}

TEST(SaveAndRestore, DoNothingForAFormWithoutAnEntry) {
  Fixture f;
  // "FRMMAIN" differs from the registered "frmMain" only in case, and it is still not found: the
  // name lookup here is case-sensitive.
  for (auto form :
       {std::make_shared<FakeForm>("frmOther"), std::make_shared<FakeForm>("FRMMAIN")}) {
    SaveLayout(f.module, *form, true, "MyApp", f.store);
    RestoreLayout(f.module, *form, true, "MyApp", f.store);
    RestoreLayout(f.module, *form, false, "MyApp", f.store);
    EXPECT_TRUE(form->journal().empty());
  }
  // A form whose Name cannot be read is found nowhere either.
  f.SetSavedState("1,2,3,4,0");
  f.form->Fail("Name");
  SaveLayout(f.module, *f.form, true, "MyApp", f.store);
  RestoreLayout(f.module, *f.form, false, "MyApp", f.store);
  EXPECT_TRUE(f.form->journal().empty());
  EXPECT_EQ(f.store.accesses, 0);
  EXPECT_EQ(f.SavedState(), "1,2,3,4,0");
  // Neither call adds a record for a form it does not find.
  EXPECT_EQ(f.module.registry.FormCount(), 1);
}

// Restores `text` from memory and returns what was done to the form.
Journal RestoredFromMemory(const std::string& text) {
  Fixture f;
  f.SetSavedState(text);
  // The application name is given on purpose: with the persistent flag off it must not lead to the
  // store. The saved text must also survive its own restore unchanged.
  RestoreLayout(f.module, *f.form, false, "MyApp", f.store);
  EXPECT_EQ(f.store.accesses, 0);
  EXPECT_EQ(f.SavedState(), text);
  return f.form->journal();
}

// The fifth field is read as a number, so " 0 ", "2.0" and "&H1" all count, but it must be exactly
// 0, 1 or 2: even 1e-45 is not taken for 0. The first four fields matter only for state 0, which
// is why "x,y,z,w,2" still maximizes. There, one field that is no finite Single, such as 1e39,
// cancels the whole Move but not the state change.
TEST(RestoreLayout, TheFifthFieldChoosesWhatIsApplied) {
  const Journal normal = {"WindowState=0", "Move 120,90,600,450"};
  const Journal maximized = {"WindowState=2"};
  const Journal minimized = {"WindowState=1"};
  const Journal not_moved = {"WindowState=0"};
  const std::vector<std::pair<std::string, Journal>> cases = {
      {"120,90,600,450,0", normal},
      {"120,90,600,450,0,ignored,,behind", normal},
      {" 120 ,90,600.0,4.5e2, 0 ", normal},
      {"-120.5,0.25,600,450,0", {"WindowState=0", "Move -120.5,0.25,600,450"}},
      {"120,90,600,450,2", maximized},
      {"120,90,600,450,2.0", maximized},
      {"x,y,z,w,2,more", maximized},
      {"120,90,600,450,1", minimized},
      {"120,90,600,450,1.0", minimized},
      {"120,90,600,450,&H1", minimized},
      // A fifth field that is no window state is no saved layout: the form stays as it is.
      {"120,90,600,450,7", {}},
      {"120,90,600,450,-1", {}},
      {"120,90,600,450,1.5", {}},
      {"120,90,600,450,&H3", {}},
      {"120,90,600,450,1e-45", {}},
      {"0,0,0,0,3", {}},
      // First fields that are not Singles: the state is set and the form stays where it is.
      {"left,90,600,450,0", not_moved},
      {"120,,600,450,0", not_moved},
      {"inf,nan,600,450,0", not_moved},
      {"120,90,600,1e39,0", not_moved},
      {"120,90,600,450 x,0", not_moved},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(RestoredFromMemory(text), expected) << text;
}

TEST(RestoreLayout, ATextThatIsNotASavedLayoutLeavesTheFormAsItIs) {
  // 4 << 20 is 4,194,304 characters. As a fifth field, that many digits make a number far too
  // large for a window state; alone they are a text without a fifth field.
  const std::string megabytes(4 << 20, '7');
  for (const std::string& text :
       {std::string("120,90,600,450"), std::string("120,90,600,450,"),
        std::string("120,90,600,450,maximized"), std::string("120,90,600,450,1e400"),
        std::string("2"), std::string(","), std::string(",,,,"), megabytes,
        std::string(4 << 20, ','), "1,2,3,4," + megabytes + "x"}) {
    // Only the first 40 characters go into a failure message, which would otherwise print
    // megabytes.
    EXPECT_EQ(RestoredFromMemory(text), Journal{}) << text.substr(0, 40);
  }
  // Megabytes behind the fifth field, or in a first field, change nothing of the rules.
  EXPECT_EQ(RestoredFromMemory("1,2,3,4,0," + megabytes),
            (Journal{"WindowState=0", "Move 1,2,3,4"}));
  // A first field of four million digits overflows a Single, so it is treated like "left" above:
  // the state is set and the Move is dropped.
  EXPECT_EQ(RestoredFromMemory(megabytes + ",2,3,4,0"), Journal{"WindowState=0"});
}

TEST(RestoreLayout, FromMemoryWithNothingSavedChangesNothing) {
  EXPECT_EQ(RestoredFromMemory(""), Journal{});
}

TEST(RestoreLayout, PersistentWithoutAnApplicationNameUsesNeitherStoreNorMemory) {
  Fixture f;
  f.SetSavedState("1,2,3,4,0");
  // An entry is planted under the empty application name, and memory holds a usable layout too.
  // Using either one would leave a journal entry.
  ASSERT_TRUE(f.store.memory.SaveSetting("", "frmMain", kSavedStateKey, "5,6,7,8,2"));
  RestoreLayout(f.module, *f.form, true, "", f.store);
  EXPECT_TRUE(f.form->journal().empty());
  EXPECT_EQ(f.store.accesses, 0);
  EXPECT_EQ(f.SavedState(), "1,2,3,4,0");
}

TEST(RestoreLayout, PersistentReplacesTheMemoryLayoutWithWhatTheStoreHolds) {
  struct Case {
    const char* stored;  // null: nothing stored
    bool failing;
    const char* expected_state;
    Journal expected;
  };
  const Case cases[] = {
      {"5,6,7,8,0", false, "5,6,7,8,0", {"WindowState=0", "Move 5,6,7,8"}},
      {"5,6,7,8,2", false, "5,6,7,8,2", {"WindowState=2"}},
      {nullptr, false, "", {}},
      {"5,6,7,8,2", true, "", {}},
      {"", false, "", {}},
      {"garbage", false, "garbage", {}},
  };
  for (const Case& c : cases) {
    Fixture f;
    // This layout would produce "Move 1,2,3,4", so any fallback to memory would be noticed. A
    // missing entry and a failing store both leave the memory text empty, while "garbage" replaces
    // it although nothing can be applied from it.
    f.SetSavedState("1,2,3,4,0");
    if (c.stored) {
      ASSERT_TRUE(f.store.memory.SaveSetting("MyApp", "frmMain", kSavedStateKey, c.stored));
    }
    f.store.failing = c.failing;
    RestoreLayout(f.module, *f.form, true, "MyApp", f.store);
    EXPECT_EQ(f.SavedState(), c.expected_state);
    EXPECT_EQ(f.form->journal(), c.expected);
    // One read and nothing written back, whatever the store answered.
    EXPECT_EQ(f.store.accesses, 1);
  }
}

// The handler runs inside the WindowState write, before the Move. A thousand new records can make
// the registry move its storage, and the handler also empties the saved text. The Move still gets
// its four numbers, so the restore must not depend on a reference into the registry once it starts
// to change the form.
TEST(RestoreLayout, SurvivesResizeHandlersThatRegisterFormsWhileItApplies) {
  Fixture f;
  f.SetSavedState("120,90,600,450,0");
  int added = 0;
  f.form->OnResize([&] {
    for (int i = 0; i < 1000; ++i) {
      FormRecord nested;
      nested.Name = "frmNested" + std::to_string(added++);
      (void)f.module.registry.AppendFormRecord(std::move(nested));
    }
    (void)f.module.registry.SetSavedState(f.position, "");
  });
  RestoreLayout(f.module, *f.form, false, "", f.store);
  EXPECT_EQ(f.form->journal(), (Journal{"WindowState=0", "Move 120,90,600,450"}));
}

TEST(SaveAndRestore, RoundTripInMemory) {
  Fixture f;
  SaveLayout(f.module, *f.form, false, "", f.store);
  // The form is changed after the save so that the restore has something to put back. Put leaves
  // no entry, so the journal below holds the restore alone.
  f.form->Put("Left", host::Variant(0.0f));
  f.form->Put("WindowState", host::Variant(std::int16_t{2}));
  RestoreLayout(f.module, *f.form, false, "", f.store);
  EXPECT_EQ(f.form->journal(), (Journal{"WindowState=0", "Move 120,90,600,450"}));
  EXPECT_EQ(f.form->Get("Left")->ToSingle(), 120.0f);
}

std::string ReadBytes(const std::filesystem::path& file) {
  // Binary mode keeps the bytes as they are on disk, without newline translation, so the
  // comparison with the damaged file is exact.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SaveAndRestore, RoundTripThroughTheSqliteStoreIntoANewRun) {
  store::TempDir dir;
  const auto file = dir.path() / "settings.sqlite";
  {
    Fixture first("frmMain");
    Fixture other("frmTools", 2);
    // This store is closed at the end of the block, before a second one opens the same file. What
    // the new run finds has therefore come from disk. The two forms share the application name and
    // are kept apart by their own names.
    store::SqliteSettingsStore settings(file);
    first.form->Put("Left", host::Variant(1234.5f));
    SaveLayout(first.module, *first.form, true, "MyApp", settings);
    SaveLayout(other.module, *other.form, true, "MyApp", settings);
    EXPECT_TRUE(settings.last_error().empty()) << settings.last_error();
  }
  Fixture next_run("frmMain");
  Fixture next_tools("frmTools");
  store::SqliteSettingsStore settings(file);
  // "myapp" finds what was saved as "MyApp": the SQLite store ignores case in the application
  // name, unlike the registry's lookup of form names.
  RestoreLayout(next_run.module, *next_run.form, true, "myapp", settings);
  RestoreLayout(next_tools.module, *next_tools.form, true, "MyApp", settings);
  EXPECT_EQ(next_run.SavedState(), "1234.5,90,600,450,0");
  EXPECT_EQ(next_run.form->journal(), (Journal{"WindowState=0", "Move 1234.5,90,600,450"}));
  EXPECT_EQ(next_tools.form->journal(), Journal{"WindowState=2"});
  // Another application's name finds nothing and empties the memory layout.
  RestoreLayout(next_run.module, *next_run.form, true, "OtherApp", settings);
  EXPECT_EQ(next_run.SavedState(), "");
  // Still the two entries from the first restore, so the empty result did not touch the form.
  EXPECT_EQ(next_run.form->journal().size(), 2u);
}

TEST(SaveAndRestore, ADamagedStoreIsAbsorbedAndKept) {
  store::TempDir dir;
  const auto file = dir.path() / "settings.sqlite";
  const std::string garbage(8192, '\x5A');
  // The temporary stream is closed at the end of this statement, so the bytes are in the file
  // before the store opens it.
  std::ofstream(file, std::ios::binary) << garbage;
  store::SqliteSettingsStore settings(file);
  Fixture f;
  SaveLayout(f.module, *f.form, true, "MyApp", settings);
  EXPECT_EQ(f.SavedState(), "120,90,600,450,0");
  RestoreLayout(f.module, *f.form, true, "MyApp", settings);
  // The save above kept its layout in memory, but a persistent restore replaces that with what the
  // store returns. The unreadable file yields nothing, so the layout is emptied and the form stays
  // put.
  EXPECT_EQ(f.SavedState(), "");
  EXPECT_TRUE(f.form->journal().empty());
  // Opening, saving and restoring all leave the damaged file byte for byte as it was; it is not
  // replaced by a new database.
  EXPECT_EQ(ReadBytes(file), garbage);
}

}  // namespace
}  // namespace morphel::engine
