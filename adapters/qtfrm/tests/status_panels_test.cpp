// Status bar panels by their style, and a form saved minimized, in windows built from form files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QStatusBar>
#include <QTimer>

#include "../src/status_panels.h"
#include "morphel/engine/module.h"
#include "morphel/frm/reader.h"
#include "morphel/host/window_states.h"
#include "morphel/qtfrm/window.h"

namespace morphel::qtfrm {
namespace {

// Panels 1 to 8 cover styles 0 to 7, each style one less than its panel's number; Panel1 leaves
// Style out and counts as text. Panel9 repeats the Caps Lock style of Panel2 but is saved
// disabled. The time and date in TextSave are stale on purpose, so a window that showed them as
// saved would be noticed.
constexpr std::string_view kPanels = R"(VERSION 5.00
Object = "{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0"; "MSCOMCTL.OCX"
Begin VB.Form frmPanels
   Caption         =   "Panels"
   ClientHeight    =   2400
   ClientWidth     =   7200
   Begin MSComctlLib.StatusBar sbMain
      Align           =   2  'Align Bottom
      Height          =   375
      Left            =   0
      Top             =   2025
      Width           =   7200
      BeginProperty Panels {8E3867A5-8586-11D1-B16A-00C0F0283628}
         NumPanels       =   9
         BeginProperty Panel1 {8E3867AB-8586-11D1-B16A-00C0F0283628}
            AutoSize        =   1
            Text            =   "Ready"
            TextSave        =   "Ready"
         EndProperty
         BeginProperty Panel2 {8E3867AB-8586-11D1-B16A-00C0F0283628}
            Style           =   1
            TextSave        =   "CAPS"
         EndProperty
         BeginProperty Panel3 {8E3867AB-8586-11D1-B16A-00C0F0283628}
            Style           =   2
            TextSave        =   "NUM"
         EndProperty
         BeginProperty Panel4 {8E3867AB-8586-11D1-B16A-00C0F0283628}
            Style           =   3
            TextSave        =   "INS"
         EndProperty
         BeginProperty Panel5 {8E3867AB-8586-11D1-B16A-00C0F0283628}
            Style           =   4
            TextSave        =   "SCRL"
         EndProperty
         BeginProperty Panel6 {8E3867AB-8586-11D1-B16A-00C0F0283628}
            Style           =   5
            TextSave        =   "9:41"
         EndProperty
         BeginProperty Panel7 {8E3867AB-8586-11D1-B16A-00C0F0283628}
            Style           =   6
            TextSave        =   "12/31/1999"
         EndProperty
         BeginProperty Panel8 {8E3867AB-8586-11D1-B16A-00C0F0283628}
            Style           =   7
            TextSave        =   "KANA"
         EndProperty
         BeginProperty Panel9 {8E3867AB-8586-11D1-B16A-00C0F0283628}
            Style           =   1
            Enabled         =   0   'False
            TextSave        =   "CAPS"
         EndProperty
      EndProperty
   End
End
)";

// Parses and builds a form from text, without attaching the component. The module is a local that
// is gone once this returns, so a test that attaches the component cannot take its window from
// here.
Window Build(std::string_view text) {
  auto document = frm::ParseDocument(text, "test.frm");
  EXPECT_TRUE(document.has_value()) << (document ? "" : document.error().Message());
  engine::Module module;
  WindowOptions options;
  options.module = &module;
  options.attach = false;
  auto window = BuildWindow(*document, "test.frm", options);
  EXPECT_TRUE(window.has_value()) << (window ? "" : window.error());
  return std::move(*window);
}

// Panels are found by object name, numbered from 1 as in the form file: number 7 looks up
// sbMain_panel7, the date. A missing panel is a nonfatal failure and yields null.
QLabel* Panel(const Window& window, int number) {
  auto* label = window.widget()->findChild<QLabel*>(QStringLiteral("sbMain_panel%1").arg(number));
  EXPECT_NE(label, nullptr) << number;
  return label;
}

// Sends one key press straight to a widget. Delivery is synchronous, so a panel can be checked on
// the very next line.
void Press(QWidget* to, int key, const QString& text = {},
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // Each press needs a timestamp of its own, because two deliveries with the same one count as a
  // single press, as the end of the key test shows. Being static, the counter runs on across
  // calls.
  static quint64 time = 1000;
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  press.setTimestamp(++time);
  QApplication::sendEvent(to, &press);
}

TEST(QtfrmStatusPanels, StylesAndTheirTexts) {
  // Whatever is not a whole number from 0 to 7 falls back to Text: 5.5 is not cut down to 5, which
  // would be Time, and 1e300 fits no integer type, so the range has to be checked before any
  // conversion.
  const struct {
    double style;
    PanelStyle expected;
  } styles[] = {{0, PanelStyle::Text},  {1, PanelStyle::Caps},   {2, PanelStyle::Num},
                {3, PanelStyle::Ins},   {4, PanelStyle::Scroll}, {5, PanelStyle::Time},
                {6, PanelStyle::Date},  {7, PanelStyle::Kana},   {8, PanelStyle::Text},
                {-1, PanelStyle::Text}, {5.5, PanelStyle::Text}, {1e300, PanelStyle::Text}};
  for (const auto& c : styles) EXPECT_EQ(PanelStyleOf(c.style), c.expected) << c.style;

  // A fixed moment keeps the expected texts independent of the clock. They still follow the system
  // locale, so they are formatted here and not spelled out.
  const QDateTime at(QDate(2027, 1, 3), QTime(14, 5, 9));
  const QLocale locale = QLocale::system();
  const struct {
    PanelStyle style;
    QString text;
  } texts[] = {
      {PanelStyle::Text, QStringLiteral("Ready")},
      {PanelStyle::Caps, QStringLiteral("CAPS")},
      {PanelStyle::Num, QStringLiteral("NUM")},
      {PanelStyle::Ins, QStringLiteral("INS")},
      {PanelStyle::Scroll, QStringLiteral("SCRL")},
      {PanelStyle::Kana, QStringLiteral("KANA")},
      {PanelStyle::Time, locale.toString(QTime(14, 5, 9), QLocale::ShortFormat)},
      {PanelStyle::Date, locale.toString(QDate(2027, 1, 3), QLocale::ShortFormat)},
  };
  // Every style is handed "Ready", but just the Text style may give it back; the key styles have
  // fixed words, and time and date come from the moment passed in.
  for (const auto& c : texts) {
    EXPECT_EQ(PanelText(c.style, QStringLiteral("Ready"), at), c.text);
  }
}

TEST(QtfrmStatusPanels, DateAndTimeAreTodaysAndKeepCurrent) {
  // The window is built between two clock readings, and a panel may match either. Built across
  // 14:05:59 and 14:06:00, it may show 14:05 or 14:06 and still pass.
  const QDateTime before = QDateTime::currentDateTime();
  const Window window = Build(kPanels);
  const QDateTime after = QDateTime::currentDateTime();
  const auto one_of = [](const QString& text, PanelStyle style, const QDateTime& a,
                         const QDateTime& b) {
    return text == PanelText(style, {}, a) || text == PanelText(style, {}, b);
  };
  EXPECT_EQ(Panel(window, 1)->text(), "Ready");
  EXPECT_TRUE(one_of(Panel(window, 6)->text(), PanelStyle::Time, before, after))
      << Panel(window, 6)->text().toStdString();
  EXPECT_TRUE(one_of(Panel(window, 7)->text(), PanelStyle::Date, before, after))
      << Panel(window, 7)->text().toStdString();
  EXPECT_NE(Panel(window, 7)->text(), "12/31/1999");
  // A clock ticks on the bar while the window lives.
  auto* bar = window.widget()->findChild<QStatusBar*>();
  ASSERT_NE(bar, nullptr);
  const auto timers = bar->findChildren<QTimer*>();
  // The bar has both a time and a date panel, yet one timer has to serve them; a timer for each
  // would fail here.
  ASSERT_EQ(timers.size(), 1);
  EXPECT_TRUE(timers.front()->isActive());
  // In milliseconds: the panels are due for a new look once a second, so a change of minute or day
  // shows up within about that time.
  EXPECT_EQ(timers.front()->interval(), 1000);
}

TEST(QtfrmStatusPanels, KeyPanelsLookEnabledWhileTheirKeyIsOn) {
  const Window window = Build(kPanels);
  // The steps below build on each other: each press starts from the state the one before it left,
  // so moving or removing one changes what the later checks should expect.
  QLabel* caps = Panel(window, 2);
  QLabel* num = Panel(window, 3);
  QLabel* ins = Panel(window, 4);
  QLabel* scroll = Panel(window, 5);
  QLabel* kana = Panel(window, 8);
  // Same key as panel 2, so the two together show that the key's state cannot enable a panel the
  // file disabled.
  QLabel* caps_disabled = Panel(window, 9);
  EXPECT_EQ(caps->text(), "CAPS");
  EXPECT_EQ(scroll->text(), "SCRL");
  EXPECT_EQ(kana->text(), "KANA");
  // Nothing seen yet: every key off.
  for (QLabel* label : {caps, num, ins, scroll, kana}) EXPECT_FALSE(label->isEnabled());

  // The presses go to the window itself, so no control needs the focus and the window need not be
  // shown.
  QWidget* focus = window.widget();
  Press(focus, Qt::Key_CapsLock);
  EXPECT_TRUE(caps->isEnabled());
  EXPECT_FALSE(caps_disabled->isEnabled());  // a panel saved disabled stays so
  Press(focus, Qt::Key_CapsLock);
  EXPECT_FALSE(caps->isEnabled());
  // A capital typed without Shift tells Caps Lock is on; with Shift, that it is off.
  Press(focus, Qt::Key_A, QStringLiteral("A"));
  // Typed letters set the state where the lock key flips it: off after the second Caps Lock press,
  // on after a plain A, off again after A with Shift.
  EXPECT_TRUE(caps->isEnabled());
  Press(focus, Qt::Key_A, QStringLiteral("A"), Qt::ShiftModifier);
  EXPECT_FALSE(caps->isEnabled());
  // A keypad digit tells Num Lock is on, a keypad arrow that it is off.
  Press(focus, Qt::Key_7, QStringLiteral("7"), Qt::KeypadModifier);
  EXPECT_TRUE(num->isEnabled());
  Press(focus, Qt::Key_Left, {}, Qt::KeypadModifier);
  EXPECT_FALSE(num->isEnabled());
  Press(focus, Qt::Key_NumLock);
  // The keypad arrow left Num Lock off, so this press of the lock key itself turns it on.
  EXPECT_TRUE(num->isEnabled());
  Press(focus, Qt::Key_Insert);
  Press(focus, Qt::Key_ScrollLock);
  Press(focus, Qt::Key_Kana_Lock);
  // Each of these keys was off and has been pressed once, so one flip leaves it on.
  for (QLabel* label : {ins, scroll, kana}) EXPECT_TRUE(label->isEnabled());
  // One press passes the filter once, though it travels up from a child to the window.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
  // Any number that Press has not used will do, as its own start above 1000. What matters is that
  // both deliveries below carry the same one.
  press.setTimestamp(5);
  QApplication::sendEvent(ins, &press);
  QApplication::sendEvent(window.widget(), &press);
  // Insert was on before this press. Counted once it goes off; counted twice it would be back on,
  // and ignored it would have stayed on.
  EXPECT_FALSE(ins->isEnabled());
}

TEST(QtfrmStatusPanels, AFormSavedMinimizedIsBuiltAtItsDesignSize) {
  const Window window = Build(R"(VERSION 5.00
Begin VB.Form frmMin
   Caption         =   "Minimized"
   ClientHeight    =   1800
   ClientWidth     =   3600
   WindowState     =   1  'Minimized
   Begin VB.CommandButton cmdOK
      Caption         =   "OK"
      Height          =   375
      Left            =   120
      Top             =   120
      Width           =   1215
   End
End
)");
  // The minimized state is reported beside the widget, whose size stays that of the design.
  EXPECT_EQ(window.window_state(), host::kWindowMinimized);
  // At 15 twips to the pixel, 3600 x 1800 twips make 240 x 120 pixels.
  EXPECT_EQ(window.widget()->size(), QSize(240, 120));
}

}  // namespace
}  // namespace morphel::qtfrm
