/*
 * Serves the grid members (column and row counts, widths, heights and collections) and the tab
 * members of a tabbed container. Grid state lives in the block that More creates on first use,
 * while the tab fields sit in the control itself. Writing Cols or Rows resizes the matching list,
 * and that list's length is what later bounds the index given to ColWidth or RowHeight.
 */
#include "control_members.h"
#include "morphel/host/errors.h"

namespace morphel::sim {

namespace {

using host::Fail;
using host::Variant;

// Turns the single index argument into a zero-based position, for rows as well as columns. With a
// count of 2, indexes 0 and 1 pass, while -1 and 2 fail, as does a missing or second argument.
host::Result<std::size_t> ColumnArg(host::Args args, std::size_t count) {
  if (args.size() != 1) return Fail(host::kInvalidArrayIndex);
  const auto i = args[0].ToLong();
  if (!i) return host::FailureOf(i);
  if (*i < 0 || static_cast<std::size_t>(*i) >= count) return Fail(host::kInvalidArrayIndex);
  return static_cast<std::size_t>(*i);
}

}  // namespace

host::Result<Variant> GetGrid(Control::Impl& s, const Member& m, host::Args args) {
  switch (m.id) {
    case MemberId::ColWidth:
    case MemberId::RowHeight: {
      const auto& list = m.id == MemberId::ColWidth ? s.More().col_widths : s.More().row_heights;
      const auto i = ColumnArg(args, list.size());
      if (!i) return host::FailureOf(i);
      return Variant(list[*i]);
    }
    case MemberId::Cols:
      return Variant(s.More().cols);
    case MemberId::Rows:
      return Variant(s.More().rows);
    case MemberId::Columns:
      return Variant(host::ObjectPtr(s.More().columns));
    case MemberId::Groups:
      return Variant(host::ObjectPtr(s.More().groups));
    case MemberId::ColumnHeaders:
      return Variant(host::ObjectPtr(s.More().headers));
    case MemberId::Tab:
      return Variant(static_cast<std::int16_t>(s.current_tab));
    case MemberId::Tabs:
      return Variant(static_cast<std::int16_t>(s.tab_count));
    default:
      return Fail(host::kNoSuchMember);
  }
}

host::Status SetGrid(Control::Impl& s, const Member& m, const Variant& value, host::Args args) {
  if (m.id == MemberId::ColWidth || m.id == MemberId::RowHeight) {
    const bool cols = m.id == MemberId::ColWidth;
    auto& list = cols ? s.More().col_widths : s.More().row_heights;
    const auto i = ColumnArg(args, list.size());
    if (!i) return host::FailureOf(i);
    const auto v = value.ToLong();
    if (!v) return host::FailureOf(v);
    // Zero and above are stored as given, -1 passes on to the next step, and -2 is refused.
    if (*v < -1) return Fail(host::kInvalidPropertyValue);
    // -1 restores the default width.
    list[*i] = *v == -1 ? (cols ? kDefaultColWidth : kDefaultRowHeight) : *v;
    return {};
  }
  // Only the two indexed members, handled above, accept an argument on writing.
  if (!args.empty()) return Fail(kWrongArguments);
  switch (m.id) {
    case MemberId::Columns:
    case MemberId::Groups:
    case MemberId::ColumnHeaders:
      return Fail(host::kReadOnly);
    case MemberId::Cols:
    case MemberId::Rows: {
      const auto v = value.ToLong();
      if (!v) return host::FailureOf(v);
      // The upper limit is 32767. Zero is allowed and empties the list, after which no index is
      // valid.
      if (*v < 0 || *v > 0x7FFF) return Fail(host::kInvalidPropertyValue);
      // Growing keeps existing entries and gives new ones the default; shrinking drops the tail.
      // Widths of 500 and 700 cut to one column and grown back to two become 500 and the default.
      const bool cols = m.id == MemberId::Cols;
      (cols ? s.More().cols : s.More().rows) = *v;
      (cols ? s.More().col_widths : s.More().row_heights)
          .resize(static_cast<std::size_t>(*v), cols ? kDefaultColWidth : kDefaultRowHeight);
      return {};
    }
    case MemberId::Tab: {
      const auto v = value.ToInteger();
      if (!v) return host::FailureOf(v);
      if (*v < 0 || *v >= s.tab_count) return Fail(host::kInvalidPropertyValue);
      // Goes through SwitchTab instead of assigning current_tab, because the children of the tabs
      // must be parked and unparked too.
      s.SwitchTab(*v);
      return {};
    }
    case MemberId::Tabs: {
      const auto v = value.ToInteger();
      if (!v) return host::FailureOf(v);
      if (*v < 1) return Fail(host::kInvalidPropertyValue);
      s.tab_count = *v;
      // Keeps the current tab in range: with tab 4 current, cutting the count to 3 switches to tab
      // 2. The minimum count of 1 keeps this index from going negative.
      if (s.current_tab >= s.tab_count) s.SwitchTab(s.tab_count - 1);
      return {};
    }
    default:
      return Fail(host::kNoSuchMember);
  }
}

}  // namespace morphel::sim
