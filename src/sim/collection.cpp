/*
 * Gives access by member name to two kinds of object: an indexed list and a record of named
 * values. A list keeps its members in items_ or, when view_ is set, asks view_ for them at each
 * access, and add_ decides whether Add, Remove and Clear can work at all. A record converts a new
 * value to the type of the value it already holds, so the defaults passed at construction fix its
 * types. The Make functions build such records, and a group's record carries a list of its own.
 * Failures travel back as results holding a host error.
 */
#include "collection.h"

#include "morphel/frm/layout_rules.h"
#include "morphel/host/errors.h"
#include "values.h"

namespace morphel::sim {

namespace {

using host::Fail;
using host::Variant;

// Takes exactly one argument and turns it into an index from 0 to count - 1. With count 3, 2
// passes while 3 and -1 fail as out of range; an empty list therefore refuses each index. The sign
// is tested before the cast, because -1 cast to size_t would become a huge number.
host::Result<std::size_t> Position(host::Args args, std::size_t count) {
  if (args.size() != 1) return Fail(host::kInvalidCall);
  const auto i = args[0].ToLong();
  if (!i) return host::FailureOf(i);
  if (*i < 0 || static_cast<std::size_t>(*i) >= count) return Fail(host::kSubscriptOutOfRange);
  return static_cast<std::size_t>(*i);
}

}  // namespace

// The type of `like` picks the conversion and its value is ignored. A failed conversion hands back
// the host's own error rather than a substitute value.
host::Result<Variant> ConvertLike(const Variant& like, const Variant& value) {
  switch (like.type()) {
    case host::VarType::Boolean: {
      auto b = value.ToBoolean();
      if (!b) return host::FailureOf(b);
      return Variant(*b);
    }
    case host::VarType::Integer: {
      auto i = value.ToInteger();
      if (!i) return host::FailureOf(i);
      return Variant(*i);
    }
    case host::VarType::Long: {
      auto l = value.ToLong();
      if (!l) return host::FailureOf(l);
      return Variant(*l);
    }
    case host::VarType::Single: {
      auto s = value.ToSingle();
      if (!s) return host::FailureOf(s);
      return Variant(*s);
    }
    case host::VarType::Double: {
      auto d = value.ToDouble();
      if (!d) return host::FailureOf(d);
      return Variant(*d);
    }
    case host::VarType::String: {
      auto t = value.ToText();
      if (!t) return host::FailureOf(t);
      return Variant(std::move(*t));
    }
    // Nothing is converted to an object: the value must already be one.
    case host::VarType::Object:
      if (value.type() != host::VarType::Object) return Fail(host::kObjectRequired);
      return value;
    // An Empty model sets no type, so the value passes through with the type it came with.
    case host::VarType::Empty:
      return value;
  }
  return value;
}

host::Result<Variant> Collection::Item(host::Args args) const {
  // Only a view is copied: a walk over a grid's columns by Item(i) would otherwise copy the whole
  // collection at every step.
  if (view_) {
    // The view is called once and its result kept, so the range check and the read use the same
    // list.
    const auto all = view_();
    const auto i = Position(args, all.size());
    if (!i) return host::FailureOf(i);
    return Variant(all[*i]);
  }
  const auto i = Position(args, items_.size());
  if (!i) return host::FailureOf(i);
  return Variant(items_[*i]);
}

host::Result<Variant> Collection::Add(host::Args args) {
  if (!add_) return Fail(host::kNoSuchMember);
  auto item = add_(args);
  // A factory reports failure with a null object, and stopping here keeps null members out of
  // items_.
  if (!item) return Fail(host::kInvalidCall);
  // A view's factory puts the new member where it lives.
  if (view_) return Variant(item);
  // Add(index): the new member goes before the member at `index` (at the end when it is Count).
  std::size_t at = items_.size();
  // An Empty first argument counts as left out, so the member goes at the end. The upper test is
  // `>` where Position uses `>=`: with 3 members, index 3 is valid here and appends.
  if (!args.empty() && !args[0].IsEmpty() && positional_add_) {
    const auto i = args[0].ToLong();
    if (!i) return host::FailureOf(i);
    if (*i < 0 || static_cast<std::size_t>(*i) > items_.size()) {
      return Fail(host::kSubscriptOutOfRange);
    }
    at = static_cast<std::size_t>(*i);
  }
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), item);
  return Variant(item);
}

host::Status Collection::Remove(host::Args args) {
  // A list without a factory is fixed, and a view's members belong to other lists, so neither can
  // remove by index.
  if (!add_ || view_) return Fail(host::kNoSuchMember);
  const auto i = Position(args, items_.size());
  if (!i) return host::FailureOf(i);
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(*i));
  return {};
}

// Works on items_ alone. Growing calls the factory without arguments, and without a factory a
// short list simply stays short.
void Collection::Resize(std::size_t count) {
  while (items_.size() > count) items_.pop_back();
  while (items_.size() < count && add_) items_.push_back(add_({}));
}

host::Result<Variant> Collection::Get(std::string_view member, host::Args args) {
  if (host::SameName(member, "Count")) {
    if (!args.empty()) return Fail(host::kInvalidCall);
    return Variant(static_cast<std::int32_t>(view_ ? view_().size() : items_.size()));
  }
  // An empty name stands for the default member, so indexing the object directly reads Item.
  if (host::SameName(member, "Item") || member.empty()) return Item(args);
  return Fail(host::kNoSuchMember);
}

host::Status Collection::Set(std::string_view member, const Variant&, host::Args) {
  if (host::SameName(member, "Count") || host::SameName(member, "Item")) {
    return Fail(host::kReadOnly);
  }
  return Fail(host::kNoSuchMember);
}

host::Result<Variant> Collection::Call(std::string_view member, host::Args args) {
  if (host::SameName(member, "Item") || member.empty()) return Item(args);
  if (host::SameName(member, "Count")) return Get(member, args);
  if (host::SameName(member, "Add")) return Add(args);
  if (host::SameName(member, "Remove")) {
    auto done = Remove(args);
    if (!done) return host::FailureOf(done);
    return Variant();
  }
  // For a view or a list without a factory the condition fails, and Clear ends as an unknown
  // member below.
  if (host::SameName(member, "Clear") && add_ && !view_) {
    items_.clear();
    return Variant();
  }
  return Fail(host::kNoSuchMember);
}

Item::Item(std::string type_name, std::vector<std::pair<std::string, Variant>> members,
           std::shared_ptr<Collection> columns)
    : type_name_(std::move(type_name)), columns_(std::move(columns)) {
  // The names and values are moved out of the by-value parameter. emplace keeps the first entry if
  // a name comes twice.
  for (auto& [name, value] : members) members_.emplace(std::move(name), std::move(value));
}

host::Result<Variant> Item::Get(std::string_view member, host::Args args) {
  if (!args.empty()) return Fail(host::kInvalidCall);
  // Tested before the map, so a record that owns columns answers with them even if a stored member
  // had the same name.
  if (columns_ && host::SameName(member, "Columns")) return Variant(host::ObjectPtr(columns_));
  const auto it = members_.find(member);
  if (it == members_.end()) return Fail(host::kNoSuchMember);
  return it->second;
}

host::Status Item::Set(std::string_view member, const Variant& value, host::Args args) {
  if (!args.empty()) return Fail(host::kInvalidCall);
  if (columns_ && host::SameName(member, "Columns")) return Fail(host::kReadOnly);
  // Set can only change members given at construction; an unknown name fails instead of adding an
  // entry.
  const auto it = members_.find(member);
  if (it == members_.end()) return Fail(host::kNoSuchMember);
  auto converted = ConvertLike(it->second, value);
  if (!converted) return host::FailureOf(converted);
  // The check only decides between pass and fail, and what gets stored is the converted value. It
  // runs before the assignment, so a refused value leaves the old one in place.
  if (converted->type() == host::VarType::Single) {
    const auto checked =
        host::SameName(member, "Width") ? Extent(*converted) : Coordinate(*converted);
    if (!checked) return host::FailureOf(checked);
  }
  it->second = std::move(*converted);
  return {};
}

host::Result<Variant> Item::Call(std::string_view member, host::Args args) {
  if (args.empty()) return Get(member);
  return Fail(host::kNoSuchMember);
}

host::ObjectPtr MakeGridColumn(float width) {
  return std::make_shared<Item>("Column", std::vector<std::pair<std::string, Variant>>{
                                              {"Width", Variant(width)},
                                              {"Caption", Variant("")},
                                              {"Visible", Variant(host::Boolean::True())},
                                              {"DataField", Variant("")}});
}

// The factory captures nothing, so a column added later gets the default column width, whatever
// width the group was given.
host::ObjectPtr MakeColumnGroup(float width) {
  auto columns = std::make_shared<Collection>(
      "Columns", [](host::Args) { return MakeGridColumn(frm::kDefaultColumnWidth); });
  return std::make_shared<Item>(
      "Group",
      std::vector<std::pair<std::string, Variant>>{{"Width", Variant(width)},
                                                   {"Caption", Variant("")},
                                                   {"Visible", Variant(host::Boolean::True())}},
      std::move(columns));
}

host::ObjectPtr MakeColumnHeader(std::string_view text, float width) {
  return std::make_shared<Item>(
      "ColumnHeader", std::vector<std::pair<std::string, Variant>>{{"Width", Variant(width)},
                                                                   {"Text", Variant(text)}});
}

}  // namespace morphel::sim
