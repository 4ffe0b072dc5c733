#include "posted_events.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace morphel::tool {

namespace {

// Installed after the component's own filter, so Qt runs it first. At a resize the queue may
// hold a deferred call for every line edit (each posts one when its window is activated): a
// pass that changes fonts posts a layout request per widget, merged after a walk past them all.
class BeforePassFilter final : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show || event->type() == QEvent::Resize) DeliverPostedEvents();
    return false;
  }
};

}  // namespace

void DeliverPostedEvents() {
  QCoreApplication::sendPostedEvents();
}

void DeliverPostedEventsBeforePasses(QWidget& window) {
  window.installEventFilter(new BeforePassFilter(&window));
}

}  // namespace morphel::tool
