// Designer files of every example and realistic form: QUiLoader gives back the same widgets in
// the same places, and uic turns each into code that compiles.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QWidget>
#include <filesystem>
#include <fstream>

#include <QApplication>

#include "morphel/engine/module.h"
#include "morphel/qt/attach.h"
#include "morphel/qtfrm/designer_file.h"
#include "morphel/qtfrm/window.h"
#include "qtfrm_test_files.h"

#ifdef MORPHEL_HAS_UITOOLS
#include <QUiLoader>
#endif

namespace morphel::qtfrm {
namespace {

namespace fs = std::filesystem;

// Leaves the component unattached, so the widgets are compared as they were built, with no
// attachment to move them.
Window Built(const fs::path& path) {
  WindowOptions options;
  options.attach = false;
  auto window = BuildWindow(path, options);
  EXPECT_TRUE(window.has_value()) << (window ? "" : window.error());
  return std::move(*window);
}

// Widgets whose place a layout gives: the tab pages, a main window's parts, status bar panels.
[[maybe_unused]] bool LaidOut(const QWidget& w) {
  const QString name = w.objectName();
  // The names with an underscore match anywhere, so a widget called "x_tab0" counts as laid out.
  // The tests then skip its geometry. The callers compile only with MORPHEL_HAS_UITOOLS, hence the
  // maybe_unused.
  return name == QLatin1String("centralwidget") || name == QLatin1String("menubar") ||
         name.contains(QLatin1String("_tab")) || name.contains(QLatin1String("_panel")) ||
         name.startsWith(QLatin1String("qt_"));
}

// Whether every widget above it holds design widgets; Qt's own parts of a widget (a view's
// viewport, a tab bar's scroll buttons) are rebuilt by the widget and not written.
bool InDesign(const QWidget& w) {
  if (w.objectName().startsWith(QLatin1String("qt_"))) return false;
  // The walk stops at the window without testing its class, so a direct child of the window passes
  // at once.
  for (const QWidget* p = w.parentWidget(); p != nullptr && !p->isWindow(); p = p->parentWidget()) {
    const QByteArray cls = p->metaObject()->className();
    // The class must match exactly, since a subclass has a className of its own. QStackedWidget
    // stands beside QTabWidget because a tab page's parent is the stack inside the tab widget. A
    // scroll area's viewport fails, as its parent's class is not listed.
    if (cls != "QWidget" && cls != "QFrame" && cls != "QGroupBox" && cls != "QStackedWidget" &&
        cls != "QTabWidget" && cls != "QStatusBar") {
      return false;
    }
  }
  return true;
}

class DesignerFile_ : public ::testing::TestWithParam<fs::path> {};

#ifdef MORPHEL_HAS_UITOOLS
TEST_P(DesignerFile_, LoadsBackAsTheSameTreeAndGeometry) {
  Window window = Built(GetParam());
  const QByteArray ui = QByteArray::fromStdString(DesignerFile(*window.widget()));
  QBuffer buffer;
  // QBuffer ignores setData while it is open, so the data goes in before open.
  buffer.setData(ui);
  buffer.open(QIODevice::ReadOnly);
  QUiLoader loader;
  // Loaded without a parent, so the unique_ptr is the sole owner.
  std::unique_ptr<QWidget> loaded(loader.load(&buffer));
  ASSERT_NE(loaded, nullptr) << loader.errorString().toStdString();
  EXPECT_EQ(loaded->objectName(), window.widget()->objectName());
  EXPECT_EQ(loaded->size(), window.widget()->size());
  EXPECT_EQ(loaded->windowTitle(), window.widget()->windowTitle());

  int compared = 0;
  for (const QWidget* built : window.widget()->findChildren<QWidget*>()) {
    const QString name = built->objectName();
    if (name.isEmpty()) continue;
    if (!InDesign(*built)) continue;
    auto* twin = loaded->findChild<QWidget*>(name);
    // A missing twin is recorded and skipped, so one run reports every missing widget.
    if (twin == nullptr) {
      ADD_FAILURE() << name.toStdString() << " is missing";
      continue;
    }
    EXPECT_STREQ(twin->metaObject()->className(), built->metaObject()->className())
        << name.toStdString();
    // findChild searches at any depth, so a widget written under the wrong container would still
    // be found; comparing the parents' names catches that.
    EXPECT_EQ(twin->parentWidget()->objectName(), built->parentWidget()->objectName())
        << name.toStdString();
    // Neither window has been shown, so isVisible would be false for every child. isHidden still
    // tells which ones were hidden explicitly.
    EXPECT_EQ(twin->isHidden(), built->isHidden()) << name.toStdString();
    // A property absent on both sides gives two invalid variants, which compare equal.
    EXPECT_EQ(twin->property("tag"), built->property("tag")) << name.toStdString();
    EXPECT_EQ(twin->property("index"), built->property("index")) << name.toStdString();
    if (!LaidOut(*built)) {
      EXPECT_EQ(twin->geometry(), built->geometry()) << name.toStdString();
      ++compared;
    }
  }
  // Fails a form where the filters left nothing to compare, which would otherwise pass without
  // checking a single place.
  EXPECT_GT(compared, 0);
}

// The Designer file keeps the component: a loaded window attached with no options, shown and
// resized to 150 %, puts every widget where the window built from the file puts it.
TEST_P(DesignerFile_, KeepsTheComponentSoAnAttachedLoadedWindowLaysOutAsTheBuiltOne) {
  // Declared ahead of the windows and the attachment, so both modules are destroyed after them.
  engine::Module built_module, loaded_module;
  WindowOptions options;
  options.module = &built_module;
  auto window = BuildWindow(GetParam(), options);
  ASSERT_TRUE(window.has_value()) << window.error();
  QWidget& built = *window->widget();
  // Written before the window is shown or resized, so the file holds the design geometry.
  const QByteArray ui = QByteArray::fromStdString(DesignerFile(built));
  QBuffer buffer;
  buffer.setData(ui);
  buffer.open(QIODevice::ReadOnly);
  QUiLoader loader;
  std::unique_ptr<QWidget> loaded(loader.load(&buffer));
  ASSERT_NE(loaded, nullptr);
  qt::AttachOptions attach;
  attach.module = &loaded_module;
  auto attachment = qt::Attach(loaded.get(), attach);
  // Only the module was set in the attach options, so these values have to come from the loaded
  // file.
  EXPECT_EQ(attachment->FormScaleWidthDT(), window->attachment()->component().FormScaleWidthDT());
  EXPECT_EQ(attachment->ResizeFonts(), window->attachment()->component().ResizeFonts());
  built.show();
  loaded->show();
  QApplication::processEvents();
  // Both windows get this one size: 400x300 becomes 600x450.
  const QSize larger = built.size() * 3 / 2;
  built.resize(larger);
  loaded->resize(larger);
  QApplication::processEvents();
  int compared = 0;
  for (const QWidget* widget : built.findChildren<QWidget*>()) {
    const QString name = widget->objectName();
    if (name.isEmpty() || !InDesign(*widget) || LaidOut(*widget)) continue;
    // A label that sizes itself follows its font, which the file names without the stand-in's
    // stretch: its place is compared, not its size.
    auto* twin = loaded->findChild<QWidget*>(name);
    // Stops the test here, because the twin is dereferenced just below.
    ASSERT_NE(twin, nullptr) << name.toStdString();
    if (widget->property("autoSize").toBool()) {
      EXPECT_EQ(twin->pos(), widget->pos()) << name.toStdString();
      continue;
    }
    EXPECT_EQ(twin->geometry(), widget->geometry()) << name.toStdString();
    ++compared;
  }
  EXPECT_GT(compared, 0);
}
#endif

#ifdef MORPHEL_UIC
TEST_P(DesignerFile_, UicCompilesIt) {
  Window window = Built(GetParam());
  const fs::path out = fs::path(MORPHEL_QTFRM_OUT) / "uic";
  fs::create_directories(out);
  const std::string stem = GetParam().stem().string();
  const fs::path ui = out / (stem + ".ui");
  const fs::path header = out / ("ui_" + stem + ".h");
  // The temporary stream closes at the end of this statement, so the file is complete before uic
  // reads it.
  std::ofstream(ui, std::ios::binary) << DesignerFile(*window.widget());

  QProcess uic;
  uic.start(QStringLiteral(MORPHEL_UIC), {QString::fromStdString(ui.string()), QStringLiteral("-o"),
                                          QString::fromStdString(header.string())});
  // False on a timeout as well as when uic could not be started, so the exit code is read only
  // after a finished run.
  ASSERT_TRUE(uic.waitForFinished(30000));
  ASSERT_EQ(uic.exitCode(), 0) << uic.readAllStandardError().toStdString();

  // For a stem "a" the files are a.ui, ui_a.h and a_ui.cpp. The source calls setupUi with the
  // root's own class, so a wrong class or object name in the Designer file fails to compile.
  const fs::path source = out / (stem + "_ui.cpp");
  std::ofstream(source) << "#include \"" << header.filename().string() << "\"\n"
                        << "void Use(QWidget* w) { Ui::"
                        << window.widget()->objectName().toStdString()
                        << " ui; ui.setupUi(static_cast<"
                        << window.widget()->metaObject()->className() << "*>(w)); }\n";
  // Syntax-only checks the code without writing an object file or linking. Qt builds may refuse to
  // compile without position-independent code.
  QStringList args{QStringLiteral("-std=c++17"), QStringLiteral("-fPIC"),
                   QStringLiteral("-fsyntax-only"),
                   QStringLiteral("-I") + QString::fromStdString(out.string())};
  // The directories come joined by '|'. An empty part would give a bare -I, which takes the next
  // argument as its directory.
  for (const QString& dir :
       QStringLiteral(MORPHEL_QT_INCLUDES).split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
    args << QStringLiteral("-I") + dir;
  }
  args << QString::fromStdString(source.string());
  QProcess compiler;
  compiler.start(QStringLiteral(MORPHEL_CXX), args);
  ASSERT_TRUE(compiler.waitForFinished(120000));
  EXPECT_EQ(compiler.exitCode(), 0) << compiler.readAllStandardError().toStdString();
}
#endif

INSTANTIATE_TEST_SUITE_P(Files, DesignerFile_, ::testing::ValuesIn(FormFiles()),
                         [](const ::testing::TestParamInfo<fs::path>& param) {
                           // The stem becomes part of the test's name, so it must be unique among
                           // the files and hold only letters, digits and underscores.
                           return param.param.stem().string();
                         });

}  // namespace
}  // namespace morphel::qtfrm
