#pragma once
// The component's properties as data: their values, and one row per property that says how the
// host reaches, stores and describes it.

#include <cstdint>
#include <span>
#include <string_view>

#include "morphel/control/property_list.h"
#include "morphel/control/screen_resolution.h"
#include "morphel/export.h"
#include "morphel/host/property_bag.h"
#include "morphel/host/result.h"
#include "morphel/host/variant.h"

namespace morphel::control {

// The values of the 21 properties, as a new instance has them; each is described where it is
// listed (morphel/control/property_list.h).
struct Properties {
#define MORPHEL_PROPERTY_FIELD(Name, Type, Default, DispId, Rule, Description) Type Name = Default;
  MORPHEL_PROPERTIES(MORPHEL_PROPERTY_FIELD)
#undef MORPHEL_PROPERTY_FIELD
};

enum class PropertyType { Boolean, Long, Resolution };

// What a let does: store and report the change; ask the user first; or refuse (read-only).
enum class LetRule { Plain, AskFirst, ReadOnly };

// One property. Its name is also its key in the form's property bag; its default is the value
// a new Properties holds, handed to the bag as a 16-bit whole number (True as -1). Exactly one
// of the three member pointers is set, the one of its type.
struct PropertyInfo {
  std::string_view name;
  PropertyType type;
  std::int32_t dispid;
  std::string_view description;  // empty for the hidden design-time sizes
  bool browsable;
  LetRule let;
  bool Properties::*flag;
  std::int32_t Properties::*number;
  ScreenResolution Properties::*resolution;
};

// The rows in the order of the component's interface, which is also the order of the bag.
MORPHEL_EXPORT std::span<const PropertyInfo> PropertyTable();
// The row called `name` (compared as the host compares names); null when there is none.
MORPHEL_EXPORT const PropertyInfo* FindProperty(std::string_view name);

// The property's value as the host holds it: Booleans as True = -1, the others as Long.
MORPHEL_EXPORT host::Variant ValueOf(const Properties& values, const PropertyInfo& property);

// The bag a toolkit's Attach hands ReadProperties: each property `stored` holds (a value that is
// not empty), else, for every property that can be written, its value in `given`.
MORPHEL_EXPORT host::MemoryPropertyBag BagOf(const Properties& given, host::PropertyBag* stored);
// The default that goes to the property bag with the key.
MORPHEL_EXPORT host::Variant StoredDefault(const PropertyInfo& property);
// `value` converted to the property's type (host conversions; 13 or 6 when it does not convert)
// and stored. Nothing changes on failure.
MORPHEL_EXPORT host::Status Assign(Properties& values, const PropertyInfo& property,
                                   const host::Variant& value);

}  // namespace morphel::control
