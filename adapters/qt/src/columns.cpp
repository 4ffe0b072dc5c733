/*
 * Reads and writes the column widths of a header view, through plain functions taking a column
 * number and through two object classes. The collection object checks a number and hands out a
 * column object, which keeps the header and that number and calls the same width functions at each
 * access. A column object can therefore outlive its column or its header: both are tested again on
 * use, and the QPointer reads null once the header is destroyed.
 */
#include "columns.h"

#include "morphel/host/names.h"
#include "qt_values.h"

namespace morphel::qt {

namespace {

// These are logical section numbers, which stay with a column when it is dragged elsewhere. With
// three columns, 0 to 2 pass, while -1 and 3 fail.
bool HasColumn(const QHeaderView& header, std::int32_t index) {
  return index >= 0 && index < header.count();
}

// An empty name counts as Item, so indexing the collection itself gives a column too.
bool IsItem(std::string_view member) {
  return member.empty() || host::SameName(member, "Item");
}

}  // namespace

host::Result<host::Variant> ColumnWidth(const QHeaderView& header, std::int32_t index) {
  if (!HasColumn(header, index)) return host::Fail(host::kInvalidArrayIndex);
  return Single(header.sectionSize(index));
}

host::Status SetColumnWidth(QHeaderView& header, std::int32_t index, const host::Variant& value) {
  if (!HasColumn(header, index)) return host::Fail(host::kInvalidArrayIndex);
  auto width = ToExtent(value);
  if (!width) return std::unexpected(width.error());
  if (header.sectionSize(index) != *width) header.resizeSection(index, *width);
  return {};
}

host::Result<host::Variant> ColumnsObject::Get(std::string_view member, host::Args args) {
  if (!header_) return host::Fail(host::kObjectNotSet);
  if (host::SameName(member, "Count"))
    return host::Variant(static_cast<std::int32_t>(header_->count()));
  if (IsItem(member)) {
    auto index = IndexArgument(args);
    if (!index) return std::unexpected(index.error());
    if (!HasColumn(*header_, *index)) return host::Fail(host::kSubscriptOutOfRange);
    return host::Variant(host::ObjectPtr(std::make_shared<ColumnObject>(header_.data(), *index)));
  }
  return host::Fail(host::kNoSuchMember);
}

host::Status ColumnsObject::Set(std::string_view member, const host::Variant&, host::Args) {
  if (host::SameName(member, "Count") || IsItem(member)) return host::Fail(host::kReadOnly);
  return host::Fail(host::kNoSuchMember);
}

host::Result<host::Variant> ColumnsObject::Call(std::string_view member, host::Args args) {
  if (IsItem(member)) return Get(member, args);
  return host::Fail(host::kNoSuchMember);
}

host::Result<host::Variant> ColumnObject::Get(std::string_view member, host::Args) {
  if (!header_) return host::Fail(host::kObjectNotSet);
  if (host::SameName(member, "Width")) {
    auto width = ColumnWidth(*header_, index_);
    // The width functions report a missing column as a bad array index; here the number was fixed
    // at creation, so the failure becomes the one Item gives.
    if (!width) return host::Fail(host::kSubscriptOutOfRange);
    return width;
  }
  if (host::SameName(member, "Index")) return host::Variant(static_cast<std::int32_t>(index_));
  return host::Fail(host::kNoSuchMember);
}

host::Status ColumnObject::Set(std::string_view member, const host::Variant& value, host::Args) {
  if (!header_) return host::Fail(host::kObjectNotSet);
  if (host::SameName(member, "Width")) {
    auto status = SetColumnWidth(*header_, index_, value);
    // Just the missing column is translated; a value that ToExtent refuses keeps its own error.
    if (!status && status.error().number == host::kInvalidArrayIndex) {
      return host::Fail(host::kSubscriptOutOfRange);
    }
    return status;
  }
  if (host::SameName(member, "Index")) return host::Fail(host::kReadOnly);
  return host::Fail(host::kNoSuchMember);
}

host::Result<host::Variant> ColumnObject::Call(std::string_view, host::Args) {
  return host::Fail(host::kNoSuchMember);
}

}  // namespace morphel::qt
