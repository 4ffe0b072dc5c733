// Column widths read and written by member name: groups with their columns, a grid's
// ColWidth(i), and column objects.

#include "engine/access.h"
#include "engine/late_bound.h"

namespace morphel::engine {
namespace {

using host::Object;
using host::Status;

// Appends what can be read: a missing collection, count, column or width adds nothing and stops
// nothing outside this group.
void ReadGroupColumns(Object& group, std::vector<double>& widths) {
  auto columns = GetObject(group, "Columns");
  if (!columns) return;
  auto count = GetLong(**columns, "Count");
  if (!count) return;
  for (std::int32_t j = 0; j < *count; ++j) {
    auto column = GetItem(**columns, j);
    if (!column) continue;
    if (auto width = GetNumber(**column, "Width")) widths.push_back(*width);
  }
}

// True when the control has groups, which then are its only columns.
bool ReadGroups(Object& control, std::vector<ColumnGroupReading>& groups) {
  auto collection = GetObject(control, "Groups");
  if (!collection) return false;
  auto count = GetLong(**collection, "Count");
  // An empty Groups collection counts as no groups, so ReadColumnsByName goes on to the other two
  // forms.
  if (!count || *count <= 0) return false;
  for (std::int32_t i = 0; i < *count; ++i) {
    auto group = GetItem(**collection, i);
    if (!group) continue;
    ColumnGroupReading reading;
    if (auto width = GetNumber(**group, "Width")) reading.width = *width;
    ReadGroupColumns(**group, reading.columns);
    groups.push_back(std::move(reading));
  }
  return true;
}

void ReadGridColumns(Object& control, std::vector<double>& widths) {
  auto cols = GetLong(control, "Cols");
  if (!cols || *cols <= 0) return;
  for (std::int32_t i = 0; i < *cols; ++i) {
    // ColWidth takes the column number, counted from 0, as an argument of the property read.
    const host::Variant args[] = {host::Variant(i)};
    if (auto width = GetNumber(control, "ColWidth", args)) widths.push_back(*width);
  }
}

void ReadColumnObjects(Object& control, std::vector<double>& widths) {
  auto columns = GetObject(control, "Columns");
  if (!columns) return;
  auto count = GetLong(**columns, "Count");
  if (!count || *count <= 0) return;
  for (std::int32_t i = 0; i < *count; ++i) {
    auto column = GetItem(**columns, i);
    if (!column) continue;
    if (auto width = GetNumber(**column, "Width")) widths.push_back(*width);
  }
}

// An absent width fails before the target is touched, so its column keeps the width it has.
Status SetWidth(Object& target, std::optional<double> width) {
  if (!width) return host::Fail(host::kTypeMismatch);
  return target.Set("Width", host::Variant(*width));
}

Status SetItemWidth(Object& collection, std::int32_t index, std::optional<double> width) {
  // Tested before the item is fetched, so an absent width makes no call on the collection.
  if (!width) return host::Fail(host::kTypeMismatch);
  auto item = GetItem(collection, index);
  if (!item) return std::unexpected(item.error());
  return (*item)->Set("Width", host::Variant(*width));
}

// Group widths and their columns' widths; the plan decides how many of each.
void WriteGroups(Object& groups, const ColumnPlan& plan) {
  for (std::size_t i = 0; i < plan.groups.size(); ++i) {
    const ColumnGroupPlan& planned = plan.groups[i];
    auto group = GetItem(groups, static_cast<std::int32_t>(i));
    // What Step returns is not looked at: after a failed group width the group's columns are still
    // tried.
    if (group) host::Step([&] { return SetWidth(**group, planned.width); });
    // A default-made Result holds a value, here a null pointer, and so tests true. The inner loop
    // must therefore test group as well as columns before it dereferences.
    auto columns = group ? GetObject(**group, "Columns") : host::Result<host::ObjectPtr>();
    for (std::size_t j = 0; j < planned.columns.size(); ++j) {
      if (group && columns) {
        host::Step([&] {
          return SetItemWidth(**columns, static_cast<std::int32_t>(j), planned.columns[j]);
        });
      }
    }
  }
}

}  // namespace

// Without groups both remaining forms are read, each into its own list, and either may stay empty.
// With groups neither is tried.
ColumnReading ReadColumnsByName(Object& control) {
  ColumnReading reading;
  reading.grouped = ReadGroups(control, reading.groups);
  if (!reading.grouped) {
    ReadGridColumns(control, reading.grid);
    ReadColumnObjects(control, reading.objects);
  }
  return reading;
}

// Writes to the first form that has a positive count: groups, then column objects, then ColWidth.
// With Columns.Count 3 and Cols 3, the three objects are written and ColWidth is not. Groups take
// the plan by group, the other two its flat entries.
void WriteColumnsByName(Object& control, const ColumnPlan& plan) {
  if (auto groups = GetObject(control, "Groups")) {
    auto count = GetLong(**groups, "Count");
    if (count && *count > 0) {
      WriteGroups(**groups, plan);
      return;
    }
  }
  if (auto columns = GetObject(control, "Columns")) {
    auto count = GetLong(**columns, "Count");
    if (count && *count > 0) {
      // The control's count sets the number of writes here, whereas for groups the plan's sizes
      // do.
      for (std::int32_t j = 0; j < *count; ++j) {
        host::Step([&] { return SetItemWidth(**columns, j, plan.Entry(j)); });
      }
      return;
    }
  }
  auto cols = GetLong(control, "Cols");
  if (!cols || *cols <= 0) return;
  for (std::int32_t j = 0; j < *cols; ++j) {
    const auto width = plan.Entry(static_cast<std::size_t>(j));
    // An absent entry is passed over without a step; for column objects it becomes a step that
    // fails.
    if (!width) continue;
    const host::Variant args[] = {host::Variant(j)};
    host::Step([&] { return control.Set("ColWidth", host::Variant(*width), args); });
  }
}

}  // namespace morphel::engine
