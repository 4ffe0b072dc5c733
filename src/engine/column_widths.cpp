/*
 * Spreads a recorded width list over a control's columns, scaled by a percentage.
 * ApplyColumnWidths tries Groups, then Columns, then Cols; the first with a count above zero takes
 * the list and the later ones are not asked. Each write is a host::Step of its own, and no failure
 * is reported to the caller.
 */
#include <optional>

#include "engine/access.h"
#include "engine/column_list.h"
#include "morphel/engine/placement.h"

namespace morphel::engine {
namespace {

using host::Object;
using host::Status;

Status SetWidth(Object& target, std::optional<std::string_view> entry, double factor) {
  auto width = ScaledEntry(entry, factor);
  if (!width) return std::unexpected(width.error());
  return target.Set("Width", host::Variant(*width));
}

Status SetItemWidth(Object& collection, std::int32_t index, std::optional<std::string_view> entry,
                    double factor) {
  // Converted before the item is fetched, so a bad entry returns its error without touching the
  // collection.
  auto width = ScaledEntry(entry, factor);
  if (!width) return std::unexpected(width.error());
  auto item = GetItem(collection, index);
  if (!item) return std::unexpected(item.error());
  return (*item)->Set("Width", host::Variant(*width));
}

// Group widths and their columns' widths; the list decides how many of each.
void ApplyGroups(Object& groups, std::string_view list, double factor) {
  Pieces group_texts(list, '|');
  auto text = group_texts.Next();
  for (std::int32_t i = 0; text; ++i) {
    // Read one piece ahead so that the last can be dropped. "50,20,30|" splits into "50,20,30" and
    // "": group 0 gets 50, its columns 0 and 1 get 20 and 30, and the empty piece ends the loop.
    auto next = group_texts.Next();
    if (!next) break;  // the piece behind the last "|"
    Pieces entries(*text, ',');
    auto group = GetItem(groups, i);
    const auto group_width = entries.Next();
    if (group) host::Step([&] { return SetWidth(**group, group_width, factor); });
    auto columns = group ? GetObject(**group, "Columns") : host::Result<host::ObjectPtr>();
    std::int32_t j = 0;
    for (auto entry = entries.Next(); entry; entry = entries.Next(), ++j) {
      // Both are tested because `columns` is merely default-built, not a failure, when the group
      // could not be fetched.
      if (group && columns) host::Step([&] { return SetItemWidth(**columns, j, entry, factor); });
    }
    text = next;
  }
}

}  // namespace

void ApplyColumnWidths(host::Object& control, std::string_view column_widths,
                       std::int32_t width_percent) {
  const double factor = static_cast<double>(width_percent) / 100.0;
  const host::ProbeSet lacked = control.LackedProbes();
  using host::Probe;
  if (auto groups = lacked.Contains(Probe::Groups) ? host::Fail(host::kNoSuchMember)
                                                   : GetObject(control, "Groups")) {
    auto count = GetLong(**groups, "Count");
    if (count && *count > 0) {
      ApplyGroups(**groups, column_widths, factor);
      return;
    }
  }
  if (auto columns = lacked.Contains(Probe::Columns) ? host::Fail(host::kNoSuchMember)
                                                     : GetObject(control, "Columns")) {
    auto count = GetLong(**columns, "Count");
    if (count && *count > 0) {
      Pieces entries(column_widths, ',');
      // The column count rules here, not the list: with "20,30," and four columns, the third gets
      // an empty entry and the fourth none. ScaledEntry refuses both, so those columns keep their
      // widths.
      for (std::int32_t j = 0; j < *count; ++j) {
        const auto entry = entries.Next();
        host::Step([&] { return SetItemWidth(**columns, j, entry, factor); });
      }
      return;
    }
  }
  if (lacked.Contains(Probe::Cols)) return;
  auto cols = GetLong(control, "Cols");
  if (!cols || *cols <= 0) return;
  Pieces entries(column_widths, ',');
  for (std::int32_t j = 0; j < *cols; ++j) {
    const auto entry = entries.Next();
    host::Step([&]() -> Status {
      auto width = ScaledEntry(entry, factor);
      if (!width) return std::unexpected(width.error());
      // The zero-based column number travels as the property's argument, since the control itself
      // is the target here, not a column object.
      const host::Variant args[] = {host::Variant(j)};
      return control.Set("ColWidth", host::Variant(*width), args);
    });
  }
}

}  // namespace morphel::engine
