/*
 * Gives the pixel size of the screen a window is on, read anew at each call. A window that is gone
 * or has no screen falls back to the primary screen.
 */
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

std::optional<host::PixelScreen::Size> Screen::Pixels() {
  QWidget* window = state_->window.data();
  QScreen* screen = window != nullptr && window->screen() != nullptr
                        ? window->screen()
                        : QGuiApplication::primaryScreen();
  // Without any screen there is no size, not a zero one.
  if (screen == nullptr) return std::nullopt;
  const QRect geometry = screen->geometry();
  return Size{geometry.width(), geometry.height()};
}

}  // namespace morphel::qt
