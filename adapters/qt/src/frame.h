#pragma once
// A window's frame as the window system tells it. A window manager that frames windows itself
// (X11) tells the frame some time after the show and forgets it at a hide; QWidget's own copy of
// it is refreshed only when the window moves or resizes, so it may stay empty.

#include <QMargins>
#include <QRect>
#include <QSize>
#include <optional>

#include "morphel/qt/window_size.h"

class QWidget;

namespace morphel::qt {

// The frame of `window`, or nothing while the window system has not told it. A window that has
// no frame (frameless, a popup, a child widget) has an empty one.
std::optional<QMargins> ToldFrame(const QWidget& window);

// The outer geometry of `window`: its client geometry with the frame told now.
QRect OuterGeometry(const QWidget& window);

// Gives `window` the outer geometry `outer`, its client within LargestClient. While the frame is
// not told, the client gets it.
void SetOuterGeometry(QWidget& window, const QRect& outer);

}  // namespace morphel::qt
