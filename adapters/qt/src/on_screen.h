#pragma once
// Where a window's frame lands when it must be fully visible on one of the connected screens.

#include <QRect>
#include <span>

namespace morphel::qt {

// `frame` unchanged when it lies inside one of `screens` (their available areas); otherwise
// moved, and shrunk where it is larger, to lie inside the screen it overlaps most, or the
// nearest one when it overlaps none. Unchanged when there are no screens.
QRect FitOnScreens(QRect frame, std::span<const QRect> screens);

// FitOnScreens over the available areas of the screens connected now.
QRect FitOnConnectedScreens(QRect frame);

}  // namespace morphel::qt
