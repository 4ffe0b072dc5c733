/*
 * Copies values both ways; a rectangle crosses as position and size, not by QRect's right(), which
 * is left + width - 1.
 */
#pragma once
// Text (UTF-8) and rectangles between the host and Qt.

#include <QRect>
#include <QString>
#include <string>
#include <string_view>

#include "morphel/engine/window_form.h"

namespace morphel::qt {

inline QString ToQString(std::string_view text) {
  // The size goes along because a string_view need not end in a zero.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string ToStdString(const QString& text) {
  return text.toStdString();
}
inline engine::WindowRect ToWindowRect(const QRect& rect) {
  return {rect.x(), rect.y(), rect.width(), rect.height()};
}
inline QRect ToQRect(const engine::WindowRect& rect) {
  return {rect.left, rect.top, rect.width, rect.height};
}

}  // namespace morphel::qt
