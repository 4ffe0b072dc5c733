/*
 * Looks up properties, groups and file data by name, in a linear scan that ends at the first entry
 * the host's name comparison accepts, so a later duplicate stays hidden. The result points into
 * the searched vector, or is null; growing that vector can leave it dangling.
 */
#include "morphel/frm/document.h"

#include "morphel/host/names.h"

namespace morphel::frm {

namespace {

template <class Item>
const Item* FindNamed(const std::vector<Item>& items, std::string_view name) {
  for (const Item& item : items) {
    if (host::SameName(item.name, name)) return &item;
  }
  return nullptr;
}

}  // namespace

const Property* FindProperty(const std::vector<Property>& properties, std::string_view name) {
  return FindNamed(properties, name);
}

const Property* PropertyGroup::Find(std::string_view property_name) const {
  return FindNamed(properties, property_name);
}
const PropertyGroup* PropertyGroup::FindGroup(std::string_view group_name) const {
  return FindNamed(groups, group_name);
}
const Property* Block::Find(std::string_view property_name) const {
  return FindNamed(properties, property_name);
}
const PropertyGroup* Block::FindGroup(std::string_view group_name) const {
  return FindNamed(groups, group_name);
}

// Its own loop, as FindNamed compares `name` and these entries are keyed by `property`.
const FileData* Block::DataOf(std::string_view property_name) const {
  for (const FileData& data : file_data) {
    if (host::SameName(data.property, property_name)) return &data;
  }
  return nullptr;
}

}  // namespace morphel::frm
