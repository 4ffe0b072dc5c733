// What a window built from a form file shows, from small files written for each behaviour.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "morphel/frm/model_builder.h"
#include "morphel/frm/open_form.h"
#include "morphel/frm/reader.h"
#include "morphel/qtfrm/designer_file.h"
#include "morphel/qtfrm/window.h"
#include "morphel/sim/runtime.h"

namespace morphel::qtfrm {
namespace {

// Parses and builds without going through a file on disk. The caller's options are kept except for
// module and attach, which are overwritten here: the module is a local that ends with this call,
// so nothing in the returned window may go on using it. Pass only text that parses and builds,
// since both results are dereferenced; refused files are tested through BuildWindow directly.
Window Build(std::string_view text, WindowOptions options = {}) {
  auto document = frm::ParseDocument(text, "test.frm");
  EXPECT_TRUE(document.has_value()) << (document ? "" : document.error().Message());
  engine::Module module;
  options.module = &module;
  options.attach = false;
  auto window = BuildWindow(*document, "test.frm", options);
  EXPECT_TRUE(window.has_value()) << (window ? "" : window.error());
  return std::move(*window);
}

// findChild searches the whole tree, so controls inside containers, such as cmdInside in gadOne,
// are found too. Asking for a class as well as a name makes the lookup a check of the widget's
// type: a QLineEdit under the name of a multi-line box would come back null and fail here.
template <class W = QWidget>
W* Find(const Window& window, const char* name) {
  auto* w = window.widget()->findChild<W*>(QString::fromLatin1(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

// Positions and sizes are in twips, and at 96 dpi a pixel is 15 of them. TabIndex deliberately
// disagrees with file order: lblName 0, txtNotes 1, txtName 2, then cmdGo 3, while txtName stands
// before txtNotes in the text. The buddy and tab order checks depend on that difference. Two tests
// share this form, so a changed number can affect both.
constexpr std::string_view kControls = R"(VERSION 5.00
Begin VB.Form frmTest
   Caption         =   "Test <b>form</b>"
   ClientHeight    =   3000
   ClientWidth     =   4500
   ScaleHeight     =   3000
   ScaleWidth      =   4500
   Begin VB.Label lblName
      Caption         =   "&Name <i>not markup</i>"
      Height          =   255
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   1500
   End
   Begin VB.Label lblAlone
      Caption         =   "Stock && &orders"
      Height          =   255
      Left            =   3000
      Top             =   2400
      Width           =   1400
   End
   Begin VB.TextBox txtName
      BeginProperty Font
         Name            =   "Courier New"
         Size            =   12
         Weight          =   700
         Italic          =   -1  'True
         Underline       =   -1  'True
         Strikethrough   =   -1  'True
      EndProperty
      ForeColor       =   &H000000FF&
      BackColor       =   &H80000018&
      Height          =   315
      Left            =   1680
      MaxLength       =   20
      PasswordChar    =   "*"
      TabIndex        =   2
      Tag             =   "ex_font"
      Text            =   "secret"
      Top             =   120
      Width           =   2000
   End
   Begin VB.TextBox txtNotes
      Height          =   900
      Left            =   1680
      MultiLine       =   -1  'True
      ScrollBars      =   2  'Vertical
      TabIndex        =   1
      Top             =   600
      Width           =   2000
   End
   Begin VB.CommandButton cmdGo
      Caption         =   "Fish && &Chips"
      Default         =   -1  'True
      Enabled         =   0   'False
      Height          =   375
      Index           =   3
      Left            =   120
      TabIndex        =   3
      Top             =   2400
      Width           =   1215
   End
   Begin VB.CommandButton cmdCancel
      Cancel          =   -1  'True
      Caption         =   "Cancel"
      Height          =   375
      Left            =   1500
      TabIndex        =   6
      Top             =   2400
      Width           =   1215
   End
   Begin VB.CheckBox chkMaybe
      Caption         =   "Maybe"
      Height          =   255
      Left            =   120
      TabIndex        =   4
      Top             =   1800
      Value           =   2  'Grayed
      Visible         =   0   'False
      Width           =   1215
   End
   Begin VB.ComboBox cboList
      Height          =   315
      Left            =   1680
      Style           =   2  'Dropdown List
      TabIndex        =   5
      Top             =   1800
      Width           =   2000
   End
   Begin Acme.Gadget gadOne
      Height          =   600
      Left            =   120
      Top             =   600
      Width           =   1200
      Begin VB.CommandButton cmdInside
         Caption         =   "In"
         Height          =   300
         Left            =   60
         Top             =   60
         Width           =   600
      End
   End
   Begin VB.Timer tmrTick
      Interval        =   100
      Left            =   4000
      Top             =   2400
   End
End
)";

TEST(Window, ControlsShowWhatTheFileSays) {
  Window window = Build(kControls);
  QWidget& w = *window.widget();
  EXPECT_EQ(w.objectName(), QLatin1String("frmTest"));
  EXPECT_EQ(w.windowTitle(), QLatin1String("Test <b>form</b>"));
  EXPECT_EQ(w.size(), QSize(300, 200));  // 4500 x 3000 twips at 96 dpi

  auto* label = Find<QLabel>(window, "lblName");
  // Plain text has to be set explicitly, because QLabel's default is to guess the format and would
  // render the <i> tags as italics.
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
  EXPECT_EQ(label->text(), QLatin1String("&Name <i>not markup</i>"));
  // 120 / 15 = 8 for left and top, 1500 / 15 = 100 wide, 255 / 15 = 17 high.
  EXPECT_EQ(label->geometry(), QRect(8, 8, 100, 17));
  // The mnemonic gives the focus to the next control in tab order.
  EXPECT_EQ(label->buddy(), Find(window, "txtNotes"));

  // With no control to give the focus to, the caption shows as the host shows it.
  EXPECT_EQ(Find<QLabel>(window, "lblAlone")->text(), QLatin1String("Stock & orders"));
  // QLabel treats & as a mnemonic only while it has a buddy and otherwise draws it literally. The
  // text of a label without one therefore has to be resolved beforehand: && becomes a single & and
  // the & before "orders" disappears.
  EXPECT_EQ(Find<QLabel>(window, "lblAlone")->buddy(), nullptr);

  auto* name = Find<QLineEdit>(window, "txtName");
  EXPECT_EQ(name->text(), QLatin1String("secret"));
  // PasswordChar "*" in the file selects the hidden echo mode, while text() still returns the real
  // value.
  EXPECT_EQ(name->echoMode(), QLineEdit::Password);
  EXPECT_EQ(name->maxLength(), 20);
  EXPECT_EQ(name->font().family(), QLatin1String("Courier New"));
  EXPECT_EQ(name->font().pointSizeF(), 12.0);
  EXPECT_TRUE(name->font().bold() && name->font().italic() && name->font().underline() &&
              name->font().strikeOut());
  // The file's colours hold red in the lowest byte, so &H000000FF& is pure red and not blue.
  EXPECT_EQ(name->palette().color(QPalette::Text), QColor(255, 0, 0));
  // With the high bit set the value is a system colour index instead of an RGB value, so it is
  // compared with the application's palette and not with a fixed colour.
  EXPECT_EQ(name->palette().color(QPalette::Base),
            QApplication::palette().color(QPalette::ToolTipBase));
  EXPECT_EQ(name->property("tag").toString(), QLatin1String("ex_font"));
  // The property is left unset for a control without an Index, which keeps it distinct from an
  // array element whose Index is 0.
  EXPECT_FALSE(name->property("index").isValid());

  EXPECT_NE(Find<QPlainTextEdit>(window, "txtNotes"), nullptr);
  // Elements of a control array share one name in the file, so the object name gets the Index
  // appended: cmdGo with Index 3 becomes cmdGo_3. Its caption keeps both && and &, as QPushButton
  // reads them the same way the file does.
  auto* go = Find<QPushButton>(window, "cmdGo_3");
  EXPECT_EQ(go->text(), QLatin1String("Fish && &Chips"));
  EXPECT_TRUE(go->isDefault());
  EXPECT_FALSE(go->isEnabled());
  EXPECT_EQ(go->property("index").toInt(), 3);
  // Escape presses the Cancel button.
  auto* cancel = Find<QPushButton>(window, "cmdCancel");
  // Captured by reference in the lambda below, so it has to stay alive while the button can still
  // click; the event loop runs only inside this test.
  int pressed = 0;
  QObject::connect(cancel, &QPushButton::clicked, [&pressed] { ++pressed; });
  w.show();
  for (QAction* action : w.actions()) {
    // Triggering the action directly avoids sending a key event, which would need the window to be
    // active and focused.
    if (action->shortcut() == QKeySequence(Qt::Key_Escape)) action->trigger();
  }
  QElapsedTimer waited;  // the button shows itself pressed for a moment, then clicks
  // The time limit keeps a button that never clicks from hanging the suite: after two seconds the
  // loop ends with pressed still 0 and the check below fails.
  waited.start();
  while (pressed == 0 && waited.elapsed() < 2000) QApplication::processEvents();
  EXPECT_EQ(pressed, 1);
  w.hide();

  auto* maybe = Find<QCheckBox>(window, "chkMaybe");
  EXPECT_EQ(maybe->checkState(), Qt::PartiallyChecked);
  // isHidden reports the widget's own hidden flag. isVisible would prove nothing here, because the
  // window was just hidden and so none of its children are visible.
  EXPECT_TRUE(maybe->isHidden());
  EXPECT_FALSE(Find<QComboBox>(window, "cboList")->isEditable());
  // A timer has no face on the form, so no widget may carry its name. Find would record a failure
  // for the null that is wanted here.
  EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("tmrTick")), nullptr);

  // Tab order: TabIndex, not file order.
  QWidget* next = Find(window, "txtNotes")->nextInFocusChain();
  while (next != nullptr && next->parentWidget() != &w) next = next->nextInFocusChain();
  // The focus chain also contains the inner widgets of txtNotes, such as its viewport and scroll
  // bars, so the loop skips whatever is not a direct child of the window. The first one left must
  // be txtName, TabIndex 2 after 1.
  EXPECT_EQ(next, Find(window, "txtName"));
}

TEST(Window, AnUnknownClassIsALabelledPlaceholderHoldingItsChildren) {
  Window window = Build(kControls);
  auto* gadget = Find<QFrame>(window, "gadOne");
  // Find<QFrame> would also accept a subclass, and QLabel is one, so the exact class name is
  // compared.
  EXPECT_STREQ(gadget->metaObject()->className(), "QFrame");
  EXPECT_EQ(gadget->geometry(), QRect(8, 40, 80, 40));
  auto* inside = Find(window, "cmdInside");
  EXPECT_EQ(inside->parentWidget(), gadget);
  // The position is relative to the placeholder and not to the form: 60 / 15 = 4, with a size of
  // 600 / 15 = 40 by 300 / 15 = 20.
  EXPECT_EQ(inside->geometry(), QRect(4, 4, 40, 20));
  auto* caption = gadget->findChild<QLabel*>(QStringLiteral("qt_placeholder_gadOne"));
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text(), QLatin1String("Acme.Gadget"));
}

TEST(Window, MenusBecomeAMenuBarWithActions) {
  Window window = Build(R"(VERSION 5.00
Begin VB.Form frmMenus
   ClientHeight    =   1500
   ClientWidth     =   3000
   Begin VB.TextBox txtOne
      Height          =   300
      Left            =   0
      Top             =   0
      Width           =   1500
   End
   Begin VB.Menu mnuFile
      Caption         =   "&File"
      Begin VB.Menu mnuSave
         Caption         =   "&Save"
         Shortcut        =   ^S
      End
      Begin VB.Menu mnuSep
         Caption         =   "-"
      End
      Begin VB.Menu mnuRecent
         Caption         =   "Recent"
         Begin VB.Menu mnuRecentFile
            Caption         =   "One && Two"
            Checked         =   -1  'True
            Index           =   2
            Shortcut        =   {F2}
         End
      End
      Begin VB.Menu mnuHidden
         Caption         =   "Hidden"
         Enabled         =   0   'False
         Visible         =   0   'False
      End
   End
   Begin VB.Menu mnuPopup
      Caption         =   "Popup"
      Visible         =   0   'False
      Begin VB.Menu mnuPopupItem
         Caption         =   "Item"
      End
   End
End
)");
  // A form with menus becomes a QMainWindow, and its controls move to the central widget instead
  // of sitting directly on the window.
  auto* main = qobject_cast<QMainWindow*>(window.widget());
  ASSERT_NE(main, nullptr);
  // The controls sit in the client area, below the bar.
  EXPECT_EQ(Find(window, "txtOne")->parentWidget(), main->centralWidget());
  // ClientHeight 1500 is 100 px for the controls alone. The menu bar lies inside a QMainWindow's
  // height, so the window grows by the bar to leave that area whole.
  EXPECT_EQ(main->height(), 100 + main->menuBar()->sizeHint().height());
  const QList<QAction*> bar = main->menuBar()->actions();
  // Hidden menus stay in the bar as invisible actions, so mnuPopup counts. The same holds for
  // mnuHidden among the four entries under File.
  ASSERT_EQ(bar.size(), 2);
  EXPECT_EQ(bar[0]->text(), QLatin1String("&File"));
  EXPECT_FALSE(bar[1]->isVisible());
  const QList<QAction*> file = bar[0]->menu()->actions();
  ASSERT_EQ(file.size(), 4);
  EXPECT_EQ(file[0]->objectName(), QLatin1String("mnuSave"));
  EXPECT_EQ(file[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
  EXPECT_TRUE(file[1]->isSeparator());
  ASSERT_NE(file[2]->menu(), nullptr);
  // value(0) gives null for an empty list where indexing would be invalid, so a missing entry
  // fails the assertion below instead of crashing.
  QAction* recent = file[2]->menu()->actions().value(0);
  ASSERT_NE(recent, nullptr);
  EXPECT_EQ(recent->objectName(), QLatin1String("mnuRecentFile_2"));
  EXPECT_EQ(recent->text(), QLatin1String("One && Two"));
  EXPECT_EQ(recent->shortcut(), QKeySequence(Qt::Key_F2));
  EXPECT_TRUE(recent->isChecked());
  EXPECT_FALSE(file[3]->isVisible());
  EXPECT_FALSE(file[3]->isEnabled());
}

TEST(Window, TabbedDialogPutsEachControlOnItsTab) {
  Window window = Build(R"(VERSION 5.00
Object = "{BDC217C8-ED16-11CD-956C-0000C04E4C0A}#1.1#0"; "TABCTL32.OCX"
Begin VB.Form frmTabs
   ClientHeight    =   3000
   ClientWidth     =   4500
   Begin TabDlg.SSTab sstMain
      Height          =   2700
      Left            =   150
      TabIndex        =   0
      Top             =   150
      Width           =   4200
      _ExtentX        =   7408
      _ExtentY        =   4763
      Tabs            =   2
      Tab             =   1
      TabCaption(0)   =   "First"
      Tab(0).Control(0)=   "txtFirst"
      TabCaption(1)   =   "Second"
      Tab(1).Control(0)=   "txtSecond"
      Begin VB.TextBox txtFirst
         Height          =   300
         Left            =   -74700
         Top             =   600
         Width           =   1500
      End
      Begin VB.TextBox txtSecond
         Height          =   300
         Left            =   300
         Top             =   600
         Width           =   1500
      End
   End
End
)");
  auto* tabs = Find<QTabWidget>(window, "sstMain");
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(0), QLatin1String("First"));
  EXPECT_EQ(tabs->currentIndex(), 1);
  // The page comes from the Tab(n).Control(m) entries, which name the control; n counts from 0, as
  // does the Tab property that picks the current page.
  EXPECT_EQ(Find(window, "txtFirst")->parentWidget(), tabs->widget(0));
  EXPECT_EQ(Find(window, "txtSecond")->parentWidget(), tabs->widget(1));
  // The parked control is back at its place on its own tab: both are 20 px from the box's side.
  window.widget()->show();
  // The pages get their place inside the tab widget when layout events run, so positions are read
  // only after this.
  QApplication::processEvents();
  for (const char* name : {"txtFirst", "txtSecond"}) {
    QWidget* edit = Find(window, name);
    // mapTo measures from the tab widget's corner and so includes the page's own offset. txtSecond
    // has 300 / 15 = 20 and 600 / 15 = 40. txtFirst is stored 75000 twips to the left, -74700 +
    // 75000 = 300, and must land on the same point.
    EXPECT_EQ(edit->mapTo(tabs, QPoint()), QPoint(20, 40)) << name;
  }
}

TEST(Window, TheComponentKeepsTheFilesLimitsInPixels) {
  auto document = frm::ParseDocument(R"(VERSION 5.00
Begin VB.Form frmLimits
   ClientHeight    =   3000
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4500
   Begin MorphelCtl.Morphel Morphel1
      Left            =   0
      Top             =   0
      MinFormWidth    =   3120
      MinFormHeight   =   2445
      AutoCenterForm  =   -1  'True
      ResizeFonts     =   0   'False
      FormScaleWidthDT=   4500
      FormScaleHeightDT=   3000
      FormWidthDT     =   4620
      FormHeightDT    =   3405
   End
End
)",
                                     "limits.frm");
  ASSERT_TRUE(document.has_value());
  // Declared before the window so that it is destroyed after it; the attached component uses this
  // module.
  engine::Module module;
  WindowOptions options;
  options.module = &module;
  auto window = BuildWindow(*document, "limits.frm", options);
  ASSERT_TRUE(window.has_value()) << window.error();
  control::Morphel& c = window->attachment()->component();
  EXPECT_FALSE(c.ResizeFonts());
  EXPECT_TRUE(c.AutoCenterForm());
  EXPECT_EQ(c.FormScaleWidthDT(), 300);
  EXPECT_EQ(c.FormScaleHeightDT(), 200);
  // At the first show each outer size is the same inner size with Qt's frame.
  window->widget()->show();
  QApplication::processEvents();
  // The frame is known only once the window is on screen, so it is measured after the show instead
  // of assumed.
  const QSize frame = window->widget()->frameGeometry().size() - window->widget()->size();
  // The design frame is outer less client size: 4620 - 4500 = 120 twips across and 3405 - 3000 =
  // 405 down. Taking it off the minimum leaves 3000 twips, or 200 px, and 2040 twips, or 136 px.
  EXPECT_EQ(c.MinFormWidth(), 200 + frame.width());    // (3120 - 120) / 15
  EXPECT_EQ(c.MinFormHeight(), 136 + frame.height());  // (2445 - 405) / 15
  EXPECT_EQ(c.FormWidthDT(), 300 + frame.width());
}

// A user scale that starts elsewhere than 0 (ScaleLeft -10) and runs upwards (ScaleHeight -100):
// boxes and line ends sit where the file puts them, in twips from the form's inner corner.
TEST(Window, AUserScaleOfAnyOriginAndDirectionPlacesControlsFromTheCorner) {
  const auto path = std::filesystem::path(MORPHEL_FIXTURES) / "styles" / "chart_flipped.frm";
  WindowOptions options;
  options.dpi = 96;
  options.attach = false;
  auto window = BuildWindow(path, options);
  ASSERT_TRUE(window.has_value()) << window.error();
  auto document = frm::ReadDocument(path);
  ASSERT_TRUE(document.has_value());
  auto model = frm::BuildModel(*document, path.string());
  ASSERT_TRUE(model.has_value());
  const double tpp = window->twips_per_pixel();
  // Rounds to the nearest pixel: at 15 twips per pixel, 100 twips are 6.67 and give 7.
  const auto px = [&](double twips) { return static_cast<int>(std::lround(twips / tpp)); };
  for (const frm::ControlModel& control : model->controls) {
    auto* widget = window->widget()->findChild<QWidget*>(QString::fromStdString(control.name));
    ASSERT_NE(widget, nullptr) << control.name;
    const QRect r = widget->geometry();
    if (control.twips.x1) {  // a horizontal line: its ends, at its middle row
      EXPECT_EQ(r.x(), px(*control.twips.x1)) << control.name;
      // x + width is used because QRect::right() is one pixel less than that sum.
      EXPECT_EQ(r.x() + r.width(), px(*control.twips.x2)) << control.name;
      EXPECT_EQ(r.y() + r.height() / 2, px(*control.twips.y1)) << control.name;
    } else {
      EXPECT_EQ(r.topLeft(), QPoint(px(*control.twips.left), px(*control.twips.top)))
          << control.name;
    }
  }
}

TEST(Window, BadFilesGiveTheRuntimesOneLineAndLeaveNoWindow) {
  // A folder of this process's own: other runs of the suite on the machine write the same names.
  const auto dir =
      std::filesystem::temp_directory_path() / ("morphel_qtfrm_bad_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // One fault per file: no VERSION line, a top-level object that is not a form, two controls of
  // one name without an Index, and a size that is text.
  const std::pair<const char*, const char*> files[] = {
      {"no_version.frm", "Begin VB.Form f\nEnd\n"},
      {"not_a_form.frm", "VERSION 5.00\nBegin VB.TextBox t\nEnd\n"},
      {"twice.frm",
       "VERSION 5.00\nBegin VB.Form f\n Begin VB.Label a\n End\n Begin VB.Label a\n End\nEnd\n"},
      {"bad_size.frm", "VERSION 5.00\nBegin VB.Form f\n ClientWidth = \"wide\"\nEnd\n"},
  };
  // Counted before the first attempt, so a window left behind by any refused file shows up as a
  // difference at the end.
  const auto before = QApplication::topLevelWidgets().size();
  for (const auto& [name, text] : files) {
    const auto path = dir / name;
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // BuildWindow opens the file.
    std::ofstream(path, std::ios::binary) << text;
    auto window = BuildWindow(path);
    ASSERT_FALSE(window.has_value()) << name;
    sim::Runtime runtime;
    auto opened = frm::OpenForm(path, runtime);
    ASSERT_FALSE(opened.has_value()) << name;
    // Both ways of opening a form have to report a fault in the same words.
    EXPECT_EQ(window.error(), opened.error()) << name;
    EXPECT_EQ(window.error().find('\n'), std::string::npos) << name;
  }
  EXPECT_FALSE(BuildWindow(dir / "missing.frm").has_value());
  EXPECT_EQ(QApplication::topLevelWidgets().size(), before);
  std::filesystem::remove_all(dir);
}

// Every form file of the test suite, hostile ones included: a window and its Designer file, or
// the runtime's own one line; never a crash.
TEST(Window, EveryFixtureBuildsOrSaysWhy) {
  int built = 0, refused = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(MORPHEL_FIXTURES)) {
    if (entry.path().extension() != ".frm") continue;
    SCOPED_TRACE(entry.path().string());
    // Each file gets fresh modules, one for the window and another for the simulated form, so no
    // engine state passes between files or between the two sides.
    engine::Module module;
    WindowOptions options;
    options.module = &module;
    auto window = BuildWindow(entry.path(), options);
    sim::Runtime runtime;
    engine::Module sim_module;
    frm::OpenOptions open;
    open.module = &sim_module;
    auto opened = frm::OpenForm(entry.path(), runtime, open);
    // Asserted first because error() may be read only when there is one: past this line, a refused
    // window means a refused form too.
    ASSERT_EQ(window.has_value(), opened.has_value());
    if (!window) {
      EXPECT_EQ(window.error(), opened.error());
      ++refused;
      continue;
    }
    window->widget()->show();
    QApplication::processEvents();
    // Half as large again, 300 x 200 becoming 450 x 300, so the attached component has to lay out
    // every fixture at a new size.
    window->widget()->resize(window->widget()->size() * 3 / 2);
    QApplication::processEvents();
    EXPECT_FALSE(DesignerFile(*window->widget()).empty());
    ++built;
  }
  // These floors catch a run that proves nothing, such as an empty fixture folder or a builder
  // that refuses everything.
  EXPECT_GT(built, 20);
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace morphel::qtfrm
