// Column-width lists on controls with column collections and grouped columns: captured in
// their three forms and applied back, with collections made here so each shape is exact.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "morphel/engine/capture.h"
#include "morphel/engine/module.h"
#include "morphel/engine/placement.h"
#include "morphel/host/names.h"
#include "morphel/sim/runtime.h"

namespace morphel::engine {
namespace {

using host::Variant;

// A column (or group) with a Width and, for a group, its own Columns.
class Column final : public host::Object {
 public:
  // Without columns the object is a plain column; with them it is a group. One class thus serves
  // both levels of a grouped grid.
  explicit Column(double width, host::ObjectPtr columns = nullptr)
      : width_(width), columns_(std::move(columns)) {}
  host::Result<Variant> Get(std::string_view member, host::Args = {}) override {
    if (host::SameName(member, "Width")) return Variant(width_);
    // A null collection makes the member missing rather than an empty object, which is how capture
    // meets a group that has no Columns at all.
    if (host::SameName(member, "Columns") && columns_) return Variant(columns_);
    return host::Fail(host::kNoSuchMember);
  }
  host::Status Set(std::string_view member, const Variant& value, host::Args = {}) override {
    if (!host::SameName(member, "Width")) return host::Fail(host::kNoSuchMember);
    auto number = value.ToDouble();
    // A value that is no number passes its conversion error on, and the width keeps its old value.
    if (!number) return std::unexpected(number.error());
    width_ = *number;
    return {};
  }
  host::Result<Variant> Call(std::string_view, host::Args = {}) override {
    return host::Fail(host::kNoSuchMember);
  }
  std::string_view ClassName() const override { return "Column"; }
  double width() const { return width_; }

 private:
  double width_;
  host::ObjectPtr columns_;
};

// A collection with Count and Item(i) from 0.
class Collection final : public host::Object {
 public:
  // The collection shares its columns with the test that made them, so a width written through
  // Item is seen by Widths on the test's own vector.
  explicit Collection(std::vector<std::shared_ptr<Column>> items) : items_(std::move(items)) {}
  host::Result<Variant> Get(std::string_view member, host::Args = {}) override {
    if (host::SameName(member, "Count")) return Variant(static_cast<std::int32_t>(items_.size()));
    return host::Fail(host::kNoSuchMember);
  }
  host::Status Set(std::string_view, const Variant&, host::Args = {}) override {
    return host::Fail(host::kNoSuchMember);
  }
  host::Result<Variant> Call(std::string_view member, host::Args args = {}) override {
    // Item is reached as a call with exactly one index; any other member or number of arguments
    // counts as a missing member.
    if (!host::SameName(member, "Item") || args.size() != 1) return host::Fail(host::kNoSuchMember);
    auto index = args[0].ToLong();
    if (!index) return std::unexpected(index.error());
    // Indexes run from 0 to Count - 1, so with two items 2 is already out of range. The check for
    // negatives must come before the cast to an unsigned size.
    if (*index < 0 || *index >= static_cast<std::int32_t>(items_.size())) {
      return host::Fail(host::kSubscriptOutOfRange);
    }
    return Variant(host::ObjectPtr(items_[static_cast<std::size_t>(*index)]));
  }
  std::string_view ClassName() const override { return "Collection"; }

 private:
  std::vector<std::shared_ptr<Column>> items_;
};

// Makes plain columns without nested ones, kept as shared pointers so that a test can hold them
// and a Collection can hand them out.
std::vector<std::shared_ptr<Column>> Columns(std::vector<double> widths) {
  std::vector<std::shared_ptr<Column>> out;
  for (double width : widths) out.push_back(std::make_shared<Column>(width));
  return out;
}

std::vector<double> Widths(const std::vector<std::shared_ptr<Column>>& columns) {
  std::vector<double> out;
  for (const auto& column : columns) out.push_back(column->width());
  return out;
}

// The module starts without any form entry, and the tests call capture and placement directly on
// single controls. Captured widths are therefore the controls' own, with no form ratio applied.
class ColumnsTest : public ::testing::Test {
 protected:
  ColumnsTest() {
    runtime_.SetUserMode(true);
    form_ = runtime_.CreateForm(sim::FormSpec{.name = "Form1"});
  }

  // A control of a registered kind whose members `Groups`, `Columns` and `Cols` are as given.
  sim::ControlPtr AddGrid(const std::string& kind, host::ObjectPtr groups, host::ObjectPtr columns,
                          std::int32_t cols = -1) {
    sim::KindSpec desc{.class_name = kind};
    // Only what the test passes becomes a member. A null collection or a negative cols leaves the
    // member out of the kind, which differs from an empty collection or a Cols of 0.
    if (groups) desc.properties.push_back({"Groups", Variant(groups)});
    if (columns) desc.properties.push_back({"Columns", Variant(columns)});
    if (cols >= 0) desc.properties.push_back({"Cols", Variant(cols)});
    runtime_.RegisterKind(desc);
    // The counter gives each grid of a test its own name, so two of them never share a key in the
    // registry.
    return form_->AddControl(kind, "Grid" + std::to_string(++count_));
  }

  std::string Captured(sim::Control& control) {
    // No form is registered; the form name serves only as part of the key. If nothing could be
    // appended, value() below throws and the test fails there.
    const auto position = CaptureControl(module_, control, "Form1");
    return module_.registry.ControlRecords()
        .at(static_cast<std::size_t>(position.value()))
        .ColumnWidths;
  }

  sim::Runtime runtime_;
  sim::FormPtr form_;
  Module module_;
  int count_ = 0;
};

TEST_F(ColumnsTest, GroupedColumnsRoundTrip) {
  auto first = Columns({1000, 2000});
  auto second = Columns({2000});
  auto groups = std::vector<std::shared_ptr<Column>>{
      std::make_shared<Column>(3000, std::make_shared<Collection>(first)),
      std::make_shared<Column>(2000, std::make_shared<Collection>(second))};
  // The 999 column is a decoy: when there are groups, the grid's own Columns must not appear in
  // the list.
  auto grid = AddGrid("Test.GroupGrid", std::make_shared<Collection>(groups),
                      std::make_shared<Collection>(Columns({999})));
  // Each group writes its own width first, then those of its columns, and ends with a bar. The
  // second group, 2000 wide with one column of 2000, gives "2000,2000|".
  EXPECT_EQ(Captured(*grid), "3000,1000,2000|2000,2000|");

  // The last argument is a percentage of the listed widths: at 50, the group's 3000 becomes 1500
  // and its first column's 1000 becomes 500.
  ApplyColumnWidths(*grid, "3000,1000,2000|2000,2000|", 50);
  EXPECT_EQ(Widths(groups), (std::vector<double>{1500, 1000}));
  EXPECT_EQ(Widths(first), (std::vector<double>{500, 1000}));
  EXPECT_EQ(Widths(second), (std::vector<double>{1000}));
}

TEST_F(ColumnsTest, GroupWidthsAreTruncatedTowardMinusInfinity) {
  auto cols = Columns({100.7, -0.5});
  auto groups = std::vector<std::shared_ptr<Column>>{
      std::make_shared<Column>(250.9, std::make_shared<Collection>(cols)),
      std::make_shared<Column>(10)};  // a group without Columns: its own width only
  auto grid = AddGrid("Test.TruncGrid", std::make_shared<Collection>(groups), nullptr);
  // The -0.5 tells the two ways of truncating apart: rounding down gives -1, cutting toward zero
  // would give 0.
  EXPECT_EQ(Captured(*grid), "250,100,-1|10|");
}

TEST_F(ColumnsTest, EmptyGroupsFallBackToGridAndColumnObjects) {
  auto columns = Columns({700, 300.5});
  // Groups exists but holds nothing and Cols is 0, so neither yields a column and the column
  // objects supply the list.
  auto grid = AddGrid("Test.BothGrid", std::make_shared<Collection>(Columns({})),
                      std::make_shared<Collection>(columns), 0);
  // Widths of column objects keep their fraction, unlike those in a grouped list, so 300.5 is
  // stored as it is and doubles to 601 below.
  EXPECT_EQ(Captured(*grid), "700,300.5,");

  ApplyColumnWidths(*grid, "700,300.5,", 200);
  EXPECT_EQ(Widths(columns), (std::vector<double>{1400, 601}));
}

TEST_F(ColumnsTest, ColumnObjectsGetTheListsFirstEntries) {
  // Fewer entries than columns: the extra column keeps its width.
  auto columns = Columns({100, 100, 100});
  auto grid = AddGrid("Test.ColGrid", nullptr, std::make_shared<Collection>(columns));
  // The widths come from the list and not from the columns: 400 * 1.5 = 600 and 800 * 1.5 = 1200,
  // whatever the columns measured before.
  ApplyColumnWidths(*grid, "400,800,", 150);
  EXPECT_EQ(Widths(columns), (std::vector<double>{600, 1200, 100}));
  // More entries than columns: the rest of the list is not used.
  ApplyColumnWidths(*grid, "1,2,3,4,5,", 100);
  EXPECT_EQ(Widths(columns), (std::vector<double>{1, 2, 3}));
}

TEST_F(ColumnsTest, ShorterGroupListLeavesTheRest) {
  auto first = Columns({1000, 2000});
  auto groups = std::vector<std::shared_ptr<Column>>{
      std::make_shared<Column>(3000, std::make_shared<Collection>(first)),
      std::make_shared<Column>(2000)};
  auto grid = AddGrid("Test.ShortGroups", std::make_shared<Collection>(groups), nullptr);
  ApplyColumnWidths(*grid, "3000,1000|", 200);  // one group, one column
  // The first group becomes 3000 * 2 = 6000; the second has no entry in the list and keeps its
  // 2000.
  EXPECT_EQ(Widths(groups), (std::vector<double>{6000, 2000}));
  // The two equal values have different sources: the first column was set to 1000 * 2, the second
  // was not listed and still has its original 2000.
  EXPECT_EQ(Widths(first), (std::vector<double>{2000, 2000}));
  ApplyColumnWidths(*grid, "garbage", 200);  // no "|": no group
  // The widths are those left by the previous call, which shows that a list without groups writes
  // nothing.
  EXPECT_EQ(Widths(groups), (std::vector<double>{6000, 2000}));
}

// The runtime's own grids: a data grid's Columns and a grouped grid's Groups.
TEST_F(ColumnsTest, RuntimeGridsRoundTrip) {
  // A failed read and a value that is no object both end as a null pointer.
  const auto object = [](const host::Result<Variant>& value) {
    return value ? value->ToObject().value_or(nullptr) : nullptr;
  };
  // Add on the member's collection returns the new item, which is given its width at once. The
  // order of these calls is the order of the entries in the captured list.
  const auto add = [&](host::Object& owner, std::string_view member, double width) {
    auto collection = object(owner.Get(member));
    auto item = object(collection->Call("Add"));
    EXPECT_TRUE(item->Set("Width", Variant(width)));
    return item;
  };
  // A width that is no number reads as -1, which matches none of the expected values.
  const auto width = [](host::Object& item) { return item.Get("Width")->ToDouble().value_or(-1); };

  auto data = form_->AddControl("MSDataGridLib.DataGrid", "Data1");
  auto columns = object(data->Get("Columns"));
  // The data grid already has two columns when it is created, so they are only given widths here;
  // the list of two entries below confirms the count.
  for (std::int32_t i = 0; i < 2; ++i) {
    const Variant at[] = {Variant(i)};
    ASSERT_TRUE(object(columns->Call("Item", at))->Set("Width", Variant(1000.0 + i)));
  }
  EXPECT_EQ(Captured(*data), "1000,1001,");
  ApplyColumnWidths(*data, "1000,1001,", 150);
  const Variant first[] = {Variant(std::int32_t{0})};
  EXPECT_EQ(width(*object(columns->Call("Item", first))), 1500);

  auto grouped = form_->AddControl("SSDataWidgets_B.SSDBGrid", "Grouped1");
  auto group1 = add(*grouped, "Groups", 3000);
  auto column1 = add(*group1, "Columns", 1000);
  auto column2 = add(*group1, "Columns", 2000);
  auto group2 = add(*grouped, "Groups", 2000);
  auto column3 = add(*group2, "Columns", 2000);
  // This is the same list as for the hand-made collections in GroupedColumnsRoundTrip, so both
  // kinds of object are read in one format.
  EXPECT_EQ(Captured(*grouped), "3000,1000,2000|2000,2000|");
  ApplyColumnWidths(*grouped, "3000,1000,2000|2000,2000|", 50);
  EXPECT_EQ(width(*group1), 1500);
  EXPECT_EQ(width(*column1), 500);
  EXPECT_EQ(width(*column2), 1000);
  EXPECT_EQ(width(*group2), 1000);
  EXPECT_EQ(width(*column3), 1000);
}

// An event raised by Move may register other forms, so the registry grows during placement:
// the control's reference layout must survive that.
TEST_F(ColumnsTest, PlacementSurvivesARegistryThatGrowsUnderIt) {
  auto other = runtime_.CreateForm(sim::FormSpec{.name = "Other"});
  // Two hundred controls make it very likely that the control table has to move its storage while
  // a placement is under way.
  for (int i = 0; i < 200; ++i) other->AddControl("VB.TextBox", "T" + std::to_string(i));
  auto columns = Columns({1, 1});
  runtime_.RegisterKind(sim::KindSpec{
      .class_name = "Test.Reentrant",
      .has_move = false,
      .properties = {{"Columns", Variant(host::ObjectPtr(std::make_shared<Collection>(columns)))}},
      .methods = {{"Move", [&](sim::Control&, host::Args) -> host::Result<Variant> {
                     // The guard registers the other form once, however often Move is called. The
                     // handler refers to the test's locals, so the control must not be moved after
                     // the test body ends.
                     if (!module_.registry.FindForm("Other")) RegisterForm(module_, *other, {});
                     return Variant();
                   }}}});
  auto control = form_->AddControl("Test.Reentrant", "Grid1");
  ControlRecord record;
  record.Name = "Grid1";
  record.FormName = "Form1";
  record.ColumnWidths = "100.25,200.5,";  // long enough to live outside the record
  // The entry is written by hand and must be in the table before PlaceControl looks the control up
  // by name and form.
  ASSERT_TRUE(module_.registry.AppendControlRecord(record));
  PlaceControl(module_, *control, "Form1", 200, 100, false);
  // One entry made by hand plus 200 from the other form: the count shows that Move did run and the
  // table grew during this placement.
  EXPECT_EQ(module_.registry.ControlCount(), 201);
  // Column widths follow the width percentage, 200, and not the height's 100: 100.25 becomes 200.5
  // and 200.5 becomes 401.
  EXPECT_EQ(Widths(columns), (std::vector<double>{200.5, 401}));
}

}  // namespace
}  // namespace morphel::engine
