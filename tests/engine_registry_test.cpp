// The layout registry: append-only tables, first-match lookups through the index, the count
// limit, and the lookups' reading of names and indexes.

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/control_layout.h"
#include "engine/late_bound.h"
#include "morphel/engine/module.h"
#include "morphel/engine/ports.h"
#include "morphel/engine/registry.h"
#include "morphel/host/form.h"

namespace morphel::engine {
namespace {

// An object with a fixed set of readable members; every other member fails with 438.
class FakeForm final : public host::Form {
 public:
  // Since Set fails for every member, the map given here stays the object's whole readable state
  // for its lifetime.
  explicit FakeForm(std::map<std::string, host::Variant> members) : members_(std::move(members)) {}
  host::Result<host::Variant> Get(std::string_view member, host::Args = {}) override {
    // The map uses its default ordering, which cannot search by string_view, so the name is copied
    // into a string first. The match is exact, and index arguments are ignored.
    const auto found = members_.find(std::string(member));
    if (found == members_.end()) return host::Fail(host::kNoSuchMember);
    return found->second;
  }
  host::Status Set(std::string_view, const host::Variant&, host::Args = {}) override {
    return host::Fail(host::kNoSuchMember);
  }
  host::Result<host::Variant> Call(std::string_view, host::Args = {}) override {
    return host::Fail(host::kNoSuchMember);
  }
  std::string_view ClassName() const override { return "Fake"; }
  std::vector<host::ObjectPtr> Controls() override { return {}; }
  host::Subscription Subscribe(host::FormEvents) override { return {}; }

 private:
  std::map<std::string, host::Variant> members_;
};

// Height comes before width, so Form("Form1", 1) changes only the height and keeps the width of
// 4000.
FormRecord Form(std::string name, std::int32_t height = 3000, std::int32_t width = 4000) {
  FormRecord record;
  record.Name = std::move(name);
  record.FormScaleHeightDT = height;
  record.FormScaleWidthDT = width;
  record.FontSize = 8.25f;
  return record;
}

// Form name, control name and index together make the lookup key. Top takes no part in it, so the
// tests use it as a mark to recognise an entry by.
ControlRecord Control(std::string form, std::string name, std::int32_t index,
                      std::int32_t top = 0) {
  ControlRecord record;
  record.Name = std::move(name);
  record.Index = index;
  record.FormName = std::move(form);
  record.Top = top;
  return record;
}

// A miss is an empty optional, not an error, and an empty name is an ordinary key that misses like
// another.
TEST(LayoutRegistryTest, EmptyRegistryFindsNothing) {
  LayoutRegistry registry;
  EXPECT_EQ(registry.FormCount(), 0);
  EXPECT_EQ(registry.ControlCount(), 0);
  EXPECT_EQ(registry.FindForm("Form1"), std::nullopt);
  EXPECT_EQ(registry.FindForm(""), std::nullopt);
  EXPECT_EQ(registry.FindControl("Form1", "Text1", 0), std::nullopt);
}

// An append returns the position it wrote to, which equals the count before it, so positions run
// 0, 1, 2 without gaps. The tables count separately: the two forms do not shift the first control
// off position 0.
TEST(LayoutRegistryTest, AppendsAtCountAndKeepsPositions) {
  LayoutRegistry registry;
  EXPECT_EQ(*registry.AppendFormRecord(Form("Form1")), 0);
  EXPECT_EQ(*registry.AppendFormRecord(Form("Form2")), 1);
  // Enough entries that the tables and the index grow several times.
  for (std::int32_t i = 0; i < 1000; ++i) {
    EXPECT_EQ(*registry.AppendControlRecord(Control("Form1", "Text" + std::to_string(i), 0, i)), i);
  }
  EXPECT_EQ(registry.FormCount(), 2);
  EXPECT_EQ(registry.ControlCount(), 1000);
  EXPECT_EQ(registry.FindForm("Form2"), 1);
  // Steps of 97 sample eleven entries, 0 to 970, after all growth is over, so entries made before
  // the tables grew are looked up as well as late ones.
  for (std::int32_t i = 0; i < 1000; i += 97) {
    const auto position = registry.FindControl("Form1", "Text" + std::to_string(i), 0);
    // This has to be an ASSERT, because the next check dereferences the optional.
    ASSERT_EQ(position, i);
    EXPECT_EQ(registry.ControlRecords()[static_cast<std::size_t>(*position)].Top, i);
  }
}

TEST(LayoutRegistryTest, KeysAreExactAndCaseSensitive) {
  LayoutRegistry registry;
  ASSERT_TRUE(registry.AppendFormRecord(Form("Form1")));
  ASSERT_TRUE(registry.AppendControlRecord(Control("Form1", "Text1", 0)));
  // Each append changes one part of the key: the entry at 1 differs from the one at 0 in the index
  // alone, the entry at 2 in the form name alone.
  ASSERT_TRUE(registry.AppendControlRecord(Control("Form1", "Text1", 3)));
  ASSERT_TRUE(registry.AppendControlRecord(Control("Form2", "Text1", 0)));

  // Each miss differs from the stored name in one way: letter case, a trailing space, a missing
  // last character. A lookup that folded case, trimmed or matched prefixes would fail here.
  EXPECT_EQ(registry.FindForm("form1"), std::nullopt);
  EXPECT_EQ(registry.FindForm("Form1 "), std::nullopt);
  EXPECT_EQ(registry.FindForm("Form"), std::nullopt);
  EXPECT_EQ(registry.FindControl("Form1", "Text1", 0), 0);
  EXPECT_EQ(registry.FindControl("Form1", "Text1", 3), 1);
  EXPECT_EQ(registry.FindControl("Form2", "Text1", 0), 2);
  EXPECT_EQ(registry.FindControl("Form1", "text1", 0), std::nullopt);
  EXPECT_EQ(registry.FindControl("FORM1", "Text1", 0), std::nullopt);
  EXPECT_EQ(registry.FindControl("Form1", "Text1", 1), std::nullopt);
  // The keys are compared whole: no confusion of "Form1"+"1Text" with "Form11"+"Text".
  ASSERT_TRUE(registry.AppendControlRecord(Control("Form11", "Text", 0)));
  EXPECT_EQ(registry.FindControl("Form1", "1Text", 0), std::nullopt);
}

// A repeated key is no error: the append succeeds and takes a new position, but lookups go on
// giving the earlier one. The later entry can then be reached only by its position.
TEST(LayoutRegistryTest, FirstMatchWins) {
  LayoutRegistry registry;
  ASSERT_TRUE(registry.AppendControlRecord(Control("Form1", "Text1", 0, 10)));
  ASSERT_TRUE(registry.AppendControlRecord(Control("Form1", "Text1", 0, 20)));
  ASSERT_TRUE(registry.AppendFormRecord(Form("Form1", 1)));
  ASSERT_TRUE(registry.AppendFormRecord(Form("Form1", 2)));
  EXPECT_EQ(registry.FindControl("Form1", "Text1", 0), 0);
  EXPECT_EQ(registry.FindForm("Form1"), 0);
  EXPECT_EQ(registry.ControlCount(), 2);
}

TEST(LayoutRegistryTest, AMovedRegistryKeepsItsEntriesAndIndex) {
  LayoutRegistry registry;
  ASSERT_TRUE(registry.AppendFormRecord(Form("Form1")));
  ASSERT_TRUE(registry.AppendControlRecord(Control("Form1", "Text1", 2)));
  // The index has to travel with the tables and stay valid in the new object. The append further
  // down checks that the moved registry also goes on growing: its new entry lands at 1, behind the
  // one it brought along.
  LayoutRegistry moved = std::move(registry);
  EXPECT_EQ(moved.FindForm("Form1"), 0);
  EXPECT_EQ(moved.FindControl("Form1", "Text1", 2), 0);
  ASSERT_TRUE(moved.AppendControlRecord(Control("Form1", "Text2", 0)));
  EXPECT_EQ(moved.FindControl("Form1", "Text2", 0), 1);
}

TEST(LayoutRegistryTest, AppendPastTheLimitFailsAndChangesNothing) {
  // The limit holds for each table on its own: once two forms have filled theirs, two controls
  // still fit.
  LayoutRegistry registry(2);
  ASSERT_TRUE(registry.AppendFormRecord(Form("A")));
  ASSERT_TRUE(registry.AppendFormRecord(Form("B")));
  const auto third = registry.AppendFormRecord(Form("C"));
  ASSERT_FALSE(third);
  EXPECT_EQ(third.error().number, host::kOverflow);
  // The refused form must show up nowhere: not in the count, the index or the table's last entry.
  // Were its key left in the index, a lookup would give position 2, which the table does not have.
  EXPECT_EQ(registry.FormCount(), 2);
  EXPECT_EQ(registry.FindForm("C"), std::nullopt);
  EXPECT_EQ(registry.FormRecords().back().Name, "B");

  ASSERT_TRUE(registry.AppendControlRecord(Control("A", "x", 0)));
  ASSERT_TRUE(registry.AppendControlRecord(Control("A", "y", 0)));
  EXPECT_EQ(registry.AppendControlRecord(Control("A", "z", 0)).error().number, host::kOverflow);
  EXPECT_EQ(registry.ControlCount(), 2);
  EXPECT_EQ(registry.FindControl("A", "z", 0), std::nullopt);
}

// Room made ahead is no entry: counts, positions, first matches and the limit stay as they were,
// and room asked past the limit is only the limit's (a request for the most entries an int holds
// would otherwise not fit in memory).
TEST(LayoutRegistryTest, RoomMadeAheadChangesNoEntryNorTheLimit) {
  LayoutRegistry registry(3);
  registry.ReserveControls(std::numeric_limits<std::int32_t>::max());
  // Zero and negative requests must do nothing. A negative count turned into an unsigned size
  // would ask for an enormous block.
  registry.ReserveControls(0);
  registry.ReserveControls(-5);
  EXPECT_EQ(registry.ControlCount(), 0);
  ASSERT_TRUE(registry.AppendControlRecord(Control("A", "x", 0, 10)));
  // Room is asked for between two entries of the same key, so if the index is rebuilt it must
  // still give 0 for "x", although a second "x" with Top 20 follows at 1.
  registry.ReserveControls(2);
  ASSERT_TRUE(registry.AppendControlRecord(Control("A", "x", 0, 20)));
  ASSERT_TRUE(registry.AppendControlRecord(Control("A", "y", 0, 30)));
  // The table is full with three entries here, so asking for more room must not raise the limit:
  // the next append still fails.
  registry.ReserveControls(100);
  EXPECT_EQ(registry.AppendControlRecord(Control("A", "z", 0)).error().number, host::kOverflow);
  EXPECT_EQ(registry.ControlCount(), 3);
  EXPECT_EQ(registry.FindControl("A", "x", 0), 0);
  EXPECT_EQ(registry.FindControl("A", "y", 0), 2);
  EXPECT_EQ(registry.LayoutAt(1).Top, 20);

  // Many small steps of room, as many small forms make, keep every entry where it was put.
  LayoutRegistry many;
  for (int i = 0; i < 300; ++i) {
    many.ReserveControls(1);
    ASSERT_EQ(*many.AppendControlRecord(Control("F", "c" + std::to_string(i), 0, i)), i);
  }
  // Read back only after the last step of growth. Top carries the entry's number, so both the
  // index and the packed layout must lead to the same entry.
  for (int i = 0; i < 300; ++i) {
    EXPECT_EQ(many.FindControl("F", "c" + std::to_string(i), 0), i);
    EXPECT_EQ(many.LayoutAt(i).Top, i);
  }
}

TEST(LayoutRegistryTest, SavedStateIsTheOneWritableField) {
  LayoutRegistry registry;
  ASSERT_TRUE(registry.AppendFormRecord(Form("Form1")));
  // Forms are addressed by position here. With one form only 0 exists: 1 is just past the end and
  // -1 below the start, and both must fail without touching the text already stored.
  EXPECT_TRUE(registry.SetSavedState(0, "0,100,200,300,400"));
  EXPECT_EQ(registry.FormRecords()[0].SavedState, "0,100,200,300,400");
  EXPECT_EQ(registry.SetSavedState(1, "x").error().number, host::kSubscriptOutOfRange);
  EXPECT_EQ(registry.SetSavedState(-1, "x").error().number, host::kSubscriptOutOfRange);
  EXPECT_EQ(registry.FormRecords()[0].SavedState, "0,100,200,300,400");
}

TEST(FindRecordTest, LooksUpByTheObjectsNameAndIndex) {
  LayoutRegistry registry;
  ASSERT_TRUE(registry.AppendFormRecord(Form("Form1")));
  ASSERT_TRUE(registry.AppendControlRecord(Control("Form1", "Text1", 0)));
  ASSERT_TRUE(registry.AppendControlRecord(Control("Form1", "Text2", 4)));
  // The case without members finds this entry at position 2. Without an entry of empty name, a
  // Name read as empty text could not be told from a plain miss.
  ASSERT_TRUE(registry.AppendControlRecord(Control("Form1", "", 0)));

  FakeForm form({{"Name", host::Variant("Form1")}});
  // The result wraps an optional, which keeps two outcomes apart: an unknown name is a success
  // holding nothing, while a Name that cannot be read is an error. The control lookup below makes
  // no such difference and takes an unreadable Name as empty.
  EXPECT_EQ(*FindFormRecord(registry, form), 0);
  FakeForm other({{"Name", host::Variant("Form2")}});
  EXPECT_EQ(*FindFormRecord(registry, other), std::nullopt);
  FakeForm nameless({});
  EXPECT_EQ(FindFormRecord(registry, nameless).error().number, host::kNoSuchMember);

  struct Case {
    std::map<std::string, host::Variant> members;
    std::optional<std::int32_t> expected;
  };
  // Text2 is entered only with index 4. A control reporting 4.4 still hits, since that rounds to
  // 4, while one without an Index is looked up as 0 and misses.
  const std::vector<Case> cases = {
      {{{"Name", host::Variant("Text1")}}, 0},  // Index fails outside a control array: 0
      {{{"Name", host::Variant("Text2")}, {"Index", host::Variant(std::int16_t{4})}}, 1},
      {{{"Name", host::Variant("Text2")}, {"Index", host::Variant(4.4)}}, 1},  // rounded
      {{{"Name", host::Variant("Text2")}}, std::nullopt},
      {{{"Name", host::Variant("Text2")}, {"Index", host::Variant("x")}}, std::nullopt},
      {{}, 2},  // Name unreadable: empty text
  };
  for (const auto& c : cases) {
    FakeForm control(c.members);
    EXPECT_EQ(FindControlRecord(registry, control, "Form1"), c.expected);
  }
  // The form name comes from the caller, not from the control: this one has an entry under
  // "Form1", yet finds nothing under "Form2".
  FakeForm text1({{"Name", host::Variant("Text1")}});
  EXPECT_EQ(FindControlRecord(registry, text1, "Form2"), std::nullopt);
}

TEST(ScalePercentTest, FailsWithoutEntryOrReference) {
  Module module;
  ASSERT_TRUE(module.registry.AppendFormRecord(Form("Form1", 3000, 4000)));
  ASSERT_TRUE(module.registry.AppendFormRecord(Form("Zero", 0, 0)));

  FakeForm form({{"Name", host::Variant("Form1")},
                 {"ScaleWidth", host::Variant(6000.0f)},
                 {"ScaleHeight", host::Variant(3000.0f)}});
  // The percentage is the current size over the size entered for the form: 6000 / 4000 gives 150,
  // and 3000 / 3000 gives 100.
  EXPECT_EQ(*ScaleWidthPercent(module, form), 150);
  EXPECT_EQ(*ScaleHeightPercent(module, form), 100);

  // Its sizes are readable, so the failure can come only from the missing entry.
  FakeForm unregistered({{"Name", host::Variant("Form9")},
                         {"ScaleWidth", host::Variant(6000.0f)},
                         {"ScaleHeight", host::Variant(3000.0f)}});
  EXPECT_EQ(ScaleWidthPercent(module, unregistered).error().number, host::kSubscriptOutOfRange);
  FakeForm zero({{"Name", host::Variant("Zero")},
                 {"ScaleWidth", host::Variant(6000.0f)},
                 {"ScaleHeight", host::Variant(3000.0f)}});
  EXPECT_EQ(ScaleWidthPercent(module, zero).error().number, host::kDivisionByZero);
  EXPECT_EQ(ScaleHeightPercent(module, zero).error().number, host::kDivisionByZero);
  // This form is registered with a nonzero reference, so only the unreadable ScaleHeight is left
  // to fail, and the object's own error must come through unchanged.
  FakeForm sizeless({{"Name", host::Variant("Form1")}});
  EXPECT_EQ(ScaleHeightPercent(module, sizeless).error().number, host::kNoSuchMember);
}

TEST(ModuleTest, OnePerThreadAndKeptBetweenCalls) {
  Module& first = Module::ForThisThread();
  // Nothing clears this entry, so it stays in the thread's module after the test. If the test runs
  // again in the same process, the append gets a later position, but the lookup still gives 0, the
  // first match.
  ASSERT_TRUE(first.registry.AppendFormRecord(Form("ThreadForm")));
  EXPECT_EQ(&Module::ForThisThread(), &first);
  EXPECT_EQ(Module::ForThisThread().registry.FindForm("ThreadForm"), 0);
  // Another thread has a registry of its own, which starts empty.
  std::optional<std::int32_t> seen_elsewhere = 0;
  const Module* other = nullptr;
  // Joining in the same statement keeps the locals captured by reference alive for the whole
  // thread and makes its writes visible below. seen_elsewhere starts as 0, so an empty optional
  // afterwards must have been written by the thread.
  std::thread([&] {
    other = &Module::ForThisThread();
    seen_elsewhere = Module::ForThisThread().registry.FindForm("ThreadForm");
  }).join();
  // Only the addresses are compared. The other module belonged to a thread that has ended, so the
  // pointer must not be dereferenced here.
  EXPECT_NE(other, &first);
  EXPECT_EQ(seen_elsewhere, std::nullopt);
}

TEST(ModuleTest, AnOwnModuleStartsAfreshWhenCleared) {
  Module own(2);
  ASSERT_TRUE(own.registry.AppendFormRecord(Form("Form1")));
  ASSERT_TRUE(own.registry.AppendControlRecord(Control("Form1", "Text1", 0)));
  // Clear has to empty the index along with the tables; a key left behind would give the position
  // of an entry that is gone. Positions then start again at 0, which puts "B" at 1 below.
  own.Clear();
  EXPECT_EQ(own.registry.FormCount(), 0);
  EXPECT_EQ(own.registry.ControlCount(), 0);
  EXPECT_EQ(own.registry.FindForm("Form1"), std::nullopt);
  EXPECT_EQ(own.registry.FindControl("Form1", "Text1", 0), std::nullopt);
  // The limit stays: two entries fit, the third does not.
  EXPECT_TRUE(own.registry.AppendFormRecord(Form("A")));
  EXPECT_TRUE(own.registry.AppendFormRecord(Form("B")));
  EXPECT_EQ(own.registry.AppendFormRecord(Form("C")).error().number, host::kOverflow);
  EXPECT_EQ(own.registry.FindForm("B"), 1);
}

TEST(LayoutRegistryTest, LookupsInCaptureOrderStillFindTheFirstOfARepeatedKey) {
  // Lookups in the order of capture are answered from the entry after the last one found;
  // a repeated key in that place must still give its first entry.
  LayoutRegistry registry;
  // The entries lie as A 0, B 1, A 2, C 3, B 4, so both A and B have a later duplicate that must
  // not be given.
  for (const auto* name : {"A", "B", "A", "C", "B"}) {
    ASSERT_TRUE(registry.AppendControlRecord(Control("Form1", name, 0)));
  }
  // After B at 1 the next entry is the second A at 2, yet A must give 0; after C at 3 it is the
  // second B at 4, yet B must give 1. The miss on "Z" checks that a failed lookup does not disturb
  // the one after it.
  const std::vector<std::pair<const char*, std::optional<std::int32_t>>> lookups = {
      {"A", 0}, {"B", 1}, {"A", 0}, {"B", 1}, {"A", 0}, {"C", 3}, {"B", 1}, {"Z", std::nullopt},
      {"A", 0}};
  for (const auto& [name, position] : lookups) {
    EXPECT_EQ(registry.FindControl("Form1", name, 0), position) << name;
  }
}

}  // namespace
}  // namespace morphel::engine

namespace morphel::engine {
namespace {

// A control reached by name that offers a registry slot and counts how often its Name is read.
class SlottedControl final : public host::Object, public RegistrySlotHolder {
 public:
  explicit SlottedControl(std::string name) : name_(std::move(name)) {}
  host::Result<host::Variant> Get(std::string_view member, host::Args = {}) override {
    // Index fails here as well, so these controls are looked up with index 0. Only reads of Name
    // are counted: an unchanged count shows that a lookup did not ask the object.
    if (member != "Name") return host::Fail(host::kNoSuchMember);
    ++name_reads;
    return host::Variant(name_);
  }
  host::Status Set(std::string_view, const host::Variant&, host::Args = {}) override {
    return host::Fail(host::kNoSuchMember);
  }
  host::Result<host::Variant> Call(std::string_view, host::Args = {}) override {
    return host::Fail(host::kNoSuchMember);
  }
  std::string_view ClassName() const override { return "Slotted"; }
  RegistrySlot& HeldRegistrySlot() override { return slot; }

  // Public, so that a test can read what a lookup left here and also plant a slot of its own.
  RegistrySlot slot;
  int name_reads = 0;

 private:
  std::string name_;
};

TEST(RegistrySlotTest, AKeptPositionIsTakenOnlyForItsOwnRegistryAndForm) {
  LayoutRegistry registry;
  ASSERT_TRUE(registry.AppendControlRecord(Control("Form1", "Text0", 0)));
  ASSERT_TRUE(registry.AppendControlRecord(Control("Form1", "Text1", 0)));
  SlottedControl text1("Text1");
  // This first lookup reads Name and leaves the registry's id and the position found in the
  // control's slot.
  EXPECT_EQ(FindControlRecord(registry, text1, "Form1"), 1);
  EXPECT_EQ(text1.slot.registry, registry.Id());
  EXPECT_EQ(text1.slot.position, 1);
  EXPECT_EQ(FindControlRecord(registry, text1, "Form1"), 1);
  EXPECT_EQ(text1.name_reads, 1);  // the second lookup came from the slot

  // Under another form name, in another registry, or after Clear, the slot is not taken.
  EXPECT_EQ(FindControlRecord(registry, text1, "Form2"), std::nullopt);
  LayoutRegistry other;
  // The same key lies at 0 here but at 1 in the first registry, so a slot taken without comparing
  // ids would give a wrong position.
  ASSERT_TRUE(other.AppendControlRecord(Control("Form1", "Text1", 0)));
  EXPECT_NE(other.Id(), registry.Id());
  EXPECT_EQ(FindControlRecord(other, text1, "Form1"), 0);
  EXPECT_EQ(text1.slot.registry, other.Id());
  const std::uint64_t before = other.Id();
  other.Clear();
  // A new id after Clear makes every slot filled earlier stop matching, without the registry
  // having to know which controls hold one.
  EXPECT_NE(other.Id(), before);
  EXPECT_EQ(FindControlRecord(other, text1, "Form1"), std::nullopt);
  // A slot whose position lies past the table is looked up afresh.
  SlottedControl stale("Text0");
  // The id matches, but position 7 lies past the two entries, so the id alone is not enough to
  // take a slot. The lookup by name then also corrects the slot to 0.
  stale.slot = {registry.Id(), 7};
  EXPECT_EQ(FindControlRecord(registry, stale, "Form1"), 0);
  EXPECT_EQ(stale.slot.position, 0);
}

// What a pass reads of an entry is kept apart from the entry's texts: it must say what the entry
// says, and its form must be the entry's FormName to the byte.
TEST(LayoutRegistryTest, ThePackedLayoutOfAnEntryIsTheEntrys) {
  LayoutRegistry registry(4);
  // The first two forms differ only in case, and the last is empty, which is a form name of its
  // own and not a wildcard.
  std::vector<ControlRecord> records = {Control("Form1", "a", 0, 10), Control("form1", "a", 0, 20),
                                        Control("Form1", "b", 1, 30), Control("", "c", 0, 40)};
  records[0].ColumnWidths = "1,2";
  records[1].UnitSteps = 3;
  records[2].GridFontSize = 9.5f;
  for (const ControlRecord& record : records) ASSERT_TRUE(registry.AppendControlRecord(record));
  // The limit of four is reached. The refused entry would have stood at position 4 with form
  // "Form2", which is why the loop over outside positions asks for exactly that name.
  ASSERT_FALSE(registry.AppendControlRecord(Control("Form2", "d", 0)));

  const std::vector<std::string> forms = {"Form1", "form1", "Form1", ""};
  for (std::int32_t i = 0; i < 4; ++i) {
    const ControlLayout& layout = registry.LayoutAt(i);
    const ControlRecord& record = registry.ControlRecords()[static_cast<std::size_t>(i)];
    EXPECT_EQ(layout.Top, record.Top);
    EXPECT_EQ(layout.UnitSteps, record.UnitSteps);
    EXPECT_EQ(layout.GridFontSize, record.GridFontSize);
    // The packed layout carries only whether there is a column list, not its text; of these four
    // entries just the first has one.
    EXPECT_EQ(layout.has_column_widths, !record.ColumnWidths.empty());
    for (const std::string_view form : {"Form1", "form1", "", "Form2", "Form1 "}) {
      EXPECT_EQ(registry.IsControlOf(i, form), form == forms[static_cast<std::size_t>(i)])
          << i << " '" << form << "'";
    }
  }
  for (const std::int32_t outside : {-1, 4, 5})
    EXPECT_FALSE(registry.IsControlOf(outside, "Form2"));
  registry.Clear();
  EXPECT_FALSE(registry.IsControlOf(0, "Form1"));
}

// A pass reads the column lists where the registry keeps them side by side: each is its entry's
// own text, an empty one too, also after a refused append and after Clear.
TEST(LayoutRegistryTest, TheColumnListsKeptSideBySideAreTheEntries) {
  LayoutRegistry registry(5);
  // The lists include an empty one, one of 301 characters and one with a zero byte inside. The
  // octal escape ends after three digits, so that text is '1', a zero byte, '2' and ','; the
  // explicit length of 4 keeps what follows the zero.
  const std::vector<std::string> lists = {"1440,720,|", "", std::string(300, '9') + ",",
                                          std::string("1\0002,", 4), "5|"};
  for (std::size_t i = 0; i < lists.size(); ++i) {
    ControlRecord record = Control("Form1", "g" + std::to_string(i), 0);
    record.ColumnWidths = lists[i];
    ASSERT_TRUE(registry.AppendControlRecord(std::move(record)));
  }
  // With five entries the registry is full. The refused list must not slip in among the kept ones,
  // so the comparison runs only after this append.
  ControlRecord refused = Control("Form1", "late", 0);
  refused.ColumnWidths = "77,";
  ASSERT_FALSE(registry.AppendControlRecord(std::move(refused)));
  for (std::int32_t i = 0; i < registry.ControlCount(); ++i) {
    EXPECT_EQ(registry.ColumnWidthsAt(i), lists[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(registry.ColumnWidthsAt(i),
              registry.ControlRecords()[static_cast<std::size_t>(i)].ColumnWidths);
  }
  registry.Clear();
  ControlRecord again = Control("Form1", "g0", 0);
  again.ColumnWidths = "3,";
  // Position 0 held "1440,720,|" before Clear; the new list must be read there, with nothing of
  // the old texts in front of it.
  ASSERT_TRUE(registry.AppendControlRecord(std::move(again)));
  EXPECT_EQ(registry.ColumnWidthsAt(0), "3,");
}

// A control reached by name with nothing but its class; `Bases` put a registry slot before or
// after the object part, or none.
template <class... Bases>
class PlainControl final : public Bases... {
 public:
  host::Result<host::Variant> Get(std::string_view, host::Args = {}) override {
    return host::Fail(host::kNoSuchMember);
  }
  host::Status Set(std::string_view, const host::Variant&, host::Args = {}) override {
    return host::Fail(host::kNoSuchMember);
  }
  host::Result<host::Variant> Call(std::string_view, host::Args = {}) override {
    return host::Fail(host::kNoSuchMember);
  }
  std::string_view ClassName() const override { return "Plain"; }
  // Not marked override, because with host::Object as the only base there is nothing to override.
  // With RegistrySlotHolder among the bases, the same function overrides the holder's virtual one.
  RegistrySlot& HeldRegistrySlot() { return slot; }
  RegistrySlot slot;
};
using SlotFirst = PlainControl<RegistrySlotHolder, host::Object>;
using Slotless = PlainControl<host::Object>;

class ListForm final : public host::Form {
 public:
  explicit ListForm(std::vector<host::ObjectPtr> controls) : controls_(std::move(controls)) {}
  host::Result<host::Variant> Get(std::string_view, host::Args = {}) override {
    return host::Fail(host::kNoSuchMember);
  }
  host::Status Set(std::string_view, const host::Variant&, host::Args = {}) override {
    return host::Fail(host::kNoSuchMember);
  }
  host::Result<host::Variant> Call(std::string_view, host::Args = {}) override {
    return host::Fail(host::kNoSuchMember);
  }
  std::string_view ClassName() const override { return "List"; }
  // Returns a copy of the list, null entries included, so the ports are made from the order the
  // test gave.
  std::vector<host::ObjectPtr> Controls() override { return controls_; }
  host::Subscription Subscribe(host::FormEvents) override { return {}; }

 private:
  std::vector<host::ObjectPtr> controls_;
};

// The ports over a form's controls find each control's own slot, or none, whatever the kinds
// and their order: the slot lies elsewhere in each kind of object.
TEST(RegistrySlotTest, EachPortOverAMixedListHoldsItsOwnControlsSlot) {
  auto a = std::make_shared<SlottedControl>("a");
  auto b = std::make_shared<Slotless>();
  auto c = std::make_shared<SlotFirst>();
  auto d = std::make_shared<SlottedControl>("d");
  auto e = std::make_shared<SlotFirst>();
  auto f = std::make_shared<Slotless>();
  // Neighbours are always of different kinds, so a slot offset carried over from the control
  // before would be wrong. The null entry and the repeated first control test that positions are
  // kept and that equal objects give the same slot.
  ListForm form({a, b, c, d, nullptr, e, f, a});
  LateBoundForm port(form);
  const auto ports = port.ControlPorts();
  // Slotless objects have a slot member too, but do not derive from RegistrySlotHolder, so their
  // ports must report none.
  const std::vector<RegistrySlot*> expected = {&a->slot, nullptr,  &c->slot, &d->slot,
                                               nullptr,  &e->slot, nullptr,  &a->slot};
  ASSERT_EQ(ports.size(), expected.size());
  for (std::size_t i = 0; i < ports.size(); ++i) {
    // The null control keeps its place as a null port, so the indexes of both lists stay in step.
    if (i == 4) {
      EXPECT_EQ(ports[i], nullptr);
      continue;
    }
    ASSERT_NE(ports[i], nullptr) << i;
    EXPECT_EQ(ports[i]->Slot(), expected[i]) << i;
  }
}

}  // namespace
}  // namespace morphel::engine
