// The screen in pixels, one twip per pixel: forms and screen share the Qt host's unit.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "morphel/qt/screen.h"

namespace morphel::qt {
namespace {

TEST(Screen, IsTheWindowsScreenInPixels) {
  QWidget window;
  window.show();
  Screen screen(&window);
  const QRect geometry = window.screen()->geometry();
  EXPECT_EQ(screen.Width(), static_cast<float>(geometry.width()));
  EXPECT_EQ(screen.Height(), static_cast<float>(geometry.height()));
  EXPECT_EQ(screen.TwipsPerPixelX(), 1.0f);
  EXPECT_EQ(screen.TwipsPerPixelY(), 1.0f);
  // Without a window, and after it is gone: the primary screen.
  Screen primary;
  EXPECT_EQ(primary.Width(),
            static_cast<float>(QGuiApplication::primaryScreen()->geometry().width()));
}

}  // namespace
}  // namespace morphel::qt
