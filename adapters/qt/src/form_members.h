#pragma once
// What the form's port and its members by name share: the background picture and the state.

#include <QWidget>

#include "morphel/host/window_states.h"

namespace morphel::qt {

// Stretches the form's background picture (dynamic property "picture", a QPixmap) over its outer
// size; nothing without a picture.
void PaintBackground(QWidget& form);

// The host's WindowState of a widget (full screen is maximized).
host::WindowState WindowStateOf(const QWidget& form);

}  // namespace morphel::qt
