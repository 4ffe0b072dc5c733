#pragma once
// Values between the host and Qt: text, QVariant, whole pixels and index arguments.

#include <QRect>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <string>
#include <string_view>

#include "morphel/host/object.h"
#include "morphel/host/variant.h"

namespace morphel::qt {

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string ToStdString(const QString& text) {
  return text.toStdString();
}

// A Qt value as the host's: bool, whole numbers, floating point and text; 13 for the rest.
host::Result<host::Variant> FromQVariant(const QVariant& value);
// A host value converted to the Qt type `type` (13 when the host cannot convert it).
host::Result<QVariant> ToQVariant(const host::Variant& value, QMetaType type);

// A coordinate in pixels: the host's whole-number conversion (nearest, ties to even); 380 beyond
// the largest widget size (16777215) either way.
host::Result<int> ToPixels(const host::Variant& value);
// A size in pixels: as ToPixels, and 380 when negative or beyond what a widget can be.
host::Result<int> ToExtent(const host::Variant& value);

// The rectangle that Move (Left [, Top [, Width [, Height]]]) asks for, starting from `from`:
// omitted or empty arguments keep their values.
host::Result<QRect> MovedRect(const QRect& from, host::Args args);

// The index argument of a member such as ColWidth(i) or Item(i): 5 when it is missing.
host::Result<std::int32_t> IndexArgument(host::Args args);

// A value handed out as the host's Single.
inline host::Variant Single(int value) {
  return host::Variant(static_cast<float>(value));
}

}  // namespace morphel::qt
