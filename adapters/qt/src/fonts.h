#pragma once
// Font sizes of widgets as the host gives them: points, with the host font's range.

#include "morphel/host/result.h"

class QWidget;

namespace morphel::qt {

// The point size of a widget's font; a font set in pixels is converted at the widget's DPI.
double PointSize(const QWidget& widget);

// Gives the widget's font `size` points: 380 outside what the host's font takes. A form's font
// (`owns_child_fonts`) leaves its controls' fonts as they are, as the host's controls have fonts
// of their own.
host::Status SetPointSize(QWidget& widget, double size, bool owns_child_fonts = false);

// True for a label that sizes itself to its text (dynamic property "autoSize").
bool IsAutoSizeLabel(const QWidget& widget);

}  // namespace morphel::qt
