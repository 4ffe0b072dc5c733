#include "meta_properties.h"

#include <QMetaProperty>
#include <string>
#include <unordered_map>

#include "morphel/host/member_table.h"
#include "qt_values.h"

namespace morphel::qt {

namespace {

using PropertyTable = host::MemberTable<int>;

const PropertyTable& TableFor(const QMetaObject* meta) {
  // Widgets live on the GUI thread only, so one cache serves the process.
  static std::unordered_map<const QMetaObject*, PropertyTable> tables;
  auto [it, inserted] = tables.try_emplace(meta);
  if (inserted) {
    for (int i = 0; i < meta->propertyCount(); ++i) {
      // A subclass's property comes later and hides the base class's property of the same name.
      it->second.insert_or_assign(meta->property(i).name(), i);
    }
  }
  return it->second;
}

}  // namespace

int FindMetaProperty(const QObject& object, std::string_view name) {
  const PropertyTable& table = TableFor(object.metaObject());
  const int* index = table.find(name);
  return index == nullptr ? -1 : *index;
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
  if (!converted) return host::FailureOf(converted);
  if (!property.write(&object, *converted)) return host::Fail(host::kInvalidPropertyValue);
  return {};
}

}  // namespace morphel::qt
