#include "posted_events.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace morphel::tool {

namespace {

// Installed after the component's own filter, so Qt runs it first.
class ShowFilter final : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) DeliverPostedEvents();
    return false;
  }
};

}  // namespace

void DeliverPostedEvents() {
  QCoreApplication::sendPostedEvents();
}

void DeliverPostedEventsAtShow(QWidget& window) {
  window.installEventFilter(new ShowFilter(&window));
}

}  // namespace morphel::tool
