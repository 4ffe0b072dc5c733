#pragma once
// How large the Qt host lets a window be: every builder of windows holds its sizes to this.

#include <QSize>

#include "morphel/export.h"

class QWidget;

namespace morphel::qt {

// The largest client size of a top-level `window`: engine::LargestClient of the desktop of the
// screen it is on. Unbounded for a child widget.
MORPHEL_EXPORT QSize LargestClient(const QWidget& window);

}  // namespace morphel::qt
