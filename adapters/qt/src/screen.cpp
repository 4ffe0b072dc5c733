#include "morphel/qt/screen.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace morphel::qt {

struct Screen::State {
  QPointer<QWidget> window;
};

Screen::Screen(QWidget* window) : state_(std::make_unique<State>()) {
  state_->window = window;
}

Screen::~Screen() = default;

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

host::Result<float> Screen::Width() {
  return Extent(state_->window.data(), true);
}
host::Result<float> Screen::Height() {
  return Extent(state_->window.data(), false);
}
// The Qt host measures in pixels: one twip per pixel keeps screen and form in the same unit.
host::Result<float> Screen::TwipsPerPixelX() {
  return 1.0f;
}
host::Result<float> Screen::TwipsPerPixelY() {
  return 1.0f;
}

}  // namespace morphel::qt
