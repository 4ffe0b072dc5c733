#include "frame.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "morphel/engine/on_screen.h"

namespace morphel::qt {

namespace {

bool HasNoFrame(const QWidget& window) {
  if (!window.isWindow()) return true;
  const Qt::WindowFlags flags = window.windowFlags();
  return flags.testFlag(Qt::FramelessWindowHint) ||
         flags.testFlag(Qt::X11BypassWindowManagerHint) || window.windowType() == Qt::Popup ||
         window.windowType() == Qt::ToolTip;
}

}  // namespace

std::optional<QMargins> ToldFrame(const QWidget& window) {
  if (HasNoFrame(window)) return QMargins();
  const QWindow* handle = window.windowHandle();
  if (handle == nullptr || handle->handle() == nullptr) return std::nullopt;
  const QMargins frame = handle->frameMargins();
  if (frame.isNull()) return std::nullopt;
  return frame;
}

QRect OuterGeometry(const QWidget& window) {
  if (!window.isWindow()) return window.geometry();
  const QWindow* handle = window.windowHandle();
  // Before the window exists Qt keeps a position given for the frame; it has no frame yet.
  if (handle == nullptr || handle->handle() == nullptr) return window.frameGeometry();
  return window.geometry().marginsAdded(handle->frameMargins());
}

QSize LargestClient(const QWidget& window) {
  const QScreen* screen = window.isWindow() ? window.screen() : nullptr;
  if (screen == nullptr) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
  const QSize desktop = screen->virtualSize();
  const engine::WindowSize cap = engine::LargestClient({desktop.width(), desktop.height()});
  return {cap.width, cap.height};
}

void SetOuterGeometry(QWidget& window, const QRect& outer) {
  const QWindow* handle = window.isWindow() ? window.windowHandle() : nullptr;
  const QMargins frame =
      handle != nullptr && handle->handle() != nullptr ? handle->frameMargins() : QMargins();
  const QRect client = outer.marginsRemoved(frame);
  const QSize size = QSize(std::max(client.width(), 0), std::max(client.height(), 0))
                         .boundedTo(LargestClient(window));
  // A window that is not moved stays where the window manager places it.
  if (handle == nullptr || handle->handle() == nullptr) {
    // Qt takes a position given before the window exists as the frame's.
    if (outer.topLeft() != window.pos()) window.move(outer.topLeft());
    window.resize(size);
  } else if (client.topLeft() == window.geometry().topLeft()) {
    window.resize(size);
  } else if (window.frameGeometry().topLeft() + QPoint(frame.left(), frame.top()) ==
             window.geometry().topLeft()) {
    // QWidget knows the frame: its move places the frame as the platform wants it.
    window.move(outer.topLeft());
    window.resize(size);
  } else {
    // QWidget's copy of the frame is older than the window system's: place the client.
    window.setGeometry(QRect(client.topLeft(), size));
  }
}

}  // namespace morphel::qt
