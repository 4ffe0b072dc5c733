#pragma once
// The columns of a table or tree view, from its horizontal header: the host's Columns
// collection (Count, Item(i) from 0) and its members (Width, Index).

#include <QHeaderView>
#include <QPointer>

#include "morphel/host/object.h"

namespace morphel::qt {

class ColumnsObject final : public host::Object {
 public:
  explicit ColumnsObject(QHeaderView* header) : header_(header) {}

  host::Result<host::Variant> Get(std::string_view member, host::Args args = {}) override;
  host::Status Set(std::string_view member, const host::Variant& value,
                   host::Args args = {}) override;
  host::Result<host::Variant> Call(std::string_view member, host::Args args = {}) override;
  std::string_view ClassName() const override { return "Columns"; }

 private:
  QPointer<QHeaderView> header_;
};

class ColumnObject final : public host::Object {
 public:
  ColumnObject(QHeaderView* header, int index) : header_(header), index_(index) {}

  host::Result<host::Variant> Get(std::string_view member, host::Args args = {}) override;
  host::Status Set(std::string_view member, const host::Variant& value,
                   host::Args args = {}) override;
  host::Result<host::Variant> Call(std::string_view member, host::Args args = {}) override;
  std::string_view ClassName() const override { return "Column"; }

 private:
  QPointer<QHeaderView> header_;
  int index_;
};

// The width of column `index` of `header`; 381 for a column it does not have.
host::Result<host::Variant> ColumnWidth(const QHeaderView& header, std::int32_t index);
// Sets that width (380 for a negative width).
host::Status SetColumnWidth(QHeaderView& header, std::int32_t index, const host::Variant& value);

}  // namespace morphel::qt
