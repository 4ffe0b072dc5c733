// The window's frame: outer geometry given before the frame exists, size limits handed to Qt with
// the frame taken off, and restores that land on a connected screen when asked to.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <utility>
#include <vector>

#include "morphel/engine/module.h"
#include "morphel/host/settings_store.h"
#include "morphel/qt/attach.h"
#include "test_support.h"

namespace morphel::qt {
namespace {

using namespace testing;

class FrameTest : public ::testing::Test {
 protected:
  FrameTest() {
    window_.setObjectName("Framed");
    window_.resize(400, 300);
    auto* button = new QPushButton("OK", &window_);
    button->setGeometry(40, 30, 100, 30);
    options_.store = &store_;
    options_.module = &module_;
  }
  // QRect's right and bottom lie one short of the true edge in both rectangles, so the differences
  // cancel out.
  QMargins Margins() const {
    const QRect outer = window_.frameGeometry();
    const QRect inner = window_.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
  }

  // A window of the design as the next run of the application makes it: named `name`, 400 x 300,
  // attached with `options` to an engine of its own.
  struct NextRun {
    NextRun(const char* name, AttachOptions options)
        : morphel(Attach(Designed(window, name), WithModule(std::move(options), module))) {}
    static QWidget* Designed(QWidget& window, const char* name) {
      window.setObjectName(name);
      window.resize(400, 300);
      return &window;
    }
    static AttachOptions WithModule(AttachOptions options, engine::Module& module) {
      options.module = &module;
      return options;
    }
    // The layout stored under "App", restored.
    void Restore() { morphel->RestoreForm(morphel.form(), true, "App"); }
    void Show() {
      window.show();
      QApplication::processEvents();
    }

    engine::Module module;
    QWidget window;
    Attachment morphel;
  };

  // options_ points at the store and the module; a component attached in a test's body is
  // destroyed before these members.
  host::MemorySettingsStore store_;
  engine::Module module_;
  AttachOptions options_;
  QWidget window_;
};

TEST_F(FrameTest, AnOuterGeometryGivenBeforeTheFrameExistsIsTheFrameOnceItDoes) {
  auto form = MakeForm(&window_);
  const host::Variant move[] = {host::Variant(50.0f), host::Variant(60.0f), host::Variant(300.0f),
                                host::Variant(200.0f)};
  ASSERT_TRUE(form->Call("Move", move));
  window_.show();
  QApplication::processEvents();
  // Without a frame, outer and client sizes are equal and the checks below would pass without
  // proving anything.
  ASSERT_FALSE(Margins().isNull()) << "the platform gives this window no frame";
  EXPECT_EQ(window_.frameGeometry(), QRect(50, 60, 300, 200));
  EXPECT_EQ(Number(*form, "Width"), 300);
  EXPECT_EQ(Number(*form, "ScaleWidth"), 300 - Margins().left() - Margins().right());
}

TEST_F(FrameTest, SizeLimitsGoToQtAsTheClientSizeAndFollowTheirProperties) {
  options_.settings.MinFormWidth = 320;
  options_.settings.MinFormHeight = 240;
  options_.settings.MaxFormHeight = 500;
  auto morphel = Attach(&window_, options_);
  window_.show();
  QApplication::processEvents();
  const QMargins frame = Margins();
  const int across = frame.left() + frame.right();
  const int down = frame.top() + frame.bottom();
  EXPECT_EQ(window_.minimumSize(), QSize(320 - across, 240 - down));
  EXPECT_EQ(window_.maximumSize(), QSize(QWIDGETSIZE_MAX, 500 - down));

  // A drag beyond a limit stops at it: Qt keeps the window inside.
  window_.resize(100, 900);
  // resize takes a client size: 100 is raised to 320 - across and 900 cut to 500 - down, and
  // adding the frame gives 320x500.
  EXPECT_EQ(window_.frameGeometry().size(), QSize(320, 500));

  morphel->SetMaxFormWidth(700);
  morphel->SetMinFormHeight(0);
  EXPECT_EQ(window_.maximumWidth(), 700 - across);
  // Zero stands for no limit and must stay zero; taking the frame off it would give a negative
  // height.
  EXPECT_EQ(window_.minimumHeight(), 0);
  // A maximum below the minimum is raised to it for Qt; the component's properties keep theirs.
  morphel->SetMaxFormWidth(200);
  EXPECT_EQ(window_.maximumWidth(), window_.minimumWidth());
  EXPECT_EQ(morphel->MaxFormWidth(), 200);
}

TEST_F(FrameTest, ARestoreOffEveryScreenLandsOnOneOnlyWhenAsked) {
  ASSERT_TRUE(store_.SaveSetting("App", "Framed", "LastSavedState", "5000,4000,300,200,0"));
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  for (const bool keep : {false, true}) {
    options_.keep_on_screen = keep;
    NextRun run("Framed", options_);
    run.Restore();
    run.Show();
    const QRect frame = run.window.frameGeometry();
    EXPECT_EQ(frame.size(), QSize(300, 200)) << keep;
    if (keep) {
      EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.y();
    } else {
      EXPECT_EQ(frame.topLeft(), QPoint(5000, 4000));
    }
  }
}

// A stored layout that leaves the window less than its minimum inside the frame (the component's
// MinFormWidth and MinFormHeight, and never less than 16 x 16 pixels) is not restored: the window
// keeps its design size, the user can size it, and what is saved next is that size. So is one
// whose fifth field is no window state: it is not taken as minimized.
TEST_F(FrameTest, ARestoreBelowTheWindowsMinimumIsIgnoredAndTheDesignSizeHolds) {
  const struct {
    const char* stored;
    int min_width = 0, min_height = 0;  // the component's, outer
  } cases[] = {
      {"0,0,0,0,0"},       {"0,0,1,1,0"},        {"1e-45,1e-45,1e-45,1e-45,0"},
      {"0,0,2,25,0"},  // the frame alone, as a collapsed window under a window manager saved
      {"40,40,10,300,0"},  {"40,40,300,10,0"},   {"40,40,300,200,0", 320, 240},
      {"40,40,500,400,7"}, {"40,40,500,400,-1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    host::MemorySettingsStore store;
    ASSERT_TRUE(store.SaveSetting("App", "Collapsed", "LastSavedState", c.stored));
    AttachOptions options;
    options.store = &store;
    options.settings.MinFormWidth = c.min_width;
    options.settings.MinFormHeight = c.min_height;
    NextRun run("Collapsed", options);
    QWidget& window = run.window;
    run.Restore();
    run.Show();
    EXPECT_EQ(window.size(), QSize(400, 300));
    EXPECT_FALSE(window.isMinimized());
    // Restored after the show too, with the frame known.
    run.Restore();
    QApplication::processEvents();
    EXPECT_EQ(window.size(), QSize(400, 300));
    window.resize(520, 410);
    QApplication::processEvents();
    EXPECT_EQ(window.size(), QSize(520, 410));
    run.morphel->SaveForm(run.morphel.form(), true, "App");
    const QRect frame = window.frameGeometry();
    EXPECT_EQ(store.GetSetting("App", "Collapsed", "LastSavedState", "").value(),
              std::to_string(frame.x()) + "," + std::to_string(frame.y()) + "," +
                  std::to_string(frame.width()) + "," + std::to_string(frame.height()) + ",0");
  }
  // At the window's minimum a restore is taken.
  host::MemorySettingsStore store;
  AttachOptions options;
  options.store = &store;
  NextRun run("Small", options);
  run.Show();
  const QSize frame = run.window.frameGeometry().size() - run.window.size();
  const std::string smallest =
      "40,40," + std::to_string(16 + frame.width()) + "," + std::to_string(16 + frame.height());
  ASSERT_TRUE(store.SaveSetting("App", "Small", "LastSavedState", smallest + ",0"));
  run.Restore();
  QApplication::processEvents();
  EXPECT_EQ(run.window.size(), QSize(16, 16));
}

}  // namespace
}  // namespace morphel::qt
