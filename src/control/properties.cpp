#include "morphel/control/properties.h"

#include "control/property_table.h"
#include "morphel/host/names.h"

namespace morphel::control {

std::span<const PropertyInfo> PropertyTable() {
  return detail::kPropertyTable;
}

const PropertyInfo* FindProperty(std::string_view name) {
  for (const PropertyInfo& property : detail::kPropertyTable) {
    if (host::SameName(property.name, name)) return &property;
  }
  return nullptr;
}

host::MemoryPropertyBag BagOf(const Properties& given, host::PropertyBag* stored) {
  host::MemoryPropertyBag bag;
  for (const PropertyInfo& property : PropertyTable()) {
    if (stored != nullptr) {
      auto value = stored->ReadProperty(property.name, host::Variant());
      if (value && !value->IsEmpty()) {
        bag.Put(property.name, std::move(*value));
        continue;
      }
    }
    if (property.let != LetRule::ReadOnly) bag.Put(property.name, ValueOf(given, property));
  }
  return bag;
}

host::Variant ValueOf(const Properties& values, const PropertyInfo& property) {
  switch (property.type) {
    case PropertyType::Boolean:
      return host::Variant::FromBool(values.*property.flag);
    case PropertyType::Long:
      return host::Variant(values.*property.number);
    case PropertyType::Resolution:
      return host::Variant(static_cast<std::int32_t>(values.*property.resolution));
  }
  return host::Variant();
}

// The defaults are read from a default-constructed Properties, so changing a field initializer
// also changes what the property bag is offered as default.
host::Variant StoredDefault(const PropertyInfo& property) {
  static const Properties defaults;
  const host::Variant value = ValueOf(defaults, property);
  // Every default fits 16 bits: the bag is handed the host's Integer, as True = -1.
  return host::Variant(value.ToInteger().value_or(0));
}

// A failed conversion returns before the field is written, leaving values unchanged. Let still
// passes a copy, because a read-only rule or a refused confirmation can reject a value that
// converted.
host::Status Assign(Properties& values, const PropertyInfo& property, const host::Variant& value) {
  if (property.type == PropertyType::Boolean) {
    auto flag = value.ToBool();
    if (!flag) return std::unexpected(flag.error());
    values.*property.flag = *flag;
    return {};
  }
  auto number = value.ToLong();
  if (!number) return std::unexpected(number.error());
  if (property.type == PropertyType::Long) {
    values.*property.number = *number;
  } else {
    values.*property.resolution = static_cast<ScreenResolution>(*number);
  }
  return {};
}

}  // namespace morphel::control
