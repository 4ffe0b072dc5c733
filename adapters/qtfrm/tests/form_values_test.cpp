// Colours, menu shortcuts and input masks as the form file writes them and as Qt takes them.
#include <gtest/gtest.h>

#include <QApplication>

#include "../src/form_values.h"
#include "../src/widget_kinds.h"

namespace morphel::qtfrm {
namespace {

// A plain number must give a colour and no role. A system colour number must give a palette role,
// with the colour read from the palette passed in.
TEST(FormValues, ColorsAreRgbOrPaletteRoles) {
  const QPalette palette = QApplication::palette();
  struct Case {
    double number;
    std::optional<QPalette::ColorRole> role;
    QColor color;
  };
  // In 0x00FF8000 the low byte 00 is red, 80 is green (128) and FF is blue (255). -2147483643 is
  // -2147483648 + 5, a system colour read as a signed Long, while 2147483663 is 2147483648 + 15,
  // written unsigned; both forms must reach a role.
  const Case cases[] = {
      {0x000000FF, std::nullopt, QColor(255, 0, 0)},    // &H000000FF& red: BGR order
      {0x00FF8000, std::nullopt, QColor(0, 128, 255)},  // blue-ish
      {-2147483643.0, QPalette::Base, {}},              // &H80000005& window background
      {-2147483640.0, QPalette::Text, {}},              // &H80000008& window text
      {2147483663.0, QPalette::Button, {}},             // &H8000000F& written unsigned
      {-2147483636.0, QPalette::Dark, {}},              // &H8000000C& application workspace
  };
  for (const Case& c : cases) {
    const auto color = ColorOf(c.number, palette);
    ASSERT_TRUE(color.has_value()) << c.number;
    EXPECT_EQ(color->role, c.role) << c.number;
    // For a role the expected colour comes from the same palette, so the check holds under any
    // desktop theme.
    EXPECT_EQ(color->color, c.role ? palette.color(*c.role) : c.color) << c.number;
  }
  // 16777216 is one past 0xFFFFFF, the largest 24-bit colour, and 1e300 fits in no integer type.
  for (double bad : {-1.0, 16777216.0, -2147483548.0 /* &H80000064& no such colour */, 1e300}) {
    EXPECT_FALSE(ColorOf(bad, palette).has_value()) << bad;
  }
}

TEST(FormValues, MenuShortcuts) {
  // The last five rows give an empty sequence, not a partial one: no text, a modifier without a
  // key, an unknown key name, an unclosed brace and an unaccepted character.
  const std::pair<const char*, QKeySequence> cases[] = {
      {"^S", QKeySequence(Qt::CTRL | Qt::Key_S)},
      {"{F2}", QKeySequence(Qt::Key_F2)},
      {"^{F12}", QKeySequence(Qt::CTRL | Qt::Key_F12)},
      {"+{DEL}", QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
      {"%{BKSP}", QKeySequence(Qt::ALT | Qt::Key_Backspace)},
      {"^+A", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A)},
      {"{insert}", QKeySequence(Qt::Key_Insert)},
      {"", QKeySequence()},
      {"^", QKeySequence()},
      {"{F13}", QKeySequence()},
      {"{F2", QKeySequence()},
      {"^?", QKeySequence()},
  };
  for (const auto& [written, expected] : cases) {
    EXPECT_EQ(ShortcutOf(written), expected) << written;
  }
}

TEST(FormValues, InputMasks) {
  const std::pair<const char*, const char*> cases[] = {
      {"(###) ###-####", "(999) 999-9999"},
      {"##/##/####", "99/99/9999"},
      {"999", "000"},
      {"?"
       "?-&&&",
       "AA-XXX"},
      {">AAaa<CC", ">NNnn<xx"},
      {"\\#99", "\\#00"},
      {"H-D", "\\H-\\D"},  // Qt's own meta characters stay literal
      {"€ ###", "€ 999"},  // letters beyond ASCII pass whole
      {"ab\\", "n\\b"},    // a trailing escape has nothing to escape
  };
  for (const auto& [mask, expected] : cases) {
    EXPECT_EQ(InputMaskOf(mask), QString::fromUtf8(expected)) << mask;
  }
}

TEST(WidgetKinds, ClassesMapToWidgetsAndUnknownOnesToPlaceholders) {
  const std::pair<const char*, WidgetKind> cases[] = {
      {"VB.CommandButton", WidgetKind::Button},
      {"vb.textbox", WidgetKind::Text},
      {"VB.Timer", WidgetKind::Invisible},
      {"TabDlg.SSTab", WidgetKind::TabbedBox},
      {"ComctlLib.ListView", WidgetKind::ListView},
      {"MSComCtl2.DTPicker", WidgetKind::DatePicker},
      {"Project1.ctlPanel", WidgetKind::Placeholder},
      {"", WidgetKind::Placeholder},
  };
  for (const auto& [cls, kind] : cases) EXPECT_EQ(KindOf(cls), kind) << cls;
  // An unknown class may have controls nested in it, so its placeholder has to be able to hold
  // them.
  EXPECT_TRUE(IsContainerKind(WidgetKind::Placeholder));
  EXPECT_FALSE(IsContainerKind(WidgetKind::TabStrip));
}

}  // namespace
}  // namespace morphel::qtfrm
