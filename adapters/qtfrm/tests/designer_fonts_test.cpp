// The designer's font families on a machine that has none of them: which face draws each, and
// that a caption sized for the original still fits its control.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <string>

#include "../src/designer_fonts.h"
#include "morphel/frm/reader.h"
#include "morphel/qtfrm/window.h"

namespace {

using morphel::qtfrm::DesignerFont;
using morphel::qtfrm::StandInFamily;

// Whether `family` can be drawn, once the table has registered the faces fontconfig does not
// list (Wine's).
bool Installed(const QString& family) {
  StandInFamily("MS Sans Serif");
  return QFontDatabase::families().contains(family);
}

struct StandInCase {
  const char* designer_name;
  const char* stand_in;
  const char* package;
};

TEST(DesignerFonts, EachClassicFamilyHasItsStandIn) {
  const StandInCase cases[] = {
      {"MS Sans Serif", "Liberation Sans", "fonts-liberation2"},
      {"ms sans serif", "Liberation Sans", "fonts-liberation2"},
      {"MS Shell Dlg", "Liberation Sans", "fonts-liberation2"},
      {"Small Fonts", "Liberation Sans", "fonts-liberation2"},
      {"Arial", "Liberation Sans", "fonts-liberation2"},
      {"Times New Roman", "Liberation Serif", "fonts-liberation2"},
      {"Courier New", "Liberation Mono", "fonts-liberation2"},
      {"Tahoma", "Tahoma", "fonts-wine"},
      {"Verdana", "DejaVu Sans", "fonts-dejavu-core"},
      {"Calibri", "Carlito", "fonts-crosextra-carlito"},
      {"新細明體", "AR PL UMing TW", "fonts-arphic-uming"},
      {"PMingLiU", "AR PL UMing TW", "fonts-arphic-uming"},
      {"宋体", "AR PL UMing CN", "fonts-arphic-uming"},
      {"ＭＳ ゴシック", "IPAGothic", "fonts-ipafont-gothic"},
      {"MS PGothic", "IPAPGothic", "fonts-ipafont-gothic"},
      {"MS Mincho", "IPAMincho", "fonts-ipafont-mincho"},
      {"굴림", "UnDotum", "fonts-unfonts-core"},
      {"Batang", "UnBatang", "fonts-unfonts-core"},
  };
  std::string missing;
  for (const StandInCase& c : cases) {
    const QString stand_in = QString::fromUtf8(c.stand_in);
    if (!Installed(stand_in)) {
      if (missing.find(c.package) == std::string::npos) missing += std::string(" ") + c.package;
      continue;
    }
    EXPECT_EQ(StandInFamily(c.designer_name), stand_in) << c.designer_name;
    const QFont font = DesignerFont({.name = c.designer_name, .size = 9});
    // The font reads back as the file named it, and is drawn by the stand-in.
    EXPECT_EQ(font.family(), QString::fromUtf8(c.designer_name));
    EXPECT_EQ(QFontInfo(font).family(), stand_in) << c.designer_name;
  }
  if (!missing.empty()) {
    GTEST_SKIP() << "font packages not installed (scripts/deps.sh test installs them):" << missing;
  }
}

TEST(DesignerFonts, NamesOfNoRowAreLeftOrDrawnNarrow) {
  if (!Installed(QStringLiteral("Liberation Sans")) || !Installed(QStringLiteral("DejaVu Sans"))) {
    GTEST_SKIP() << "fonts-liberation2 or fonts-dejavu-core not installed (scripts/deps.sh test)";
  }
  // An installed family is the one it names; an unknown one is drawn as Arial, not as the wider
  // fallback.
  EXPECT_EQ(QFontInfo(DesignerFont({.name = "DejaVu Sans"})).family(), "DejaVu Sans");
  EXPECT_EQ(DesignerFont({.name = "DejaVu Sans"}).stretch(), QFont::AnyStretch);
  EXPECT_EQ(QFontInfo(DesignerFont({.name = "Zapfino Extra Wide"})).family(), "Liberation Sans");
}

TEST(DesignerFonts, BitmapFamiliesTakeTheOriginalsLetterWidths) {
  if (!Installed(QStringLiteral("Liberation Sans"))) {
    GTEST_SKIP() << "fonts-liberation2 not installed (scripts/deps.sh test installs it)";
  }
  const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // The original's A-Z a-z at 96 dpi over its em, in pixels: a little narrower (so
  // that snug captions still fit), never wider.
  const struct {
    const char* name;
    double size;
    double letters_px;
  } cases[] = {
      {"MS Sans Serif", 8.25, 323},
      {"MS Sans Serif", 12, 323.0 * 16 / 11},
      {"Small Fonts", 6.75, 283},
  };
  for (const auto& c : cases) {
    QFont font = DesignerFont({.name = c.name, .size = static_cast<float>(c.size)});
    const double scale = QFontInfo(font).pixelSize() / std::round(c.size * 96 / 72);
    const double width = QFontMetricsF(font).horizontalAdvance(letters) / scale;
    EXPECT_LE(width, c.letters_px * 0.98) << c.name << " " << c.size;
    EXPECT_GE(width, c.letters_px * 0.95) << c.name << " " << c.size;
  }
  // Bold is as much wider than regular as the stand-in's bold is.
  const QFont regular = DesignerFont({.name = "MS Sans Serif"});
  EXPECT_LT(regular.stretch(), 100);
  EXPECT_EQ(DesignerFont({.name = "MS Sans Serif", .bold = true}).stretch(), regular.stretch());
}

// The room a check box, option button, label or button leaves for its caption.
int TextArea(const QWidget& widget) {
  if (auto* label = qobject_cast<const QLabel*>(&widget)) return label->contentsRect().width();
  QStyleOptionButton option;
  option.initFrom(&widget);
  option.rect = widget.rect();
  const QStyle::SubElement element =
      qobject_cast<const QPushButton*>(&widget) ? QStyle::SE_PushButtonContents
      : qobject_cast<const QCheckBox*>(&widget) ? QStyle::SE_CheckBoxContents
                                                : QStyle::SE_RadioButtonContents;
  return widget.style()->subElementRect(element, &option, &widget).width();
}

TEST(DesignerFonts, SnugCaptionsFitTheirControls) {
  if (!Installed(QStringLiteral("Liberation Sans")) || !Installed(QStringLiteral("Tahoma"))) {
    GTEST_SKIP() << "fonts-liberation2 or fonts-wine not installed (scripts/deps.sh test)";
  }
  // Widths in pixels as the designer gave them: the caption's width in the original face,
  // plus the 13-pixel box and its 4-pixel gap for check and option boxes.
  const std::string font_block =
      "   BeginProperty Font\n      Name = \"Tahoma\"\n      Size = 8.25\n   EndProperty\n";
  const struct {
    const char* cls;
    const char* name;
    const char* caption;
    int width;
    bool tahoma;
  } cases[] = {
      {"VB.CheckBox", "chkAuto", "Auto Repla&ce", 17 + 65, false},
      {"VB.CheckBox", "chkQuote", "&Quote results", 17 + 62, false},
      {"VB.OptionButton", "optSelection", "Replace &Selection", 17 + 87, false},
      {"VB.Label", "lblWhole", "Match whole word only", 109, false},
      {"VB.Label", "lblFile", "File &name:", 48, false},
      {"VB.CommandButton", "cmdReplace", "Replace Selection", 87 + 6, false},
      {"VB.CheckBox", "chkTahoma", "Match whole word only", 17 + 113, true},
      {"VB.Label", "lblTahoma", "Quote results", 65, true},
  };
  std::string text =
      "VERSION 5.00\nBegin VB.Form frmFit\n   ClientWidth = 4500\n"
      "   ClientHeight = 3600\n";
  int top = 120;
  for (const auto& c : cases) {
    text += std::string("   Begin ") + c.cls + " " + c.name + "\n      Caption = \"" + c.caption +
            "\"\n" + (c.tahoma ? font_block : "") +
            "      Left = 120\n      Top = " + std::to_string(top) +
            "\n      Width = " + std::to_string(c.width * 15) + "\n      Height = 255\n   End\n";
    top += 360;
  }
  text += "End\n";
  auto document = morphel::frm::ParseDocument(text, "fit.frm");
  ASSERT_TRUE(document) << document.error().Message();
  morphel::qtfrm::WindowOptions options;
  options.attach = false;
  options.dpi = 96;
  auto window = morphel::qtfrm::BuildWindow(*document, "fit.frm", options);
  ASSERT_TRUE(window) << window.error();
  for (const auto& c : cases) {
    auto* widget = window->widget()->findChild<QWidget*>(QString::fromUtf8(c.name));
    ASSERT_NE(widget, nullptr) << c.name;
    ASSERT_EQ(widget->width(), c.width) << c.name;
    QString caption = QString::fromUtf8(c.caption);
    caption.remove(QLatin1Char('&'));
    EXPECT_LE(QFontMetrics(widget->font()).horizontalAdvance(caption), TextArea(*widget))
        << c.name << " \"" << c.caption << "\" in " << widget->font().family().toStdString();
  }
}

}  // namespace
