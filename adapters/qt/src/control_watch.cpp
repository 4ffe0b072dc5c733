#include "control_watch.h"

#include <QEvent>

namespace morphel::qt {

void ControlWatch::Watch(QWidget& widget) {
  widget.installEventFilter(this);
  // Qt has no event for a new object name, only the signal.
  connect(&widget, &QObject::objectNameChanged, this, [this] { ++changes_; });
}

bool ControlWatch::eventFilter(QObject* watched, QEvent* event) {
  // Setting a dynamic property (Tag, index) is announced to the widget by this event.
  if (event->type() == QEvent::DynamicPropertyChange) ++changes_;
  return QObject::eventFilter(watched, event);
}

}  // namespace morphel::qt
