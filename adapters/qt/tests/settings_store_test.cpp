// QSettings as the host's per-user store, and a form's layout saved to it and restored from it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include "morphel/engine/resize_pass.h"
#include "morphel/engine/save_restore.h"
#include "morphel/qt/settings_store.h"
#include "test_support.h"

namespace morphel::qt {
namespace {

// Each test gets a directory of its own, deleted with the fixture, so no settings carry over
// between tests or reach the user's real ones.
class SettingsStoreTest : public ::testing::Test {
 protected:
  QString IniPath() const { return dir_.filePath("settings.ini"); }
  QTemporaryDir dir_;
};

TEST_F(SettingsStoreTest, ValuesSurviveTheStoreAndIgnoreTheCaseOfNames) {
  {
    // The block ends the store's life before the file is opened again, so the values below are
    // read from what was written.
    SettingsStore store(IniPath());
    ASSERT_TRUE(store.SaveSetting("My App", "Form1", "LastSavedState", "120,90,600,450,0"));
    // The same three names in other capitals: this has to replace the value above, not add a
    // second entry.
    ASSERT_TRUE(store.SaveSetting("my app", "FORM1", "lastsavedstate", "1,2,3,4,2"));
  }
  SettingsStore reopened(IniPath());
  EXPECT_EQ(reopened.GetSetting("MY APP", "form1", "LastSavedState", ""), "1,2,3,4,2");
  // A name never saved gives the caller's default.
  EXPECT_EQ(reopened.GetSetting("My App", "Form2", "LastSavedState", "none"), "none");
  // One entry, under the spelling written first.
  QSettings raw(IniPath(), QSettings::IniFormat);
  // Application, section and key are the three levels of one QSettings key.
  EXPECT_EQ(raw.allKeys(), QStringList{"My App/Form1/LastSavedState"});
}

TEST_F(SettingsStoreTest, SeparatorsInNamesStayInsideOneLevel) {
  SettingsStore store(IniPath());
  // QSettings splits keys into levels at a slash, so the store has to write such names in another
  // form and apply the same change when reading.
  ASSERT_TRUE(store.SaveSetting("a/b", "c\\d", "k", "v"));
  EXPECT_EQ(store.GetSetting("a/b", "c\\d", "k", ""), "v");
  EXPECT_EQ(store.GetSetting("a", "b", "k", "none"), "none");
}

TEST_F(SettingsStoreTest, EmptyNamesFailWith5AndWriteNothing) {
  SettingsStore store(IniPath());
  EXPECT_EQ(store.SaveSetting("", "Form1", "Key", "v").error().number, host::kInvalidCall);
  EXPECT_EQ(store.SaveSetting("App", "", "Key", "v").error().number, host::kInvalidCall);
  // An empty key fails on reading too; the caller gets the error and not the default.
  EXPECT_EQ(store.GetSetting("App", "Form1", "", "").error().number, host::kInvalidCall);
  EXPECT_TRUE(QSettings(IniPath(), QSettings::IniFormat).allKeys().isEmpty());
}

TEST_F(SettingsStoreTest, AHandWrittenListReadsAsTheWholeText) {
  {
    // The file is closed at the end of the block, which puts the text on disk before the store
    // opens it.
    QFile file(IniPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The backslash separates levels in an INI key, so this is App, Form1, LastSavedState.
    // QSettings reads an unquoted value with commas as a list of strings, which the store has to
    // join again into one text.
    file.write("[App]\nForm1\\LastSavedState=10,20,300,200,0\n");
  }
  SettingsStore store(IniPath());
  EXPECT_EQ(store.GetSetting("App", "Form1", "LastSavedState", ""), "10,20,300,200,0");
}

TEST_F(SettingsStoreTest, AFormLayoutSavedInOneRunIsRestoredInTheNext) {
  // Left, top, width and height of the outer window, frame included.
  const QRect saved(120, 90, 600, 450);
  {
    QWidget window;
    window.setObjectName("Main");
    window.resize(400, 300);
    window.show();
    auto form = MakeForm(&window);
    engine::Module module;
    engine::EngineSettings pass;
    pass.FormScaleWidthDT = 400;
    pass.FormScaleHeightDT = 300;
    // Run at the designed size, before the move, so that the module captures the layout at 100 %.
    engine::ResizePass(module, *form, pass);
    const host::Variant move[] = {host::Variant(120.0f), host::Variant(90.0f),
                                  host::Variant(600.0f), host::Variant(450.0f)};
    ASSERT_TRUE(form->Call("Move", move));
    SettingsStore store(IniPath());
    engine::SaveLayout(module, *form, true, "Morphel Tests", store);
  }
  // The last number is the window state; 0 is a normal window.
  EXPECT_EQ(QSettings(IniPath(), QSettings::IniFormat).value("Morphel Tests/Main/LastSavedState"),
            "120,90,600,450,0");

  // The second run has its own window, module and store and shares only the file and the names
  // with the first.
  QWidget window;
  window.setObjectName("Main");
  window.resize(400, 300);
  auto* button = new QPushButton(&window);
  button->setGeometry(40, 30, 100, 60);
  window.show();
  auto form = MakeForm(&window);
  engine::Module module;
  engine::EngineSettings pass;
  pass.FormScaleWidthDT = 400;
  pass.FormScaleHeightDT = 300;
  // Captures the designed layout while the window still has 400 x 300; the restore then changes
  // the size it is scaled to.
  engine::ResizePass(module, *form, pass);
  SettingsStore store(IniPath());
  engine::RestoreLayout(module, *form, true, "Morphel Tests", store);
  EXPECT_EQ(window.frameGeometry(), saved);
  // The controls follow at the pass that the form's Resize brings. The outer 600 x 450 holds the
  // offscreen frame, 2 pixels a side: 596 x 446 inside, 149 % of 400 and 149 % of 300 (148.67
  // rounded), so 40, 30, 100, 60 become 59.6, 44.7, 149, 89.4, truncated.
  engine::ResizePass(module, *form, pass);
  EXPECT_EQ(window.size(), QSize(596, 446));
  EXPECT_EQ(button->geometry(), QRect(59, 44, 149, 89));
}

TEST_F(SettingsStoreTest, AMaximizedLayoutRestoresTheStateAlone) {
  QWidget window;
  window.setObjectName("Main");
  window.resize(400, 300);
  window.show();
  auto form = MakeForm(&window);
  engine::Module module;
  engine::EngineSettings pass;
  pass.FormScaleWidthDT = 400;
  pass.FormScaleHeightDT = 300;
  engine::ResizePass(module, *form, pass);
  SettingsStore store(IniPath());
  // The text ends in state 2, maximized, and its tiny rectangle would be easy to notice if it were
  // applied as the window's size.
  ASSERT_TRUE(store.SaveSetting("App", "Main", "LastSavedState", "1,2,3,4,2"));
  engine::RestoreLayout(module, *form, true, "App", store);
  // The change of window state may arrive as an event, so it is processed before the state is
  // read.
  QApplication::processEvents();
  EXPECT_TRUE(window.isMaximized());
}

}  // namespace
}  // namespace morphel::qt
