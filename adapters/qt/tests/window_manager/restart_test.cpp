// The example's window under a window manager that frames it some time after its show: closed
// and opened again, it comes back at the frame geometry it was closed at, to the pixel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "morphel/engine/module.h"
#include "morphel/qt/attach.h"
#include "morphel/qt/settings_store.h"
#include "order_form.h"

namespace morphel::qt {

bool WaitFor(const std::function<bool()>& done, int ms);
bool Framed(const QWidget& window);

namespace {

constexpr char kApp[] = "Morphel restart test";

}  // namespace

bool WaitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > ms) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(5);
  }
  return true;
}

QRect Frame(const QWidget& window) {
  return window.windowHandle()->frameGeometry();
}

bool Framed(const QWidget& window) {
  return window.windowHandle() != nullptr && !window.windowHandle()->frameMargins().isNull();
}

namespace {

// Framed, and the frame has kept its place and size for a while.
bool WaitSettled(const QWidget& window) {
  if (!WaitFor([&] { return Framed(window); }, 5000)) return false;
  QRect last = Frame(window);
  QElapsedTimer still;
  still.start();
  return WaitFor(
      [&] {
        if (Frame(window) != last || !Framed(window)) {
          last = Frame(window);
          still.restart();
        }
        return still.elapsed() > 300;
      },
      5000);
}

std::string Text(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
         "x" + std::to_string(r.height());
}

class Restart : public ::testing::TestWithParam<bool> {};

TEST_P(Restart, FiveRestartsComeBackAtTheSameFrame) {
  const bool maximized = GetParam();
  QTemporaryDir dir;
  SettingsStore store(dir.filePath("settings.ini"));
  std::vector<QRect> frames;
  std::vector<QSize> clients;
  for (int run = 0; run < 6; ++run) {
    // Each run as a new start of the application: a new window, module and component.
    engine::Module module;
    QWidget window;
    example::BuildOrderForm(window);
    AttachOptions options;
    options.store = &store;
    options.module = &module;
    options.settings.MinFormWidth = 320;
    options.settings.MinFormHeight = 240;
    auto morphel = Attach(&window, options);
    morphel->RestoreForm(morphel.form(), true, kApp);
    window.show();
    if (run == 0 && maximized) window.showMaximized();
    ASSERT_TRUE(WaitSettled(window)) << "run " << run << ": the frame did not settle";
    EXPECT_EQ(window.isMaximized(), maximized) << "run " << run;
    frames.push_back(Frame(window));
    clients.push_back(window.size());
    window.close();
    morphel->SaveForm(morphel.form(), true, kApp);
  }
  for (int run = 1; run < 6; ++run) {
    EXPECT_EQ(Text(frames[run]), Text(frames[0])) << "run " << run;
    EXPECT_EQ(clients[run], clients[0]) << "run " << run;
  }
  // The first run keeps the window's own size; the frame comes on top of it.
  if (!maximized) {
    EXPECT_EQ(clients[0], QSize(480, 360));
  }
}

INSTANTIATE_TEST_SUITE_P(NormalAndMaximized, Restart, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                           return param.param ? "Maximized" : "Normal";
                         });

// A layout stored while the window was collapsed (nothing inside the frame, 0 or 1 pixels)
// restores nothing under a window manager either: the window opens at its own size, a resize
// holds, and what is saved then comes back at the next start.
TEST(CollapsedLayout, TheWindowOpensAtItsOwnSizeAndTheNextStartKeepsTheUsersSize) {
  for (const char* stored : {"0,0,0,0,0", "0,0,1,1,0", "0,0,2,25,0"}) {
    SCOPED_TRACE(stored);
    QTemporaryDir dir;
    SettingsStore store(dir.filePath("settings.ini"));
    ASSERT_TRUE(store.SaveSetting(kApp, "frmOrder", "LastSavedState", stored));
    QSize saved;
    for (int run = 0; run < 2; ++run) {
      engine::Module module;
      QWidget window;
      example::BuildOrderForm(window);
      window.setObjectName("frmOrder");
      AttachOptions options;
      options.store = &store;
      options.module = &module;
      auto morphel = Attach(&window, options);
      morphel->RestoreForm(morphel.form(), true, kApp);
      window.show();
      ASSERT_TRUE(WaitSettled(window)) << "run " << run;
      if (run == 0) {
        EXPECT_EQ(window.size(), QSize(480, 360));
        window.resize(520, 410);
        ASSERT_TRUE(WaitFor([&] { return window.size() == QSize(520, 410); }, 5000))
            << window.width() << "x" << window.height();
        saved = window.size();
      } else {
        EXPECT_EQ(window.size(), saved);
      }
      window.close();
      morphel->SaveForm(morphel.form(), true, kApp);
    }
  }
}

TEST(FrameLimits, TheSizeLimitsGoToQtWithTheFrameTakenOff) {
  QWidget window;
  example::BuildOrderForm(window);
  engine::Module module;
  AttachOptions options;
  options.module = &module;
  options.settings.MinFormWidth = 320;
  options.settings.MinFormHeight = 240;
  options.settings.MaxFormWidth = 900;
  auto morphel = Attach(&window, options);
  window.show();
  ASSERT_TRUE(WaitSettled(window));
  const QMargins frame = window.windowHandle()->frameMargins();
  EXPECT_EQ(window.minimumSize(),
            QSize(320 - frame.left() - frame.right(), 240 - frame.top() - frame.bottom()));
  EXPECT_EQ(window.maximumWidth(), 900 - frame.left() - frame.right());
  EXPECT_EQ(window.maximumHeight(), QWIDGETSIZE_MAX);
}

}  // namespace
}  // namespace morphel::qt

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    std::printf("skipped: these tests need an X server with a window manager (xcb, not %s)\n",
                qPrintable(QGuiApplication::platformName()));
    return 77;
  }
  // A window manager that has just started may not frame the first window yet.
  {
    // A window mapped before the manager took over may stay unframed: it is shown again.
    QWidget probe;
    probe.resize(100, 100);
    bool framed = false;
    for (int attempt = 0; attempt < 6 && !framed; ++attempt) {
      probe.show();
      framed = morphel::qt::WaitFor([&] { return morphel::qt::Framed(probe); }, 5000);
      probe.hide();
    }
    if (!framed) {
      std::printf("no window manager framed a window in 30 s\n");
      return 1;
    }
  }
  return RUN_ALL_TESTS();
}
