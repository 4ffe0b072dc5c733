#pragma once
// What the form's port and its members by name share of the window.

#include <QWidget>

#include "morphel/host/window_states.h"

namespace morphel::qt {

// Stretches the form's background picture (dynamic property "picture", a QPixmap) over its outer
// size; nothing without a picture.
void PaintBackground(QWidget& form);

// Whether the outer geometry `outer` leaves the window less than its minimum inside the frame
// (and never less than 16 x 16 pixels): no window a user can see or work in.
bool BelowTheWindowsMinimum(const QWidget& form, const QRect& outer);

// The host's WindowState of a widget (full screen is maximized).
host::WindowState WindowStateOf(const QWidget& form);

}  // namespace morphel::qt
