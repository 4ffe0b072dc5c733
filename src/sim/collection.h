#pragma once
// Collections (Count, Item(i) from 0, Add, Remove) and the small objects they hold: grid
// columns, column groups, list-view column headers.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "morphel/host/names.h"
#include "morphel/host/object.h"

namespace morphel::sim {

class Collection final : public host::Object {
 public:
  using Factory = std::function<host::ObjectPtr(host::Args)>;
  using View = std::function<std::vector<host::ObjectPtr>()>;

  // `add` makes a new member for Add (none: Add fails with 438); `view`, when given, makes this
  // a read-only view of members that live elsewhere.
  explicit Collection(std::string type_name, Factory add = {}, View view = {})
      : type_name_(std::move(type_name)), add_(std::move(add)), view_(std::move(view)) {}

  host::Result<host::Variant> Get(std::string_view member, host::Args args = {}) override;
  host::Status Set(std::string_view member, const host::Variant& value,
                   host::Args args = {}) override;
  host::Result<host::Variant> Call(std::string_view member, host::Args args = {}) override;
  std::string_view ClassName() const override { return type_name_; }

  std::vector<host::ObjectPtr> items() const { return view_ ? view_() : items_; }
  void Append(host::ObjectPtr item) { items_.push_back(std::move(item)); }
  void Resize(std::size_t count);  // appends fresh members or drops the last ones
  // Add's first argument is the position of the new member (true, the default) or not (a list
  // view's headers take a key and text there).
  void SetPositionalAdd(bool positional) { positional_add_ = positional; }

 private:
  host::Result<host::Variant> Item(host::Args args) const;
  host::Result<host::Variant> Add(host::Args args);
  host::Status Remove(host::Args args);

  std::string type_name_;
  Factory add_;
  View view_;
  std::vector<host::ObjectPtr> items_;
  bool positional_add_ = true;
};

// An object made of a few stored properties, each keeping the type of its default; sizes
// (Width) refuse negative values with 380. It may own a Columns collection.
class Item final : public host::Object {
 public:
  Item(std::string type_name, std::vector<std::pair<std::string, host::Variant>> members,
       std::shared_ptr<Collection> columns = {});

  host::Result<host::Variant> Get(std::string_view member, host::Args args = {}) override;
  host::Status Set(std::string_view member, const host::Variant& value,
                   host::Args args = {}) override;
  host::Result<host::Variant> Call(std::string_view member, host::Args args = {}) override;
  std::string_view ClassName() const override { return type_name_; }

  const std::shared_ptr<Collection>& columns() const { return columns_; }

 private:
  std::string type_name_;
  std::unordered_map<std::string, host::Variant, host::NameHash, host::NameEqual> members_;
  std::shared_ptr<Collection> columns_;
};

// A grid column (Width, Caption, Visible).
host::ObjectPtr MakeGridColumn(float width);
// A column group of a grouped grid, with its own Columns.
host::ObjectPtr MakeColumnGroup(float width);
// A list view's column header (Width, Text).
host::ObjectPtr MakeColumnHeader(std::string_view text, float width);

// Converts `value` to the type of `like`, as a property of that type takes it.
host::Result<host::Variant> ConvertLike(const host::Variant& like, const host::Variant& value);

}  // namespace morphel::sim
