#include "meta_properties.h"

#include <QMetaProperty>
#include <string>
#include <unordered_map>

#include "morphel/host/names.h"
#include "qt_values.h"

namespace morphel::qt {

namespace {

using PropertyTable = std::unordered_map<std::string, int, host::NameHash, host::NameEqual>;

const PropertyTable& TableFor(const QMetaObject* meta) {
  // Widgets live on the GUI thread only, so one cache serves the process.
  static std::unordered_map<const QMetaObject*, PropertyTable> tables;
  auto [it, inserted] = tables.try_emplace(meta);
  if (inserted) {
    for (int i = 0; i < meta->propertyCount(); ++i) {
      // A subclass's property comes later and hides the base class's property of the same name.
      it->second.insert_or_assign(std::string(meta->property(i).name()), i);
    }
  }
  return it->second;
}

}  // namespace

int FindMetaProperty(const QObject& object, std::string_view name) {
  const PropertyTable& table = TableFor(object.metaObject());
  auto it = table.find(name);
  return it == table.end() ? -1 : it->second;
}

host::Result<host::Variant> ReadMetaProperty(const QObject& object, int index) {
  const QMetaProperty property = object.metaObject()->property(index);
  if (!property.isReadable()) return host::Fail(host::kNoSuchMember);
  return FromQVariant(property.read(&object));
}

host::Status WriteMetaProperty(QObject& object, int index, const host::Variant& value) {
  const QMetaProperty property = object.metaObject()->property(index);
  if (!property.isWritable()) return host::Fail(host::kReadOnly);
  auto converted = ToQVariant(value, property.metaType());
  if (!converted) return std::unexpected(converted.error());
  if (!property.write(&object, *converted)) return host::Fail(host::kInvalidPropertyValue);
  return {};
}

}  // namespace morphel::qt
