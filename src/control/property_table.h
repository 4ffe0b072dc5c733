#pragma once
// The component's properties, one row each, in the order of its interface: everything that
// reaches a property (late binding, the property bag, the member table, the Qt settings) reads
// this table. Its rows, the fields of Properties and the typed accessors all come from one list
// (morphel/control/property_list.h).

#include <array>

#include "morphel/control/properties.h"

namespace morphel::control::detail {

constexpr PropertyInfo Row(std::string_view name, bool Properties::*field, std::int32_t dispid,
                           std::string_view description, LetRule let) {
  return {name, PropertyType::Boolean, dispid, description, true, let, field, nullptr, nullptr};
}
constexpr PropertyInfo Row(std::string_view name, std::int32_t Properties::*field,
                           std::int32_t dispid, std::string_view description, LetRule let) {
  // The design-time form sizes carry no description and are hidden from property browsers.
  return {
      name,   PropertyType::Long, dispid, description, !description.empty(), let, nullptr, field,
      nullptr};
}
constexpr PropertyInfo Row(std::string_view name, ScreenResolution Properties::*field,
                           std::int32_t dispid, std::string_view description, LetRule let) {
  return {name, PropertyType::Resolution, dispid, description, true, let, nullptr, nullptr, field};
}

using P = Properties;

inline constexpr std::array kPropertyTable{
#define MORPHEL_PROPERTY_ROW(Name, Type, Default, DispId, Rule, Description) \
  Row(#Name, &P::Name, DispId, Description, LetRule::Rule),
    MORPHEL_PROPERTIES(MORPHEL_PROPERTY_ROW)
#undef MORPHEL_PROPERTY_ROW
};

}  // namespace morphel::control::detail
