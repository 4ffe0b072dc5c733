/*
 * Converts values between the host's Variant and Qt's types, reporting a refusal as a failed
 * Result. FromQVariant and ToQVariant switch on the built-in type ids first and test for
 * enumerations afterwards, because those get their ids at run time and cannot be case labels.
 * ToPixels, ToExtent and MovedRect share the bound QWIDGETSIZE_MAX, and nothing is stored between
 * calls.
 */
#include "qt_values.h"

#include <QWidget>
#include <cmath>
#include <limits>

namespace morphel::qt {

host::Result<host::Variant> FromQVariant(const QVariant& value) {
  switch (value.metaType().id()) {
    case QMetaType::Bool:
      return host::Variant::FromBool(value.toBool());
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
      // These types all fit in 32 bits, so no range check is needed.
      return host::Variant(static_cast<std::int32_t>(value.toInt()));
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
      bool ok = false;
      const qlonglong whole = value.toLongLong(&ok);
      // Wider integers stay whole while they fit the host's 32-bit type and become a double
      // otherwise: 3000000000 comes out as 3000000000.0.
      if (ok && whole >= std::numeric_limits<std::int32_t>::min() &&
          whole <= std::numeric_limits<std::int32_t>::max()) {
        return host::Variant(static_cast<std::int32_t>(whole));
      }
      return host::Variant(value.toDouble());
    }
    case QMetaType::Float:
      return host::Variant(value.toFloat());
    case QMetaType::Double:
      return host::Variant(value.toDouble());
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QChar:
      return host::Variant(ToStdString(value.toString()));
    default:
      break;
  }
  if (value.metaType().flags().testFlag(QMetaType::IsEnumeration)) {
    return host::Variant(static_cast<std::int32_t>(value.toInt()));
  }
  return host::Fail(host::kTypeMismatch);
}

host::Result<QVariant> ToQVariant(const host::Variant& value, QMetaType type) {
  switch (type.id()) {
    case QMetaType::Bool: {
      auto b = value.ToBool();
      if (!b) return host::FailureOf(b);
      return QVariant(*b);
    }
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong: {
      auto l = value.ToLong();
      if (!l) return host::FailureOf(l);
      QVariant v(static_cast<int>(*l));
      // The host's number is at most 32 bits wide; convert then brings it to the exact type asked
      // for, so the caller gets a QVariant of that type.
      if (!v.convert(type)) return host::Fail(host::kTypeMismatch);
      return v;
    }
    case QMetaType::Float:
    case QMetaType::Double: {
      auto d = value.ToDouble();
      if (!d) return host::FailureOf(d);
      QVariant v(*d);
      if (!v.convert(type)) return host::Fail(host::kTypeMismatch);
      return v;
    }
    default:
      break;
  }
  if (type.flags().testFlag(QMetaType::IsEnumeration)) {
    auto l = value.ToLong();
    if (!l) return host::FailureOf(l);
    // The number is handed back as an int, not as the enumeration type; QMetaProperty::write
    // accepts an int for an enumeration property.
    return QVariant(static_cast<int>(*l));
  }
  // Every other type goes through text, which serves those Qt can build from a string, such as
  // QColor from "red".
  auto text = value.ToText();
  if (!text) return host::FailureOf(text);
  QVariant v(ToQString(*text));
  if (type.id() != QMetaType::QString && !v.convert(type)) return host::Fail(host::kTypeMismatch);
  return v;
}

host::Result<int> ToPixels(const host::Variant& value) {
  auto l = value.ToLong();
  if (!l) return host::FailureOf(l);
  // Qt's rectangles add position and size in int: beyond the largest widget size on either side
  // they would overflow, and no screen is that large.
  if (*l < -QWIDGETSIZE_MAX || *l > QWIDGETSIZE_MAX) return host::Fail(host::kInvalidPropertyValue);
  return static_cast<int>(*l);
}

host::Result<int> ToExtent(const host::Variant& value) {
  auto l = ToPixels(value);
  if (!l) return l;
  if (*l < 0 || *l > QWIDGETSIZE_MAX) return host::Fail(host::kInvalidPropertyValue);
  return l;
}

host::Result<std::int32_t> IndexArgument(host::Args args) {
  // An argument that is present but empty counts as missing.
  if (args.empty() || args[0].IsEmpty()) return host::Fail(host::kInvalidCall);
  return args[0].ToLong();
}

host::Result<QRect> MovedRect(const QRect& from, host::Args args) {
  // The four slots follow the argument order of Move. From (10, 20, 100, 50), the arguments 5,
  // empty, 200 give (5, 20, 200, 50); a fifth argument or later is ignored.
  int values[4] = {from.x(), from.y(), from.width(), from.height()};
  for (std::size_t i = 0; i < args.size() && i < 4; ++i) {
    if (args[i].IsEmpty()) continue;
    auto value = args[i].ToLong();
    if (!value) return host::FailureOf(value);
    // Positions may be negative, sizes not; neither may pass what Qt's rectangles can add up.
    const std::int32_t low = i < 2 ? -QWIDGETSIZE_MAX : 0;
    if (*value < low || *value > QWIDGETSIZE_MAX) return host::Fail(host::kInvalidPropertyValue);
    values[i] = static_cast<int>(*value);
  }
  return QRect(values[0], values[1], values[2], values[3]);
}

}  // namespace morphel::qt
