#include "designer_fonts.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>

#include "morphel/frm/designer_looks.h"

namespace morphel::qtfrm {

namespace {

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const QString kLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");

struct Row {
  QString stand_in;  // empty: none installed
  double letter_ems = 0;
};

class Table {
 public:
  Table() {
    for (const std::string_view file : frm::WineFontFiles()) {
      const QString path = Utf8(frm::kWineFontFolder) + Utf8(file);
      if (QFileInfo::exists(path)) QFontDatabase::addApplicationFont(path);
    }
    const QStringList installed_list = QFontDatabase::families();
    installed_ = QSet<QString>(installed_list.begin(), installed_list.end());
    for (const frm::DesignerFamily& family : frm::DesignerFamilies()) {
      const QStringList faces = Utf8(family.stand_ins).split(QLatin1Char('|'));
      Row row{QString(), family.letter_ems};
      for (const QString& face : faces) {
        if (installed_.contains(face)) {
          row.stand_in = face;
          break;
        }
      }
      for (const QString& name : Utf8(family.names).split(QLatin1Char('|'))) {
        rows_.insert(name.toCaseFolded(), row);
        // Where the designer's family is asked for by name alone (a Font.Name set at run time).
        if (!row.stand_in.isEmpty() && !installed_.contains(name)) {
          QFont::insertSubstitution(name, row.stand_in);
        }
      }
    }
  }

  // The row for a name; a name of no row and no installed face gets the unknown family's.
  Row Find(const QString& name) const {
    if (auto it = rows_.find(name.trimmed().toCaseFolded()); it != rows_.end()) return *it;
    const QString unknown = Utf8(frm::kUnknownStandIn);
    if (installed_.contains(name) || !installed_.contains(unknown)) return {};
    return {unknown, 0};
  }

  bool Installed(const QString& family) const { return installed_.contains(family); }

  // The stretch, in percent, that gives `stand_in` the original's letter widths at this size.
  // Measured upright and regular: a bold or italic original is as much wider than its regular
  // face as the stand-in's, so it takes the regular face's stretch.
  int Stretch(const QString& stand_in, int pixels, double letter_ems) {
    const std::lock_guard lock(mutex_);
    const auto key = std::make_pair(stand_in, pixels);
    if (auto it = stretch_.find(key); it != stretch_.end()) return it->second;
    QFont face(stand_in);
    face.setPixelSize(pixels);
    const double measured = QFontMetricsF(face).horizontalAdvance(kLetters) / 52.0 / pixels;
    const int stretch = frm::StretchFor(measured, letter_ems);
    stretch_.emplace(key, stretch);
    return stretch;
  }

 private:
  QHash<QString, Row> rows_;
  QSet<QString> installed_;
  std::mutex mutex_;
  std::map<std::pair<QString, int>, int> stretch_;
};

Table& TheTable() {
  static Table table;
  return table;
}

double ScreenDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
}

}  // namespace

QFont DesignerFont(const frm::FontModel& desc) {
  const QString name = QString::fromStdString(desc.name);
  QFont font(name);
  const double points = desc.size > 0 ? desc.size : 8.25;
  font.setPointSizeF(points);
  font.setBold(desc.bold);
  font.setItalic(desc.italic);
  font.setUnderline(desc.underline);
  font.setStrikeOut(desc.strikethrough);
  if (QGuiApplication::instance() == nullptr) return font;

  Table& table = TheTable();
  const Row row = table.Find(name);
  if (row.stand_in.isEmpty() || table.Installed(name)) return font;
  // The designer's name stays first, so the font reads back as the file gave it.
  font.setFamilies({name, row.stand_in});
  if (row.letter_ems > 0) {
    const int pixels = std::max(1, static_cast<int>(std::lround(points * ScreenDpi() / 72.0)));
    const int stretch = table.Stretch(row.stand_in, pixels, row.letter_ems);
    if (stretch != 100) font.setStretch(stretch);
  }
  return font;
}

QString StandInFamily(std::string_view designer_name) {
  if (QGuiApplication::instance() == nullptr) return {};
  const QString name =
      QString::fromUtf8(designer_name.data(), static_cast<qsizetype>(designer_name.size()));
  return TheTable().Find(name).stand_in;
}

}  // namespace morphel::qtfrm
