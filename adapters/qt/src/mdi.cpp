/*
 * Sorts windows into MDI forms, child forms and plain widgets by casts on the live widget tree,
 * keeping no state.
 */
#include "mdi.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace morphel::qt {

QMdiArea* MdiAreaOf(const QWidget& window) {
  const auto* main = qobject_cast<const QMainWindow*>(&window);
  return main != nullptr ? qobject_cast<QMdiArea*>(main->centralWidget()) : nullptr;
}

QMdiSubWindow* SubWindowFor(QWidget* widget) {
  if (widget == nullptr) return nullptr;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(widget)) return sub;
  auto* sub = qobject_cast<QMdiSubWindow*>(widget->parentWidget());
  // The parent alone proves nothing: a sub-window may have other children, such as a size grip.
  return sub != nullptr && sub->widget() == widget ? sub : nullptr;
}

QWidget& ClientOf(QWidget& form) {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(&form); sub != nullptr && sub->widget()) {
    return *sub->widget();
  }
  return form;
}

QSize SubWindowFrame(const QMdiSubWindow& sub) {
  if (sub.widget() == nullptr) return {0, 0};
  // A 300 x 200 sub-window around a 292 x 170 widget gives 8 x 30.
  return sub.size() - sub.widget()->size();
}

}  // namespace morphel::qt
