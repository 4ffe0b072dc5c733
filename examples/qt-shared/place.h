#pragma once
// Widgets placed by hand at fixed rectangles, as a form designed for Morphel has them.

#include <QRect>
#include <QString>
#include <QWidget>
#include <utility>

namespace example {

// A new W (made with `args`, then `parent`) named `name` at `geometry` inside `parent`.
template <class W, class... Args>
W* Place(QWidget* parent, const char* name, QRect geometry, Args&&... args) {
  auto* widget = new W(std::forward<Args>(args)..., parent);
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(geometry);
  return widget;
}

}  // namespace example
