#pragma once
// Text between the host (UTF-8) and Qt.

#include <QString>
#include <string>
#include <string_view>

namespace morphel::qt {

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string ToStdString(const QString& text) {
  return text.toStdString();
}

}  // namespace morphel::qt
