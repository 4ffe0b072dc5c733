// How many single-line captions are wider than their control in Qt windows built from form
// files. Two steps, two processes, so that the reference faces of the first never reach the
// window builder of the second:
//
//   caption_fit generate DIR [FORMS] [DRAW]   writes FORMS dense dialogs (default 200) into DIR
//       (DRAW numbers the random draw, default 23: the same number writes the same forms),
//       each control sized as a designer sizes it for its caption in the designer's own face
//       (Wine's bitmap-metric MS Sans Serif and Tahoma, Liberation for Arial, Times New Roman
//       and Courier New), from snug to roomy;
//   caption_fit measure DIR [--list] [--shown] builds every DIR/*.frm with qtfrm::BuildWindow and
//       counts the captions wider than their control's text area: at design size, or with
//       --shown as the window first shows with its component (sized by the ratio of this
//       screen to the designer's, the fonts with it).
//
// Run offscreen: QT_QPA_PLATFORM=offscreen build/dev/adapters/qtfrm/bench/caption_fit ...
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "morphel/qtfrm/window.h"

namespace {

namespace fs = std::filesystem;

// ---- generate ----------------------------------------------------------------------------

const std::vector<std::string> kWords = {
    "Auto",     "Replace",  "Selection",   "Quote",    "results",   "Match",   "case",
    "Whole",    "words",    "only",        "File",     "name",      "Look",    "in",
    "Save",     "as",       "type",        "Open",     "read-only", "Find",    "next",
    "Print",    "range",    "Copies",      "Collate",  "Pages",     "From",    "To",
    "Options",  "Advanced", "Default",     "Settings", "Show",      "hidden",  "files",
    "Customer", "Address",  "City",        "Postal",   "code",      "Phone",   "number",
    "Invoice",  "date",     "Amount",      "due",      "Tax",       "rate",    "Total",
    "Discount", "Include",  "archived",    "records",  "Backup",    "before",  "update",
    "Server",   "Database", "User",        "Password", "Remember",  "me",      "Connect",
    "Timeout",  "seconds",  "Retry",       "Log",      "errors",    "Warn",    "when",
    "empty",    "Delete",   "selected",    "items",    "Move",      "Up",      "Down",
    "Apply",    "Browse",   "Refresh",     "Export",   "Import",    "Preview", "Report",
    "Enabled",  "Visible",  "Width",       "Height",   "Color",     "Font",    "Style",
    "Bold",     "Italic",   "Underline",   "Wrap",     "text",      "Sort",    "ascending",
    "Filter",   "by",       "Status",      "Active",   "Closed",    "Pending", "Quantity",
    "Unit",     "price",    "Description", "Notes",    "Start",     "End",     "Interval"};

// Button captions used as they stand, chosen by Caption for about a third of the buttons. An
// ampersand marks the access key and takes no width, so Shown drops it before measuring.
const std::vector<std::string> kButtons = {
    "&OK",     "Cancel",   "&Apply",     "&Help",    "&Close",       "&Browse...",
    "&Next >", "< &Back",  "&Finish",    "&Delete",  "&New",         "&Edit",
    "&Save",   "Print...", "&Find Next", "&Replace", "Replace &All", "&Options >>"};

// Joins what the form file says with what sizes the controls: `name`, `size` and `bold` are
// written into the .frm, while `reference` only measures captions and never reaches the file.
struct Face {
  const char* name;  // as the designer writes it
  double size;       // points
  bool bold;
  QFont reference;  // how the designer's screen measured it
};

// Works in pixels, so the widths do not depend on the dpi of the screen this runs on: 8.25 points
// give 8.25 * 96 / 72 = 11 pixels, 9.75 points give 13.
QFont Reference(const QString& family, double size, bool bold) {
  QFont font(family);
  font.setPixelSize(static_cast<int>(std::lround(size * 96.0 / 72.0)));
  font.setBold(bold);
  font.setKerning(false);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

// Needs the QApplication to exist, the Wine fonts under this path and the Liberation families
// installed. For a family it does not have Qt picks a substitute, and the designed widths then
// follow that one.
std::vector<Face> Faces() {
  const QString wine = QStringLiteral("/usr/share/wine/fonts/");
  QFontDatabase::addApplicationFont(wine + QStringLiteral("ms_sans_serif.ttf"));
  QFontDatabase::addApplicationFont(wine + QStringLiteral("tahoma.ttf"));
  QFontDatabase::addApplicationFont(wine + QStringLiteral("tahomabd.ttf"));
  QFont sans_serif(QStringLiteral("MS Sans Serif"));  // its one strike: 8 points at 96 dpi
  // Set directly, because Reference would ask for 11 pixels at 8.25 points and not for the 13 of
  // the strike.
  sans_serif.setPixelSize(13);
  // The repeated rows are weights: Generate draws a row evenly, so 6 rows of 12 give MS Sans Serif
  // to about half of the forms. Adding or removing a row changes the forms of every draw number.
  return {
      {"MS Sans Serif", 8.25, false, sans_serif},
      {"MS Sans Serif", 8.25, false, sans_serif},
      {"MS Sans Serif", 8.25, false, sans_serif},
      {"MS Sans Serif", 8.25, false, sans_serif},
      {"MS Sans Serif", 8.25, false, sans_serif},
      {"MS Sans Serif", 8.25, false, sans_serif},
      {"Tahoma", 8.25, false, Reference("Tahoma", 8.25, false)},
      {"Tahoma", 8.25, true, Reference("Tahoma", 8.25, true)},
      {"Arial", 8.25, false, Reference("Liberation Sans", 8.25, false)},
      {"Arial", 9.75, true, Reference("Liberation Sans", 9.75, true)},
      {"Times New Roman", 9.75, false, Reference("Liberation Serif", 9.75, false)},
      {"Courier New", 9.75, false, Reference("Liberation Mono", 9.75, false)},
  };
}

// `kind` is the index shared with the tables in Generate: 0 label, 1 button, 2 check box, 3 option
// button. Each call of `rng` moves the sequence on, so a draw added, dropped or reordered here
// changes everything generated after it.
std::string Caption(std::mt19937& rng, int kind) {
  if (kind == 1 && rng() % 3 == 0) return kButtons[rng() % kButtons.size()];
  // One or two words on a button, one to four on the other kinds.
  const int count = 1 + static_cast<int>(rng() % (kind == 1 ? 2 : 4));
  std::string text;
  for (int i = 0; i < count; ++i) {
    std::string word = kWords[rng() % kWords.size()];
    if (i == 0) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    if (!text.empty()) text += ' ';
    text += word;
  }
  // The position is at most size - 1, so the ampersand always has a character after it: position 5
  // turns "Save as" into "Save &as". It goes in before the colon or the dots are added.
  if (rng() % 3 == 0) text.insert(rng() % text.size(), "&");
  if (kind == 0 && rng() % 2 == 0) text += ':';
  if (kind == 1 && rng() % 6 == 0) text += "...";
  return text;
}

// Removing every ampersand is enough here, as no generated caption has a doubled one, which would
// stand for a literal ampersand. Measure strips its texts the same way, so both steps compare the
// same characters.
QString Shown(const std::string& caption) {
  QString text = QString::fromStdString(caption);
  text.remove(QLatin1Char('&'));
  return text;
}

// `indent` is the depth of the block itself, three spaces in a form and six in a control; the
// properties inside go three deeper.
std::string FontBlock(const Face& face, const char* indent) {
  const std::string in(indent);
  char size[32];
  std::snprintf(size, sizeof size, "%.2f", face.size);
  return in + "BeginProperty Font\n" + in + "   Name            =   \"" + face.name + "\"\n" + in +
         "   Size            =   " + size + "\n" + in + "   Charset         =   0\n" + in +
         "   Weight          =   " + (face.bold ? "700" : "400") + "\n" + in +
         "   Underline       =   0   'False\n" + in + "   Italic          =   0   'False\n" + in +
         "   Strikethrough   =   0   'False\n" + in + "EndProperty\n";
}

// A designer's width for a caption `text` pixels wide: labels often AutoSize or snug, buttons
// with their margins, check and option boxes with the 13-pixel box and its gap before the text.
int DesignWidth(std::mt19937& rng, int kind, int text, bool& auto_size) {
  // Both ends are included: pick(0, 3) gives 0, 1, 2 or 3.
  auto pick = [&](int lo, int hi) { return lo + static_cast<int>(rng() % (hi - lo + 1)); };
  auto_size = false;
  // One roll from 0 to 99 picks the case, so the limits below read as percentages.
  const int roll = static_cast<int>(rng() % 100);
  switch (kind) {
    case 0:  // label
      // An AutoSize label has no spare pixel, so a face that runs even one pixel wider when
      // measured counts as too wide.
      if (roll < 30) return auto_size = true, text;
      return text + (roll < 60 ? pick(0, 3) : pick(4, 60));
    case 1:  // button
      // Below 60 the button is at least 75 pixels wide: a 30-pixel text with 8 added becomes 75,
      // not 38, while an 80-pixel text stays at 88. From 60 on the margin alone decides.
      return std::max(text + (roll < 25 ? pick(6, 9) : pick(10, 40)), roll < 60 ? 75 : 0);
    default:  // check box, option button
      // 17 is the 13-pixel box and a gap of 4; the rest is spare room after the text.
      return 17 + text + (roll < 35 ? pick(0, 3) : pick(4, 50));
  }
}

// Lays the controls out in rows, in pixels, and collects their blocks in `body` first, because the
// form's client size stands before them in the file and is known only after the last one. A file
// of the same name is overwritten; other .frm files already in `dir` stay and are measured too.
int Generate(const fs::path& dir, int forms, unsigned draw) {
  fs::create_directories(dir);
  const std::vector<Face> faces = Faces();
  // The standard fixes the sequence of mt19937, and plain remainders keep the choices the same
  // with every library, which its distributions would not. One generator serves all forms in turn,
  // so a larger `forms` leaves the earlier ones unchanged.
  std::mt19937 rng(draw);
  // This table, the prefixes and the heights are all indexed by `kind` and must keep the same
  // order.
  const char* const kClasses[] = {"VB.Label", "VB.CommandButton", "VB.CheckBox", "VB.OptionButton"};
  const char* const kPrefixes[] = {"lbl", "cmd", "chk", "opt"};
  const int kHeights[] = {17, 25, 17, 17};
  for (int f = 0; f < forms; ++f) {
    const Face& face = faces[rng() % faces.size()];
    const QFontMetricsF metrics(face.reference);
    std::string body;
    int top = 8, left = 8, row_height = 0, right = 0, index = 0;
    const int columns = 2 + static_cast<int>(rng() % 3);
    const int count = 10 + static_cast<int>(rng() % 14);
    for (int c = 0; c < count; ++c) {
      const int kind = static_cast<int>(rng() % 4);
      const std::string caption = Caption(rng, kind);
      // Rounded up, so that a label sized exactly to its text is never narrower than the
      // fractional advance.
      const int text = static_cast<int>(std::ceil(metrics.horizontalAdvance(Shown(caption))));
      bool auto_size = false;
      const int width = DesignWidth(rng, kind, text, auto_size);
      // Labels vary from 15 to 17 pixels in height; the other kinds keep the height of the table.
      const int height = kHeights[kind] + (kind == 0 ? static_cast<int>(rng() % 3) - 2 : 0);
      body += "   Begin " + std::string(kClasses[kind]) + " " + kPrefixes[kind] +
              std::to_string(index) + "\n";
      if (auto_size) body += "      AutoSize        =   -1  'True\n";
      body += "      Caption         =   \"" + caption + "\"\n";
      // A control in plain MS Sans Serif, the Visual Basic default, gets no font block of its own.
      // The string_view makes this a comparison of text and not of pointers.
      if (std::string_view(face.name) != "MS Sans Serif" || face.bold) {
        body += FontBlock(face, "      ");
      }
      // The file holds twips: 1440 to the inch at 96 dpi is 15 per pixel, so a height of 17 is
      // written as 255. Measure builds at 96 dpi to get the same pixels back.
      body += "      Height          =   " + std::to_string(height * 15) + "\n";
      body += "      Left            =   " + std::to_string(left * 15) + "\n";
      body += "      TabIndex        =   " + std::to_string(index) + "\n";
      body += "      Top             =   " + std::to_string(top * 15) + "\n";
      body += "      Width           =   " + std::to_string(width * 15) + "\n   End\n";
      ++index;
      // The gap of 8 is added before `right` is taken, so the form keeps an 8-pixel margin beside
      // its widest row.
      left += width + 8;
      right = std::max(right, left);
      row_height = std::max(row_height, height);
      // A full row moves `top` down by its tallest control and 6 more. With 3 columns this happens
      // after the controls 2, 5, 8 and so on.
      if ((c + 1) % columns == 0) {
        top += row_height + 6;
        left = 8;
        row_height = 0;
      }
    }
    // After a full last row `row_height` is 0 and only the bottom margin is added; otherwise the
    // unfinished row counts as well.
    top += row_height + 8;
    char name[32];
    std::snprintf(name, sizeof name, "frmFit%03d", f);
    std::ofstream out(dir / (std::string(name) + ".frm"), std::ios::binary);
    // The form's caption is its face, such as "Tahoma 8.25 bold". Measure reads it back as the
    // window title to group its counts, so the face needs no other record.
    out << "VERSION 5.00\nBegin VB.Form " << name << "\n   Caption         =   \"" << face.name
        << " " << face.size << (face.bold ? " bold" : "") << "\"\n"
        << "   ClientHeight    =   " << top * 15 << "\n   ClientLeft      =   60\n"
        << "   ClientTop       =   345\n   ClientWidth     =   " << right * 15 << "\n"
        << FontBlock(face, "   ") << "   ScaleHeight     =   " << top * 15
        << "\n   ScaleWidth      =   " << right * 15 << "\n"
        << body << "End\n";
  }
  std::printf("wrote %d forms into %s\n", forms, dir.string().c_str());
  return 0;
}

// ---- measure -----------------------------------------------------------------------------

// The width the style leaves for the caption.
int TextArea(const QWidget& widget) {
  // contentsRect already leaves out the label's frame, but not its margin, which is taken off on
  // both sides.
  if (auto* label = qobject_cast<const QLabel*>(&widget)) {
    return label->contentsRect().width() - 2 * label->margin();
  }
  if (auto* button = qobject_cast<const QPushButton*>(&widget)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = button->rect();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
  }
  // Whatever is not a check box is treated as an option button here, so callers pass only the four
  // kinds that Measure counts.
  const bool check = qobject_cast<const QCheckBox*>(&widget) != nullptr;
  QStyleOptionButton option;
  option.initFrom(&widget);
  option.rect = widget.rect();
  return widget.style()
      ->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                       &option, &widget)
      .width();
}

// QAbstractButton covers push buttons, check boxes and option buttons alike.
QString TextOf(const QWidget& widget) {
  if (auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
  return {};
}

// Builds the windows one at a time and counts each caption by kind, by face and in total. The
// first file that cannot be built ends the run with 1, before any totals are printed.
int Measure(const fs::path& dir, bool list, bool shown) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() == ".frm") files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting keeps the --list output in the same order from run to
  // run.
  std::sort(files.begin(), files.end());
  std::map<std::string, std::pair<int, int>> by_kind;  // kind -> (captions, too wide)
  std::map<std::string, std::pair<int, int>> by_face;
  int captions = 0, wide = 0;
  for (const fs::path& file : files) {
    morphel::qtfrm::WindowOptions options;
    options.attach = shown;
    // Fixed, not taken from the screen, so that 15 twips are one pixel as they were in Generate.
    options.dpi = 96;
    auto window = morphel::qtfrm::BuildWindow(file, options);
    if (!window) {
      std::fprintf(stderr, "%s\n", window.error().c_str());
      return 1;
    }
    // The first show is the form's Load, where the component changes sizes and fonts. The pending
    // events have to run before any width is read.
    if (shown) {
      window->widget()->show();
      QApplication::processEvents();
    }
    const QString face = window->widget()->windowTitle();
    for (QWidget* widget : window->widget()->findChildren<QWidget*>()) {
      const bool auto_size = widget->property("autoSize").toBool();
      const char* kind = qobject_cast<QLabel*>(widget) ? (auto_size ? "label, AutoSize" : "label")
                         : qobject_cast<QPushButton*>(widget)  ? "button"
                         : qobject_cast<QCheckBox*>(widget)    ? "check box"
                         : qobject_cast<QRadioButton*>(widget) ? "option button"
                                                               : nullptr;
      if (kind == nullptr) continue;
      QString text = TextOf(*widget);
      // One advance says nothing about a text of several lines, so those are left out of the
      // counts, as are empty ones.
      if (text.isEmpty() || text.contains(QLatin1Char('\n'))) continue;
      text.remove(QLatin1Char('&'));
      // Uses the font the widget has now, which with --shown is the one already scaled. A caption
      // exactly as wide as its room still fits.
      const int need = QFontMetrics(widget->font()).horizontalAdvance(text);
      const int room = TextArea(*widget);
      const bool too_wide = need > room;
      ++captions;
      ++by_kind[kind].first;
      ++by_face[face.toStdString()].first;
      if (!too_wide) continue;
      ++wide;
      ++by_kind[kind].second;
      ++by_face[face.toStdString()].second;
      if (list) {
        std::printf("%s %s \"%s\": %d > %d px (%s)\n", file.filename().string().c_str(), kind,
                    text.toUtf8().constData(), need, room,
                    widget->font().family().toUtf8().constData());
      }
    }
  }
  // The test of `n.first` avoids a division by zero in the "all" line when no caption was counted.
  auto line = [](const std::string& what, std::pair<int, int> n) {
    std::printf("  %-24s %5d captions, %4d wider than their control (%.1f %%)\n", what.c_str(),
                n.first, n.second, n.first ? 100.0 * n.second / n.first : 0.0);
  };
  std::printf("%zu forms\n", files.size());
  for (const auto& [kind, n] : by_kind) line(kind, n);
  for (const auto& [face, n] : by_face) line(face, n);
  line("all", {captions, wide});
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Comes before the arguments are copied, because QApplication takes Qt's own options, such as
  // -platform, out of `argc` and `argv`. The fonts need it as well.
  QApplication app(argc, argv);
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() >= 2 && args[0] == "generate") {
    const int forms = args.size() > 2 ? std::stoi(args[2]) : 200;
    const unsigned draw = args.size() > 3 ? static_cast<unsigned>(std::stoul(args[3])) : 23u;
    return Generate(args[1], forms, draw);
  }
  if (args.size() >= 2 && args[0] == "measure") {
    const auto has = [&](std::string_view flag) {
      // The search starts after the directory, so the flags may come in any order but a directory
      // is never taken for one.
      return std::find(args.begin() + 2, args.end(), flag) != args.end();
    };
    return Measure(args[1], has("--list"), has("--shown"));
  }
  std::fprintf(stderr,
               "usage: caption_fit generate DIR [FORMS] [DRAW] | measure DIR [--list] [--shown]\n");
  // Differs from the 1 that Measure returns for a form it could not build.
  return 2;
}
