#pragma once
// Members that a widget has as Qt properties, found by the host's names: the lookup ignores
// letter case, so "Enabled" reaches the property "enabled" and "ToolTip" reaches "toolTip".

#include <QObject>
#include <string_view>

#include "morphel/host/variant.h"

namespace morphel::qt {

// The index of `object`'s Qt property called `name` (case ignored), or -1. A table per class
// is built on the first lookup, so the common miss costs one hash lookup.
int FindMetaProperty(const QObject& object, std::string_view name);

// Reads or writes property `index` of `object`: 13 for a value the host has no type for,
// 383 for a read-only property, 380 when Qt refuses the value.
host::Result<host::Variant> ReadMetaProperty(const QObject& object, int index);
host::Status WriteMetaProperty(QObject& object, int index, const host::Variant& value);

}  // namespace morphel::qt
