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

namespace morphel::qtfrm {

namespace {

// Form files name the families of the Windows they were designed on; few of them exist here.
// Each row: the names a file may give (English and as the localized designer writes them),
// the faces that draw them (the first installed one wins), and the average advance of the 52
// letters A-Z a-z in ems, which Windows uses for its dialog units, for the families whose
// stand-in is not metric-compatible. Zero: the stand-in has the original's widths.
struct Family {
  const char* names;      // '|' between names
  const char* stand_ins;  // '|' between faces, in order of preference
  double letter_ems;
};

// The letter widths of the originals, at 96 dpi:
//   MS Sans Serif, 8 pt: 13 px cell on an 11 px em, 'x' 5 px (its average width), widest 11 px;
//     A-Z 188 px, a-z 135 px (dialog base unit 6 x 13): 323 / 52 / 11 = 0.5647 em.
//   MS Serif: the same cell and average width; no finer figure is used.
//   System, 10 pt: 16 px cell on a 13 px em, A-Z 240 px, a-z 189 px: 0.6346 em.
//   Small Fonts, 7 pt: 11 px cell on a 9 px em, A-Z 166 px, a-z 117 px: 0.6047 em.
//   Tahoma: 0.5472 em (A-Z 173.7 px, a-z 139.5 px at 11 px), should its metric clone be missing.
//   Verdana: 0.6169 em (as Bitstream Vera, whose widths it shares).
//   Lucida Console: every advance 1234 / 2048 em.
// Microsoft Sans Serif, the outline heir of MS Sans Serif, keeps its widths at 8 pt.
constexpr Family kFamilies[] = {
    {"MS Sans Serif|MS Shell Dlg|Microsoft Sans Serif|Helv", "Liberation Sans|Arimo|Nimbus Sans",
     0.5647},
    {"MS Serif|Tms Rmn", "Liberation Serif|Tinos|Nimbus Roman", 0.5647},
    {"System", "Liberation Sans|Arimo|Nimbus Sans", 0.6346},
    {"Small Fonts", "Liberation Sans|Arimo|Nimbus Sans", 0.6047},
    {"Tahoma|MS Shell Dlg 2", "Tahoma|Liberation Sans|Nimbus Sans", 0.5472},
    {"Arial|Helvetica", "Liberation Sans|Arimo|Nimbus Sans", 0},
    {"Arial Narrow", "Liberation Sans Narrow|Nimbus Sans Narrow", 0},
    {"Times New Roman|Times", "Liberation Serif|Tinos|Nimbus Roman", 0},
    {"Courier New|Courier|Fixedsys|Terminal", "Liberation Mono|Cousine|Nimbus Mono PS", 0},
    {"Lucida Console|Lucida Sans Typewriter", "Liberation Mono|Cousine|Nimbus Mono PS",
     1234.0 / 2048.0},
    {"Verdana", "DejaVu Sans|Bitstream Vera Sans", 0.6169},
    {"Segoe UI|Trebuchet MS|Lucida Sans Unicode|Franklin Gothic Medium",
     "Liberation Sans|Arimo|Nimbus Sans", 0},
    {"Calibri", "Carlito|Liberation Sans", 0},
    {"Cambria", "Caladea|Liberation Serif", 0},
    {"Georgia|Book Antiqua|Garamond|Palatino Linotype", "Liberation Serif|Nimbus Roman", 0},
    {"Comic Sans MS", "Comic Neue|Liberation Sans", 0},
    {"Symbol", "Symbol|Standard Symbols PS", 0},
    {"Wingdings", "Wingdings", 0},
    {"Webdings", "Webdings", 0},
    {"Marlett", "Marlett", 0},
    {"新細明體|PMingLiU|細明體|MingLiU|新细明体|细明体", "AR PL UMing TW|AR PL UMing HK", 0},
    {"標楷體|DFKai-SB|标楷体", "AR PL UKai TW|AR PL UMing TW", 0},
    {"微軟正黑體|Microsoft JhengHei", "AR PL UMing TW", 0},
    {"宋体|SimSun|新宋体|NSimSun|宋體|黑体|SimHei|微软雅黑|Microsoft YaHei|楷体_GB2312|KaiTi",
     "AR PL UMing CN", 0},
    {"MS Gothic|ＭＳ ゴシック", "IPAGothic|IPAexGothic", 0},
    {"MS PGothic|ＭＳ Ｐゴシック|MS UI Gothic|Meiryo|メイリオ", "IPAPGothic|IPAexGothic", 0},
    {"MS Mincho|ＭＳ 明朝", "IPAMincho|IPAexMincho", 0},
    {"MS PMincho|ＭＳ Ｐ明朝", "IPAPMincho|IPAexMincho", 0},
    {"Gulim|굴림|GulimChe|굴림체|Dotum|돋움|DotumChe|돋움체|Malgun Gothic|맑은 고딕",
     "UnDotum|NanumGothic", 0},
    {"Batang|바탕|BatangChe|바탕체", "UnBatang|NanumMyeongjo", 0},
    {"Gungsuh|궁서|GungsuhChe|궁서체", "UnGungseo|UnBatang", 0},
};

// Where Debian's fonts-wine puts its outline faces; fontconfig does not list that folder.
constexpr const char* kWineFonts[] = {"tahoma.ttf",   "tahomabd.ttf", "symbol.ttf",
                                      "wingding.ttf", "webdings.ttf", "marlett.ttf"};

// A family of no row that is not installed either: fontconfig's fallback is wider than any
// face of the designer's, so it is drawn as the commonest one, Arial.
constexpr const char* kUnknownStandIn = "Liberation Sans";

// A stand-in's letters differ from the original's one by one even where their average is the
// same: a caption sized snugly for the original would come out a pixel too wide half of the time.
// Aiming this much below the original's average keeps such captions inside their controls.
constexpr double kSnugMargin = 0.97;

const QString kLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");

struct Row {
  QString stand_in;  // empty: none installed
  double letter_ems = 0;
};

class Table {
 public:
  Table() {
    for (const char* file : kWineFonts) {
      const QString path = QStringLiteral("/usr/share/wine/fonts/") + QLatin1String(file);
      if (QFileInfo::exists(path)) QFontDatabase::addApplicationFont(path);
    }
    const QStringList installed_list = QFontDatabase::families();
    installed_ = QSet<QString>(installed_list.begin(), installed_list.end());
    for (const Family& family : kFamilies) {
      const QStringList faces = QString::fromUtf8(family.stand_ins).split(QLatin1Char('|'));
      Row row{QString(), family.letter_ems};
      for (const QString& face : faces) {
        if (installed_.contains(face)) {
          row.stand_in = face;
          break;
        }
      }
      for (const QString& name : QString::fromUtf8(family.names).split(QLatin1Char('|'))) {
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
    if (installed_.contains(name) || !installed_.contains(QLatin1String(kUnknownStandIn))) {
      return {};
    }
    return {QLatin1String(kUnknownStandIn), 0};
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
    int stretch = 100;
    if (measured > 0) {
      stretch = std::clamp(
          static_cast<int>(std::floor(100.0 * kSnugMargin * letter_ems / measured)), 50, 200);
      if (std::abs(stretch - 100) <= 1) stretch = 100;
    }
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
