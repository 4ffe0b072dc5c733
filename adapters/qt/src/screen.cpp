/*
 * Reports the size of the screen that a window is on, in pixels, as the host's floats. Width and
 * Height both go through Extent, which asks ScreenOf anew on each call, so the answer follows a
 * window moved to another screen.
 */
#include "morphel/qt/screen.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace morphel::qt {

struct QtScreen::State {
  // QPointer turns null when the widget is destroyed, and ScreenOf then falls back to the primary
  // screen.
  QPointer<QWidget> window;
};

QtScreen::QtScreen(QWidget* window) : state_(std::make_unique<State>()) {
  state_->window = window;
}

// Defined here because unique_ptr needs the complete State to delete it.
QtScreen::~QtScreen() = default;

namespace {

QScreen* ScreenOf(QWidget* window) {
  if (window != nullptr && window->screen() != nullptr) return window->screen();
  return QGuiApplication::primaryScreen();
}

host::Result<float> Extent(QWidget* window, bool width) {
  QScreen* screen = ScreenOf(window);
  if (screen == nullptr) return host::Fail(host::kObjectNotSet);
  const QRect geometry = screen->geometry();
  return static_cast<float>(width ? geometry.width() : geometry.height());
}

}  // namespace

host::Result<float> QtScreen::Width() {
  return Extent(state_->window.data(), true);
}
host::Result<float> QtScreen::Height() {
  return Extent(state_->window.data(), false);
}
// The Qt host measures in pixels: one twip per pixel keeps screen and form in the same unit.
host::Result<float> QtScreen::TwipsPerPixelX() {
  return 1.0f;
}
host::Result<float> QtScreen::TwipsPerPixelY() {
  return 1.0f;
}

}  // namespace morphel::qt
