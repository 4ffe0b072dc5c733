#pragma once
// MDI windows: a QMainWindow whose central widget is a QMdiArea is an MDI form, its bars docked
// around the area, which is its client; each QMdiSubWindow is a child form whose client is the
// sub-window's widget, inside the sub-window's frame.

#include <QSize>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace morphel::qt {

// The MDI area of an MDI form, or null when `window` is not one.
QMdiArea* MdiAreaOf(const QWidget& window);

// `widget` itself when it is a sub-window, its sub-window when it is one's widget, else null.
QMdiSubWindow* SubWindowFor(QWidget* widget);

// The widget whose children are the form's controls and whose size is its inner size.
QWidget& ClientOf(QWidget& form);

// The frame's share of the outer size of a sub-window: all of it but its widget.
QSize SubWindowFrame(const QMdiSubWindow& sub);

}  // namespace morphel::qt
